// Templates of the cross-promotion views, by resource path: the promo tile, the list of tiles
// for the menu's "more games" panel and the rotating promo button the menu carries.
#include "app/localisation/TextMutil.h"
#include "app/promo/ListOtherGame.h"
#include "app/promo/PromoGame.h"
#include "app/promo/WrapperBtOtherGame.h"
#include "content/Content.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Kit.h"
#include "platform/ui/LayoutGroup.h"
#include "ui/UiAnimation.h"

namespace muster::content {

namespace {
// The tile's first icon, its spDefault and the list's spGameDef share this one path, so changing
// it changes the three together.
constexpr const char* kPlaceholder = "promo/placeholder.svg";
constexpr engine::Vec2 kTileSize{250, 250};
constexpr float kTileRadius = 44;
constexpr engine::Vec2 kBadgeSize{96, 56};
constexpr float kBadgeFontSize = 34;
constexpr float kPopInSeconds = 0.22f;

constexpr engine::Vec2 kListSize{960, 470};
constexpr engine::Vec2 kListTitleSize{760, 110};
// The title's centre line, measured from the panel's top edge.
constexpr float kListTitleY = -78;
// Set below the panel's middle to leave room for the title: in a 470-high panel the row spans 65
// down to -185, while the title ends at 102.
constexpr float kRowY = -60;
// Three 250-wide tiles and two gaps take 830 of the panel's 960, leaving 65 at each side; a fourth
// tile would need 1120.
constexpr float kRowSpacing = 40;

constexpr engine::Vec2 kButtonTileSize{230, 230};
constexpr engine::Vec2 kCaptionSize{250, 70};
constexpr float kCaptionY = -22;
constexpr float kCaptionFontSize = 40;

// Adds no RectTransform, so the caller has to add one before it can place or stretch the object.
engine::GameObject& child(engine::GameObject& parent, const char* name) {
    return engine::GameObject::create(name, &parent);
}

// The tile: a white card that is the button, the picture inside it (the list fits the holder to
// the card) and an "AD" badge in its corner.
void buildTile(engine::GameObject& root) {
    using namespace engine;
    auto& rect = root.addComponent<RectTransform>();
    rect.sizeDelta = kTileSize;
    Image& card = root.addComponent<Image>();
    card.colour = palette::textWhite;
    card.gradientBottom = palette::panelBottom;
    card.cornerRadius = kTileRadius;
    card.borderWidth = kit::kPanelBorderWidth;
    card.borderColour = palette::panelBorder;
    Button& button = root.addComponent<Button>();
    button.setTargetGraphic(&card);

    GameObject& holder = child(root, "Holder");
    // The inset of two border widths keeps the picture off the card's coloured edge.
    holder.addComponent<RectTransform>().stretch(kit::kPanelBorderWidth * 2);
    GameObject& iconObject = child(holder, "Icon");
    iconObject.addComponent<RectTransform>().stretch();
    Image& icon = iconObject.addComponent<Image>();
    icon.setSprite(kPlaceholder);
    icon.preserveAspect = true;
    // Picture and badge are left out of hit tests, so a tap on them still reaches the card's
    // button.
    icon.raycastTarget = false;

    GameObject& badge = child(root, "Badge");
    // Anchored to the top-right corner and pushed 16 units out both ways, so the badge overhangs
    // the card.
    badge.addComponent<RectTransform>().place({1, 1}, kBadgeSize, {16, 16});
    Image& badgeFace = badge.addComponent<Image>();
    badgeFace.colour = palette::buttonOrange;
    badgeFace.gradientBottom = palette::buttonOrangeBottom;
    badgeFace.cornerRadius = kBadgeSize.y / 2;
    badgeFace.borderWidth = kit::kBorderWidth;
    badgeFace.borderColour = palette::textOutline;
    badgeFace.raycastTarget = false;
    Text& ad = kit::label(badge, "Label", "AD", kBadgeFontSize, kBadgeSize);
    kit::rectOf(ad).stretch();

    // This only defines the clip; whoever shows the tile has to play it by the name "show".
    auto& pop = root.addComponent<UiAnimation>();
    pop.addClip({"show", kPopInSeconds, UiClip::Look::PopIn});

    auto& tile = root.addComponent<PromoGame>();
    tile.uiBt = Handle<Button>(&button);
    tile.uiImg = Handle<Image>(&icon);
    tile.spDefault = kPlaceholder;
}

// A titled panel with a row of tiles; tile 0 is the template the list copies.
void buildList(engine::GameObject& root) {
    using namespace engine;
    root.addComponent<RectTransform>().sizeDelta = kListSize;
    Image& panel = kit::panel(root, "List", kListSize);
    kit::rectOf(panel).stretch();
    Text& title = kit::title(panel.gameObject(), "Title", "More games", kListTitleSize);
    // Adding half the height turns the centre line into a top edge: -78 + 55 = -23, so the title
    // spans 23 to 133 below the panel's top.
    kit::rectOf(title).place({0.5f, 1}, kListTitleSize, {0, kListTitleY + kListTitleSize.y / 2});
    auto& caption = title.gameObject().addComponent<TextMutil>();
    caption.key = "more_games";
    caption.stateCap = StateCapText::AllCap;

    GameObject& row = child(panel.gameObject(), "Row");
    row.addComponent<RectTransform>().place({0.5f, 0.5f}, {kListSize.x, kTileSize.y}, {0, kRowY});
    auto& layout = row.addComponent<LayoutGroup>();
    layout.axis = LayoutGroup::Axis::Horizontal;
    layout.spacing = kRowSpacing;
    layout.childAlignment = {0.5f, 0.5f};
    // The first tile comes from the same template path that the list is given below, so both have
    // the same parts. The result can be null.
    GameObject* first = Engine::current().instantiate(kPromoTileResource, &row);

    auto& list = root.addComponent<ListOtherGame>();
    list.obList = Handle<GameObject>(&panel.gameObject());
    list.spGameDef = kPlaceholder;
    // The panel's width is worked out for this count; see kRowSpacing.
    list.numOfItem = 3;
    list.prefResource = kPromoTileResource;
    // If the tile could not be made, obPref is an empty handle while prefResource still names the
    // template.
    list.obPref = Handle<PromoGame>(first ? first->getComponent<PromoGame>() : nullptr);
}

// One tile that the rotating button fills, with a caption under it; hidden until it has a game.
void buildRotatingButton(engine::GameObject& root) {
    using namespace engine;
    root.addComponent<RectTransform>().sizeDelta = {kCaptionSize.x, kButtonTileSize.y + kCaptionSize.y};
    GameObject* tileObject = Engine::current().instantiate(kPromoTileResource, &root);
    PromoGame* tile = tileObject ? tileObject->getComponent<PromoGame>() : nullptr;
    if (tileObject) {
        if (auto* rect = tileObject->getComponent<RectTransform>())
            rect->place({0.5f, 1}, kButtonTileSize, {0, 0});
        // The caption is a child of the tile, not of the root, so it hides and shows with the
        // tile.
        Text& caption = kit::label(*tileObject, "Caption", "Free game", kCaptionFontSize, kCaptionSize);
        // The offset is -22 - 70 = -92 from the tile's bottom edge, so the caption spans 22 to 92
        // below it.
        kit::rectOf(caption).place({0.5f, 0}, kCaptionSize, {0, kCaptionY - kCaptionSize.y});
        caption.colour = palette::textGold;
        auto& localised = caption.gameObject().addComponent<TextMutil>();
        localised.key = "free_game";
        localised.stateCap = StateCapText::AllCap;
        // Only the tile is switched off; the root stays active, and with it the WrapperBtOtherGame
        // added below.
        tileObject->setActive(false);
    }
    // Added even when the tile is missing; gameOther is then an empty handle.
    auto& button = root.addComponent<WrapperBtOtherGame>();
    button.gameOther = Handle<PromoGame>(tile);
}
}  // namespace

// The list and button builders instantiate the tile by its path, so the tile has to be registered
// before either of them is built.
void registerPromoTemplates(engine::Engine& engine) {
    engine.registerTemplate(kPromoTileResource, buildTile);
    engine.registerTemplate(kPromoListResource, buildList);
    engine.registerTemplate(kPromoButtonResource, buildRotatingButton);
}

}  // namespace muster::content
