// The result screens as an editor would have saved them. Sizes are canvas units of the
// 1080x1920 reference layout. Controls are named after the fields that hold them, so that
// scripts and the play bot find them: continueBtn, bonusButton, getMoreKeysButton,
// continueButton, Chest1 to Chest9.
#include "content/ResultScreens.h"

#include <string>

#include "ads/core/AdsNativeObject.h"
#include "ads/core/AdsNativeWrapper.h"
#include "content/ChestModels.h"
#include "content/NativeAdKit.h"
#include "content/ScreenKit.h"
#include "game/rewards/ChestOpenButton.h"
#include "game/rewards/ChestRewardPanel.h"
#include "game/rewards/ResultRules.h"
#include "game/rewards/TurningImage.h"
#include "game/rewards/UIBonus.h"
#include "game/screens/EndGame.h"
#include "game/screens/GiftUI.h"
#include "game/screens/LoseUI.h"
#include "game/screens/ResultDisplay.h"
#include "game/screens/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/graphics/Palette.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Kit.h"
#include "platform/ui/ModelView.h"

namespace muster::content {

namespace {

using namespace engine;

// ---- the displays ----
constexpr Vec2 kPopupSize{900, 1100};
// Measured from the bottom edge: 0.07 above the middle of an 1100-high panel, which lowers the
// panel by 77 units.
constexpr float kPopupPivotY = 0.57f;
// Offsets from here to kContinueY are from the popup's centre, up being positive. The ribbon spans
// 425 to 575 and the card ends at 550, so the ribbon overhangs the top edge by 25.
constexpr float kRibbonY = 500;
constexpr Vec2 kRibbonSize{700, 150};
// The rays and the big coin share this centre, the coin in front.
constexpr float kGlowY = 290;
constexpr float kGlowSize = 600;
constexpr float kCoinSize = 230;
constexpr float kRewardY = 115;
constexpr float kBonusY = -240;
// Below the card, whose bottom edge is at -550: the 130-high button begins at -585. It is still a
// child of the popup and moves with it.
constexpr float kContinueY = -650;
// The native-ad box under Continue.
constexpr Vec2 kNativeBoxSize{900, 220};
// Clear of Continue above and of a banner at the foot of the screen.
constexpr float kNativeBoxY = -735;
constexpr Vec2 kContinueSize{440, 130};
constexpr float kRewardFont = 150;

// ---- the multiplier bar, in the bar's own units (the zones run from -200 to 200) ----
constexpr float kBarScale = 2;
// Becomes 92 canvas units once kBarScale is applied.
constexpr float kZoneHeight = 46;
// This offset belongs to the Zones node itself, which lies outside its own scaling, so it is 160
// canvas units; the label and button offsets below are unscaled too.
constexpr float kZonesY = 160;
// The pointer is a child of Zones, so this one is doubled. At 40 high it spans 24 to 64, just
// above the zones' top edge at 23.
constexpr float kPointerY = 44;
constexpr float kBonusLabelY = -10;
constexpr float kBonusButtonY = -140;

// ---- the chest panel ----
// From the top: the title and what to do, the best prize, the nine chests, the keys, CONTINUE.
constexpr float kChestTitleY = 735;
// The rows are packed tightly, so moving one means checking its neighbours: the prize spans 410 to
// 600, the grid -510 to 390, the keys -700 to -540 and CONTINUE -855 to -725.
constexpr float kChestHintY = 650;
constexpr float kPrizeY = 505;
constexpr float kGridY = -60;
// The distance between cell centres. With 280-wide chests it leaves gaps of 20, and three columns
// take 900 of the 1080 width.
constexpr float kCell = 300;
constexpr float kChestSize = 280;
constexpr float kKeysY = -620;
constexpr float kChestContinueY = -790;
// buildChest lays out three columns and the holder is three cells high, so a larger count that
// passes the check below would still run out of the holder.
constexpr int kChests = 9;
static_assert(rewards::chestCountWorks(kChests), "the chest panel needs an odd number of chests, at least 3");
constexpr float kChestYaw = 340;
constexpr float kChestPitch = 18;
constexpr float kChestFill = 0.84f;
// Taller than the 280-high cell. With the offset of 70 that buildChest gives it, the view reaches
// 150 above the cell and only 10 below.
constexpr float kChestViewHeight = 440;

// Positions run from the parent's centre to the child's centre, with y upwards; the builders below
// depend on this.
GameObject& node(GameObject& parent, const std::string& name, Vec2 size, Vec2 position) {
    GameObject& o = rectChild(parent, name);
    o.getComponent<RectTransform>()->place({0.5f, 0.5f}, size, position);
    return o;
}

// Keeps the kit's outline; callers that put dark text on a light card set outlineWidth to 0
// afterwards.
Text& outlined(GameObject& parent, const char* name, const std::string& text, float size, Vec2 box,
               Vec2 position) {
    Text& t = kit::label(parent, name, text, size, box);
    kit::rectOf(t).place({0.5f, 0.5f}, box, position);
    return t;
}

Image& picture(GameObject& parent, const char* name, const char* sprite, Vec2 size, Vec2 position) {
    Image& i = kit::icon(parent, name, sprite, size);
    kit::rectOf(i).place({0.5f, 0.5f}, size, position);
    return i;
}

Button& placedButton(GameObject& parent, const char* name, const char* label, kit::ButtonColour colour,
                     Vec2 size, Vec2 position) {
    Button& b = kit::button(parent, name, label, colour, size);
    kit::rectOf(b).place({0.5f, 0.5f}, size, position);
    return b;
}

// A button with the rewarded-ad mark at its left, the label beside it.
Button& adButton(GameObject& parent, const char* name, const char* label, Vec2 size, Vec2 position) {
    Button& b = placedButton(parent, name, label, kit::ButtonColour::Green, size, position);
    // Without a "Face" child the button stays a plain one, with its label in the middle.
    if (Transform* face = b.transform().find("Face")) {
        // Mark and label scale with the button's height. At 560x150 the mark is 93 wide and
        // centred at about -206, ending near -159; the label's box is about 383 wide, shifted
        // right by 51, and starts near -140, so the two do not touch.
        float mark = size.y * 0.62f;
        Image& ad =
            picture(face->gameObject(), "AdIcon", "ui/ad.svg", {mark, mark}, {-size.x / 2 + mark * 0.8f, 0});
        ad.raycastTarget = false;
        if (Text* text = kit::labelOf(b))
            kit::rectOf(*text).place({0.5f, 0.5f}, {size.x - mark * 1.9f, size.y * 0.7f}, {mark * 0.55f, 0});
    }
    return b;
}

// The turning component is itself the image. It takes no hits, which matters because the rays can
// be larger than the control they sit behind.
Image& glow(GameObject& parent, const char* name, float size, Vec2 position) {
    GameObject& o = node(parent, name, {size, size}, position);
    auto& image = o.addComponent<TurningImage>();
    image.setSprite("ui/glow.svg");
    image.raycastTarget = false;
    return image;
}

// UIBonus is handed the arrow, the amount, the coin and the button, but not the zone edges drawn
// here. Those edges and labels are picture only and have to agree with the bounds by which the
// multiplier is chosen.
UIBonus& buildBonus(GameObject& popup) {
    GameObject& bar = node(popup, "Bonus", {820, 420}, {0, kBonusY});
    auto& bonus = bar.addComponent<UIBonus>();

    GameObject& zones = node(bar, "Zones", {400, kZoneHeight}, {0, kZonesY});
    // The zones' width of 400 becomes 800, which fits the 820-wide bar. Children of this node are
    // laid out in unscaled units.
    zones.transform().setLocalScale({kBarScale, kBarScale, 1});
    // The outer zones' colour under everything gives the bar its rounded ends.
    Image& track = zones.addComponent<Image>();
    track.colour = palette::buttonRed;
    track.gradientBottom = palette::buttonRedBottom;
    track.cornerRadius = kZoneHeight / 2;
    track.borderWidth = 3;
    track.borderColour = palette::textOutline;
    track.raycastTarget = false;
    struct Segment {
        float from, to;
        int multiplier;
        Colour top, bottom;
    };
    // The segments stop at -155 and 155. The 45 units left at each end show the red track and form
    // the x2 zones, so no segment is listed for them.
    const Segment segments[] = {
        {-155, -95, 3, palette::buttonOrange, palette::buttonOrangeBottom},
        {-95, -35, 4, palette::textGold, palette::gold},
        {-35, 35, 5, palette::buttonGreen, palette::buttonGreenBottom},
        {35, 95, 4, palette::textGold, palette::gold},
        {95, 155, 3, palette::buttonOrange, palette::buttonOrangeBottom},
    };
    for (const Segment& s : segments) {
        // Drawn 6 lower than the track, which leaves its 3-unit border visible above and below.
        // Names repeat on the two sides, so a search for "x3" does not tell left from right.
        GameObject& z = node(zones, "x" + std::to_string(s.multiplier), {s.to - s.from, kZoneHeight - 6},
                             {(s.from + s.to) / 2, 0});
        Image& fill = z.addComponent<Image>();
        fill.colour = s.top;
        fill.gradientBottom = s.bottom;
        fill.raycastTarget = false;
    }
    // Each x is the middle of its zone: (-155 - 95) / 2 = -125 for x3, and (-200 - 155) / 2 =
    // -177.5 for the x2 end. Move a zone edge and its label has to follow.
    const struct {
        float x;
        int multiplier;
    } labels[] = {{-177.5f, 2}, {-125, 3}, {-65, 4}, {0, 5}, {65, 4}, {125, 3}, {177.5f, 2}};
    for (auto l : labels)
        outlined(zones, "Label", "x" + std::to_string(l.multiplier), 24, {56, 40}, {l.x, 0});
    Image& pointer = picture(zones, "Arrow", "ui/pointer.svg", {34, 40}, {0, kPointerY});
    bonus.arrow = Handle<GameObject>(&pointer.gameObject());

    // Right-aligned in a box that ends at x 90, 10 short of the coin's left edge at 100, so a
    // longer amount grows to the left and stays beside the coin.
    Text& amount = outlined(bar, "moneyBonusText", "+ 0", 80, {520, 110}, {-170, kBonusLabelY});
    amount.align = TextAlign::Right;
    amount.colour = palette::textGold;
    Image& coin = picture(bar, "Coin", "ui/coin.svg", {90, 90}, {145, kBonusLabelY});
    bonus.moneyBonusText = Handle<Text>(&amount);
    bonus.coinImage = Handle<Image>(&coin);

    Button& claim = adButton(bar, "bonusButton", "CLAIM", {560, 150}, {0, kBonusButtonY});
    bonus.button = Handle<Button>(&claim);
    return bonus;
}

// Works for any component with the handle fields filled at the end; WinDisplay and LoseDisplay are
// the two used here. The tree comes first, then the handles, and last the root is switched off, so
// a display starts hidden.
template <class Display>
Display& buildDisplay(GameObject& screen, const char* name, const char* title,
                      E_PlacementNative nativePlacement, kit::ButtonColour ribbonColour) {
    GameObject& root = stretched(screen, name);
    auto& display = root.addComponent<Display>();
    Image& dim = kit::backdrop(root, "bgImg");
    // Starts fully transparent and is handed over as bgImg, so the dimming depends on the display
    // raising its alpha.
    dim.colour = palette::withAlpha(palette::backdrop, 0);

    Image& panel = kit::panel(root, "popup", kPopupSize);
    // The panel rests a little below its anchored height, clear of the top row.
    kit::rectOf(panel).pivot = {0.5f, kPopupPivotY};
    GameObject& popup = panel.gameObject();
    Image& rays = glow(popup, "GlowRect", kGlowSize, {0, kGlowY});
    Image& coin = picture(popup, "StartFlyCoin", "ui/coin.svg", {kCoinSize, kCoinSize}, {0, kGlowY});
    const kit::ButtonShades& shades = kit::shadesOf(ribbonColour);
    Image& ribbon = kit::panel(popup, "Ribbon", kRibbonSize);
    kit::rectOf(ribbon).place({0.5f, 0.5f}, kRibbonSize, {0, kRibbonY});
    ribbon.colour = shades.top;
    ribbon.gradientBottom = shades.bottom;
    ribbon.borderColour = palette::textOutline;
    outlined(ribbon.gameObject(), "Title", title, kit::kTitleFontSize + 8, {640, 130}, {0, 4});

    Text& reward = outlined(popup, "coinTxt", "X0", kRewardFont, {760, 180}, {0, kRewardY});
    reward.colour = palette::textGold;
    // The outline follows the font size: 150 * 0.12 = 18.
    reward.outlineWidth = kRewardFont * 0.12f;

    UIBonus& bonus = buildBonus(popup);
    Button& cont = placedButton(popup, "continueBtn", "CONTINUE", kit::ButtonColour::Blue, kContinueSize,
                                {0, kContinueY});
    // The native-ad box under Continue; hidden until an ad or a promoted game's card fills it.
    GameObject& native = node(root, "NativeHolder", kNativeBoxSize, {0, kNativeBoxY});
    // The box hangs on the root, not on the popup, so moving or scaling the popup leaves it where
    // it is.
    AdsNativeWrapper& holder = nativeAdHolder(native, nativePlacement, kNativeBoxSize, NativeBoxShape::Wide);

    display.nativeAdObj = holder.adNativeObject;
    display.coinTxt = Handle<Text>(&reward);
    display.continueBtn = Handle<Button>(&cont);
    display.bonus = Handle<UIBonus>(&bonus);
    display.bgImg = Handle<Image>(&dim);
    display.popup = Handle<RectTransform>(&kit::rectOf(panel));
    display.GlowRect = Handle<GameObject>(&rays.gameObject());
    display.StartFlyCoin = Handle<GameObject>(&coin.gameObject());
    root.setActive(false);
    return display;
}

// Builds one chest in two places: the tappable cell under the UI holder and the 3D model under
// `models`. The handles set at the end tie the two together, since neither is a child of the
// other.
ChestOpenButton& buildChest(GameObject& holder, GameObject& models, int index) {
    // Rows fill from the top left. Index 5 gives column 2, row 1, so "Chest6" stands at x 300, y
    // 0; index 0 stands at -300, 300.
    const int col = index % 3, row = index / 3;
    std::string name = "Chest" + std::to_string(index + 1);
    GameObject& cell =
        node(holder, name, {kChestSize, kChestSize}, {float(col - 1) * kCell, float(1 - row) * kCell});
    // An invisible image the size of the cell gives the button an area to be tapped; the pictures
    // above it are decoration.
    cell.addComponent<Image>().colour = Colour(0);
    auto& click = cell.addComponent<Button>();
    auto& chest = cell.addComponent<ChestOpenButton>();

    Image& slot = kit::panel(cell, "Slot", {kChestSize - 10, kChestSize - 10});
    slot.colour = palette::withAlpha(palette::panel, 0.16f);
    slot.gradientBottom = palette::withAlpha(palette::panelBottom, 0.06f);
    slot.borderColour = palette::withAlpha(palette::panel, 0.35f);
    slot.borderWidth = 4;
    slot.raycastTarget = false;
    // At 1.3 times the chest's size the rays spill over the neighbouring cells, so they stay off
    // while the chest is closed.
    Image& flash = glow(cell, "OpenEffect", kChestSize * 1.3f, {0, 10});
    flash.gameObject().setActive(false);
    // The chest's view reaches above its cell, where the light and coins burst out.
    GameObject& closed =
        node(cell, "chest", {kChestSize, kChestViewHeight}, {0, (kChestViewHeight - kChestSize) / 2 - 10});

    // Comes after the chest's view, so it is drawn over it, and starts hidden.
    GameObject& prize = node(cell, "Prize", {kChestSize, kChestSize}, {0, 0});
    Image& coin = picture(prize, "coinItem", "ui/coin.svg", {130, 130}, {0, 40});
    Text& amount = outlined(prize, "coinRewardText", "0", 70, {kChestSize, 90}, {0, -80});
    amount.colour = palette::textGold;
    prize.setActive(false);

    GameObject& model = buildChestModel(models, name.c_str());
    // Models stand 4 units apart along x, the ninth at 32, so that a view aimed at one does not
    // take in the next.
    model.transform().setLocalPosition({float(index) * 4, 0, 0});
    auto& view = closed.addComponent<ModelView>();
    view.yawDegrees = kChestYaw;
    view.pitchDegrees = kChestPitch;
    view.fill = kChestFill;
    view.setModel(&model);
    // The relay sits on the model beside the Animator and points back to the cell's
    // ChestOpenButton, the link from the model's side to the UI.
    auto& relay = model.addComponent<ChestRevealRelay>();
    relay.target = Handle<ChestOpenButton>(&chest);

    chest.objChest = Handle<GameObject>(&model);
    // A model that lacks one of these parts is accepted; burstParts then holds fewer entries, so
    // its length must not be assumed to be two.
    for (const char* burst : {"Light", "Coins"})
        if (Transform* part = model.transform().find(burst))
            chest.burstParts.emplace_back(&part->gameObject());
    chest.ClickBtn = Handle<Button>(&click);
    chest.anim = Handle<Animator>(model.getComponent<Animator>());
    chest.OpenEffect = Handle<GameObject>(&flash.gameObject());
    chest.chest = Handle<GameObject>(&closed);
    chest.coinRewardText = Handle<Text>(&amount);
    chest.coinItem = Handle<GameObject>(&coin.gameObject());
    return chest;
}

// Draw order follows the order of creation: backdrop, texts, prize header, grid, keys, then the
// buttons. The panel starts hidden, and so does its separate tree of models.
ChestRewardPanel& buildChestPanel(GameObject& screen) {
    GameObject& root = stretched(screen, "ChestRewardPanel");
    auto& panel = root.addComponent<ChestRewardPanel>();
    Image& dim = kit::backdrop(root, "Backdrop");
    dim.colour = palette::panelHeader;
    dim.gradientBottom = palette::splashBottom;

    Text& title = outlined(root, "Title", "LUCKY CHESTS", 96, {640, 110}, {0, kChestTitleY});
    title.colour = palette::textGold;
    outlined(root, "Hint", "Tap a chest: each key opens one", kit::kBodyFontSize, {900, 70},
             {0, kChestHintY});

    Image& header = kit::panel(root, "BestPrize", {720, 190});
    kit::rectOf(header).place({0.5f, 0.5f}, {720, 190}, {0, kPrizeY});
    Text& caption =
        outlined(header.gameObject(), "Caption", "BEST PRIZE", kit::kBodyFontSize, {600, 70}, {0, 48});
    caption.colour = palette::textDark;
    caption.outlineWidth = 0;
    picture(header.gameObject(), "Coin", "ui/coin.svg", {110, 110}, {-170, -30});
    Text& best = outlined(header.gameObject(), "highestPrizeTxt", "999", 96, {360, 110}, {60, -30});
    best.colour = palette::textGold;

    // The panel is given this holder rather than a list of chests: the loop below drops what
    // buildChest returns, so the chests have to be reached through their parent.
    GameObject& holder = node(root, "chestHolder", {3 * kCell, 3 * kCell}, {0, kGridY});
    // The chests' models sit apart from the UI, animated while the panel shows.
    GameObject& models = GameObject::create("ChestModels");
    // Far below the scene's origin, to keep the models out of the track's view. The node has no
    // parent, so hiding the panel's root does not hide it; the panel gets its own `models` handle
    // to switch it.
    models.transform().setPosition({0, -500, 0});
    for (int i = 0; i < kChests; ++i) buildChest(holder, models, i);
    models.setActive(false);

    Image& keysBack = kit::panel(root, "keysDisplay", {480, 160});
    kit::rectOf(keysBack).place({0.5f, 0.5f}, {480, 160}, {0, kKeysY});
    keysBack.colour = palette::progressTrack;
    keysBack.gradientBottom = palette::withAlpha(palette::progressTrack, 0);
    auto& keys = keysBack.gameObject().addComponent<KeyDisplay>();
    // Three keys at -140, 0 and 140, each 120 wide, take 400 of the 480-wide backing. A change of
    // the key count has to be made here too.
    for (int i = 0; i < 3; ++i)
        picture(keysBack.gameObject(), "Key", "ui/key.svg", {120, 120}, {float(i - 1) * 140, 0});

    // On the same spot as the key display and wider, 600 against 480, so it covers the keys while
    // it is shown.
    Button& more = adButton(root, "getMoreKeysButton", "+2 KEYS", {600, 160}, {0, kKeysY});
    Button& cont = placedButton(root, "continueButton", "CONTINUE", kit::ButtonColour::Blue, {440, 130},
                                {0, kChestContinueY});

    panel.chestHolder = Handle<GameObject>(&holder);
    panel.models = Handle<GameObject>(&models);
    panel.keysDisplay = Handle<KeyDisplay>(&keys);
    panel.getMoreKeysButton = Handle<Button>(&more);
    panel.continueButton = Handle<Button>(&cont);
    panel.highestPrizeTxt = Handle<Text>(&best);
    root.setActive(false);
    return panel;
}

}  // namespace

// Builds the plain lose card, a screen apart from the LoseDisplay inside EndGame. It is returned
// still active: unlike the displays and the chest panel, nothing here hides it, so that is up to
// the caller.
LoseUI& buildLoseUI(GameObject& uiRoot) {
    GameObject& s = stretched(uiRoot, "LoseUI");
    // The screen's fade-in dims the scene; the card itself is opaque from its first frame, so
    // that nothing of the track shows through it.
    GameObject& fade = stretched(s, "Fade");
    // The group sits on the Fade layer, not on the screen's root, because a group's alpha reaches
    // all its children and would make the card see-through as well.
    auto& group = fade.addComponent<CanvasGroup>();
    kit::backdrop(fade);
    Image& card = kit::panel(s, "Card", {820, 760});
    kit::rectOf(card).place({0.5f, 0.5f}, {820, 760}, {0, 80});
    Text& title =
        outlined(card.gameObject(), "Title", "OUT OF LUCK", kit::kTitleFontSize, {700, 130}, {0, 260});
    title.colour = palette::textDark;
    title.outlineWidth = 0;
    picture(card.gameObject(), "Coin", "ui/coin.svg", {170, 170}, {0, 80});
    Text& total = outlined(card.gameObject(), "totalCoinsText", "+0", 120, {600, 160}, {0, -90});
    total.colour = palette::textGold;
    Button& cont = placedButton(card.gameObject(), "continueButton", "CONTINUE", kit::ButtonColour::Green,
                                {440, 150}, {0, -270});
    auto& screen = s.addComponent<LoseUI>();
    screen.canvasGroup = Handle<CanvasGroup>(&group);
    screen.continueButton = Handle<Button>(&cont);
    screen.totalCoinsText = Handle<Text>(&total);
    return screen;
}

// Builds both result displays and the chest panel up front, each hidden, and gives the screen
// handles to them, so showing a result is a matter of switching one on. The top row comes after
// the displays and stays above their dim layers; the chest panel comes after the top row and
// covers it.
EndGame& buildEndGame(GameObject& uiRoot) {
    GameObject& s = stretched(uiRoot, "EndGame");
    auto& win = buildDisplay<WinDisplay>(s, "WinDisplay", "VICTORY!", E_PlacementNative::nt_win,
                                         kit::ButtonColour::Green);
    auto& lose = buildDisplay<LoseDisplay>(s, "LoseDisplay", "DEFEAT", E_PlacementNative::nt_lose,
                                           kit::ButtonColour::Red);

    // The top row: the level between the key display and the screen's own gold label. The
    // screen's fade-in is the top row's alone: the result card slides in opaque from its first
    // frame, over its own dim layer, so that nothing of the scene shows through it.
    GameObject& top = stretched(s, "TopRow");
    auto& group = top.addComponent<CanvasGroup>();
    Text& level = kit::label(top, "levelText", "Level 1", 72, {300, 100});
    kit::rectOf(level).place({0.5f, 1}, {300, 100}, {0, -60});
    Image& pill = kit::panel(top, "Gold", {330, 100});
    // Hung from the top-right corner, 40 in and 60 down, so the gold stays at the screen's edge
    // when the width changes; the level text keeps to the top centre.
    kit::rectOf(pill).place({1, 1}, {330, 100}, {-40, -60});
    Image& goldIcon = kit::icon(pill.gameObject(), "Icon", "ui/coin.svg", {110, 110});
    // Flush with the pill's left end and 110 high against its 100, so the coin stands out by 5
    // above and below; the amount is shifted 30 to the right to make room.
    kit::rectOf(goldIcon).place({0, 0.5f}, {110, 110}, {0, 0});
    Text& gold = kit::label(pill.gameObject(), "coinText", "0", 60, {220, 90});
    kit::rectOf(gold).place({0.5f, 0.5f}, {220, 90}, {30, 0});

    ChestRewardPanel& chest = buildChestPanel(s);

    auto& screen = s.addComponent<EndGame>();
    screen.canvasGroup = Handle<CanvasGroup>(&group);
    screen.levelText = Handle<Text>(&level);
    screen.coinText = Handle<Text>(&gold);
    screen.winDisplay = Handle<WinDisplay>(&win);
    screen.loseDisplay = Handle<LoseDisplay>(&lose);
    screen.chestRewardPanel = Handle<ChestRewardPanel>(&chest);
    // The screen's flying coin is the win display's; the one built for the lose display is
    // reachable only through that display.
    screen.iconCoin = win.StartFlyCoin;
    // The coins fly to the screen's own gold label, which stands in for the hidden counter.
    screen.endCoinAnchor = Handle<GameObject>(&goldIcon.gameObject());
    return screen;
}

}  // namespace muster::content
