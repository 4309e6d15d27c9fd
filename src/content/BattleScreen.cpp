/*
 * Builds the battle screen and the key counter in code: each builder creates a subtree of objects,
 * places them, and hands the component that runs them handles to the parts it needs.
 * buildBattleScreen makes the root with its BattlePanel, lays out bars and controls, then calls
 * the builders of the tutorials, offers, catalogue and unlock card, which hang their trees under
 * that root. No click handler is attached here; the components get their buttons through the
 * handles. Order matters in places: the buy tutorial reads the position of the melee button, and
 * the unlock card is given the units button, so both must exist first. The reserve's buttons are
 * not built with the screen but from a template registered separately under a shared name.
 */
#include "content/BattleScreen.h"

#include <string>

#include "content/ScreenKit.h"
#include "game/board/ChessContainerSO.h"
#include "game/screens/AllyInventory.h"
#include "game/screens/Attention.h"
#include "game/screens/BattlePanel.h"
#include "game/screens/BuyAllyButton.h"
#include "game/screens/ChessInfoCtrl.h"
#include "game/screens/FillBar.h"
#include "game/screens/GiftUI.h"
#include "game/screens/Reinforcements.h"
#include "game/screens/TutorialHands.h"
#include "game/screens/UnitPicture.h"
#include "game/screens/UnlockCard.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Palette.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Kit.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ModelView.h"

namespace muster::content {

namespace {

using namespace engine;

// The reserve strip is placed from this height too, so a taller buy button pushes the strip up by
// itself.
constexpr Vec2 kBuySize{300, 300};
constexpr Vec2 kCardSize{220, 330};
constexpr Vec2 kReserveButton{170, 170};
// The reserve's row starts this far above the buy buttons, so that the count badges hanging under
// its buttons stay clear of them.
constexpr float kReserveGap = 20;
// Four cards of 220 with three gaps of 14 take 922 of the 960 that a catalogue page is wide, so a
// fifth column would not fit.
constexpr int kCardColumns = 4;
// The two frame colours of a catalogue card. They go into Card::boards in this order, open first
// and locked second.
constexpr Colour kCardOpen = palette::hex(0xFFF4E0);
constexpr Colour kCardLocked = palette::hex(0x9C93B3);
constexpr Colour kInk = palette::textOutline;

// Sets a widget's anchor, size and offset in one call and returns its rectangle. The offset's y
// counts upwards, so widgets hung from a top edge carry a negative y and those standing on a
// bottom edge a positive one.
RectTransform& at(Component& c, Vec2 anchor, Vec2 size, Vec2 position) {
    RectTransform& r = kit::rectOf(c);
    r.place(anchor, size, position);
    return r;
}

// Gives a unit's model a centred child of its own. No model is chosen here; the caller passes the
// returned view on to the component that owns the button or card.
ModelView& unitView(GameObject& parent, const char* name, Vec2 size, Vec2 position) {
    GameObject& o = rectChild(parent, name);
    o.getComponent<RectTransform>()->place({0.5f, 0.5f}, size, position);
    return o.addComponent<ModelView>();
}

// A centred popup over a dimmed board: the backdrop takes every tap around it.
Image& popup(GameObject& root, GameObject*& overlay, const char* name, Vec2 size, Vec2 position = {0, 0}) {
    // The overlay goes out through the reference and the card is the return value, because callers
    // need both: contents go on the card, while the component and the hiding belong to the
    // overlay, so that backdrop and card appear and vanish together.
    overlay = &stretched(root, name);
    kit::backdrop(*overlay);
    Image& card = kit::panel(*overlay, "Card", size);
    at(card, {0.5f, 0.5f}, size, position);
    return card;
}

// A heading ribbon across the top edge of a popup card.
void ribbon(GameObject& card, const char* text, float width) {
    // The height follows the width at 140 to 600, so a 640 wide ribbon is about 149 high. The
    // offset of 40 lifts the band over the card's top edge.
    Image& band = kit::icon(card, "Ribbon", "ui/ribbon.svg", {width, width * 140 / 600});
    at(band, {0.5f, 1}, {width, width * 140 / 600}, {0, 40});
    band.preserveAspect = false;
    Text& title = kit::label(band.gameObject(), "Title", text, 76, {width * 0.72f, 100});
    at(title, {0.5f, 0.5f}, {width * 0.72f, 100}, {0, 10});
}

// An icon and a number side by side: a heart with health, a sword with damage.
Text& statRow(GameObject& parent, const char* name, const char* sprite, Vec2 position, float size) {
    // All sizes scale with the icon: the row is 3.4 icons wide, the icon takes 1 and the number
    // 2.3, which leaves a tenth between them. At size 34 that is a row of 115.6 with a gap of 3.4.
    GameObject& row = rectChild(parent, name);
    row.getComponent<RectTransform>()->place({0.5f, 0.5f}, {size * 3.4f, size}, position);
    Image& picture = kit::icon(row, "Icon", sprite, {size, size});
    at(picture, {0, 0.5f}, {size, size}, {0, 0});
    Text& value = darkText(row, "Value", "0", size * 0.8f, {size * 2.3f, size});
    value.align = TextAlign::Left;
    at(value, {1, 0.5f}, {size * 2.3f, size}, {0, 0});
    return value;
}

// Builds one buy button with three displays for BuyAllyButton: a price, a summon display and an ad
// display. The face image is also the button's target graphic, and the unit's model stands a
// little above the centre to leave the foot to the price tag.
BuyAllyButton& buyButton(GameObject& parent, const char* name, const char* face, Vec2 position) {
    GameObject& o = rectChild(parent, name);
    at(*o.getComponent<RectTransform>(), {0.5f, 0}, kBuySize, position);
    Image& image = o.addComponent<Image>();
    image.setSprite(face);
    Button& button = o.addComponent<Button>();
    button.setTargetGraphic(&image);
    auto& buy = o.addComponent<BuyAllyButton>();
    o.addComponent<Attention>();
    buy.button = Handle<Button>(&button);
    buy.unitView = Handle<ModelView>(&unitView(o, "Unit", {250, 200}, {0, 38}));

    // Tag, coin and number share one parent, so the whole price can be handled as one. Its handle
    // is a CanvasGroup, where the other two displays are handed over as plain objects.
    GameObject& price = rectChild(o, "BuyDisplay");
    at(*price.getComponent<RectTransform>(), {0.5f, 0}, {250, 84}, {0, 22});
    buy.buyDisplay = Handle<CanvasGroup>(&price.addComponent<CanvasGroup>());
    Image& tag = kit::icon(price, "Tag", "ui/price_tag.svg", {250, 84});
    // With the aspect released, the tag's picture fills the whole price area once it is stretched.
    tag.preserveAspect = false;
    kit::rectOf(tag).stretch();
    Image& coin = kit::icon(price, "Coin", "ui/coin.svg", {66, 66});
    at(coin, {0, 0.5f}, {66, 66}, {12, 0});
    Text& cost = kit::label(price, "Price", "100", 50, {160, 70});
    at(cost, {1, 0.5f}, {160, 70}, {-14, 0});
    buy.textPrice = Handle<Text>(&cost);

    // This display and the ad display below start inactive, so a freshly built button shows its
    // price.
    GameObject& summon = rectChild(o, "SummonDisplay");
    summon.setActive(false);
    buy.summonDisplay = Handle<GameObject>(&summon);

    GameObject& ads = rectChild(o, "AdsDisplay");
    // The positive offset pushes the ad badge 26 to the right of and 30 above the button's upper
    // right corner.
    at(*ads.getComponent<RectTransform>(), {1, 1}, {130, 130}, {26, 30});
    Image& tv = kit::icon(ads, "Icon", "ui/ad.svg", {120, 120});
    kit::rectOf(tv).stretch();
    Text& free = kit::label(ads, "Free", "FREE", 40, {150, 56});
    at(free, {0.5f, 0}, {150, 56}, {0, -22});
    ads.setActive(false);
    buy.adsDisplay = Handle<GameObject>(&ads);
    return buy;
}

// Builds a button with its picture over its label. The kit centres neither for this layout, so the
// label, if the button has one, is shrunk and moved to the bottom edge first.
Button& iconButton(GameObject& parent, const char* name, const char* label, const char* sprite,
                   kit::ButtonColour colour, Vec2 size) {
    Button& b = kit::button(parent, name, label, colour, size);
    if (Text* l = kit::labelOf(b)) {
        l->fontSize = 34;
        at(*l, {0.5f, 0}, {size.x, 48}, {0, 10});
    }
    // The picture goes on the button's "Face" child when there is one and on the button itself
    // otherwise, so a button without that child still gets its picture.
    GameObject* face =
        b.transform().find("Face") ? &b.transform().find("Face")->gameObject() : &b.gameObject();
    // Both sides come from the width, which keeps the picture square: a 170 wide button gets one
    // of 102.
    Image& picture = kit::icon(*face, "Icon", sprite, {size.x * 0.6f, size.x * 0.6f});
    at(picture, {0.5f, 1}, {size.x * 0.6f, size.x * 0.6f}, {0, -8});
    return b;
}

// A rewarded button: its label with the ad picture beside it.
Button& adButton(GameObject& parent, const char* name, const char* label, Vec2 size) {
    Button& b = kit::button(parent, name, label, kit::ButtonColour::Green, size);
    // The label gives up 150 of the width and moves 50 to the right to make room for the ad
    // picture at the left. A 460 by 160 button keeps a label of 310 by 120.
    if (Text* l = kit::labelOf(b)) at(*l, {0.5f, 0.5f}, {size.x - 150, size.y - 40}, {50, 0});
    GameObject* face =
        b.transform().find("Face") ? &b.transform().find("Face")->gameObject() : &b.gameObject();
    Image& tv = kit::icon(*face, "Ad", "ui/ad.svg", {96, 96});
    at(tv, {0, 0.5f}, {96, 96}, {36, 0});
    return b;
}

// Builds a track with a fill inside it. The FillBar sits on the track but holds the inner image,
// whose horizontal fill shows the amount, so the outline keeps its full width while the bar
// empties.
FillBar& healthBar(GameObject& parent, const char* name, Colour fill, Colour fillBottom, Vec2 position) {
    Image& track = kit::panel(parent, name, {400, 60});
    track.colour = palette::progressTrack;
    track.gradientBottom = {0, 0, 0, 0};
    // Half the track's height of 60, which makes the ends round. The fill is inset by 8, so its
    // radius of 22 is both 30 less 8 and half of its own height of 44, and the two outlines run
    // parallel.
    track.cornerRadius = 30;
    track.borderWidth = kit::kBorderWidth;
    track.borderColour = kInk;
    // Neither track nor fill takes taps, so the bars do not block what lies beneath them.
    track.raycastTarget = false;
    at(track, {0.5f, 1}, {400, 60}, position);
    GameObject& fillObject = stretched(track.gameObject(), "Fill");
    fillObject.getComponent<RectTransform>()->stretch(8);
    Image& image = fillObject.addComponent<Image>();
    image.colour = fill;
    image.gradientBottom = fillBottom;
    image.cornerRadius = 22;
    image.fillMethod = FillMethod::Horizontal;
    image.raycastTarget = false;
    auto& bar = track.gameObject().addComponent<FillBar>();
    bar.fillbar = Handle<Image>(&image);
    return bar;
}

// `entry` is the unit's index in the whole table and `slot` its place on its own page; they differ
// for ranged units. The table must not be null and must hold `entry`, which the loop in
// buildCatalogue ensures.
void buildCard(GameObject& page, ChessContainerSO* table, int entry, int slot, ChessInfoCtrl& info) {
    int column = slot % kCardColumns, row = slot / kCardColumns;
    // Columns are centred on the page and rows run downwards from its top. Slot 6 is column 2, row
    // 1: x is (2 - 1.5) * 234 = 117 and y is -348.
    Vec2 position{(float(column) - (kCardColumns - 1) * 0.5f) * (kCardSize.x + 14),
                  -float(row) * (kCardSize.y + 18)};
    Image& frame = kit::panel(page, "Card", kCardSize);
    frame.cornerRadius = 30;
    at(frame, {0.5f, 1}, kCardSize, position);
    auto& card = frame.gameObject().addComponent<Card>();
    card.cardImg = Handle<Image>(&frame);
    card.boards = {kCardOpen, kCardLocked};
    // The unit is read while the card is being built, so the table has to be filled before the
    // screen is made; units added later get no card.
    const ChessInfo& unit = table->chesses[size_t(entry)];
    card.cardName = cardName(unit.type, unit.level);
    Image& well = kit::panel(frame.gameObject(), "Well", {196, 160});
    well.colour = palette::hex(0xCDE9FF);
    well.gradientBottom = palette::hex(0x8FC3F0);
    well.borderWidth = 0;
    well.cornerRadius = 22;
    at(well, {0.5f, 1}, {196, 160}, {0, -10});
    card.iconImg = Handle<ModelView>(&unitView(well.gameObject(), "Unit", {190, 156}, {0, 0}));
    Text& status = darkText(frame.gameObject(), "Status", "LOCKED", 34, {200, 42});
    at(status, {0.5f, 1}, {200, 42}, {0, -172});
    card.statusTxt = Handle<Text>(&status);
    // The stats sit inside the open display, so hiding it hides them as well. Their offsets count
    // from the card's centre, 165 below its top: the health row's centre lies 238 down and the
    // damage row's 278, both under the status line, which ends at 214.
    GameObject& open = stretched(frame.gameObject(), "Unlocked");
    card.healthTxt = Handle<Text>(&statRow(open, "Health", "ui/heart.svg", {0, -73}, 34));
    card.damageTxt = Handle<Text>(&statRow(open, "Damage", "ui/sword.svg", {0, -113}, 34));
    card.unlockDisplay = Handle<GameObject>(&open);
    // The lock covers the same area as the open display, and both are active when built. Card
    // holds a handle to each so that one can be shown in place of the other.
    GameObject& shut = stretched(frame.gameObject(), "Locked");
    Image& lock = kit::icon(shut, "Lock", "ui/lock.svg", {70, 70});
    at(lock, {0.5f, 0}, {70, 70}, {0, 18});
    card.lockDisplay = Handle<GameObject>(&shut);
    // One card is added per call and the calls follow the table, so cards[i] belongs to
    // chesses[i]. Keep that order when changing the loop.
    info.cards.emplace_back(&card);
}

// Lays out the catalogue: two tabs, two pages in the same spot, and a card for each table entry.
// ChessInfoCtrl sits on the overlay and gets both pages, since just one of them can be read at a
// time. Unlike the two offers, the overlay is left active here.
ChessInfoCtrl& buildCatalogue(GameObject& root, ChessContainerSO* table) {
    GameObject* overlay = nullptr;
    Image& card = popup(root, overlay, "ChessInfo", {1000, 1380}, {0, -20});
    auto& info = overlay->addComponent<ChessInfoCtrl>();
    info.allyContainer = Handle<ChessContainerSO>(table);
    ribbon(card.gameObject(), "UNITS", 640);
    Button& melee = kit::button(card.gameObject(), "MeleeTab", "MELEE", kit::ButtonColour::Blue, {330, 120});
    at(melee, {0.5f, 1}, {330, 120}, {-180, -120});
    Button& ranged =
        kit::button(card.gameObject(), "RangerTab", "RANGED", kit::ButtonColour::Orange, {330, 120});
    at(ranged, {0.5f, 1}, {330, 120}, {180, -120});
    GameObject& meleePage = rectChild(card.gameObject(), "MeleePage");
    at(*meleePage.getComponent<RectTransform>(), {0.5f, 1}, {960, 1000}, {0, -270});
    GameObject& rangerPage = rectChild(card.gameObject(), "RangerPage");
    at(*rangerPage.getComponent<RectTransform>(), {0.5f, 1}, {960, 1000}, {0, -270});
    // A null table counts as empty: the popup and its tabs are still built, but with no cards.
    int entries = table ? int(table->chesses.size()) : 0;
    for (int i = 0; i < entries; ++i) {
        // The split relies on the table listing the melee units first. The first entry after them
        // starts again at slot 0, the top left of the ranged page.
        bool isMelee = i < ChessInfoCtrl::kMeleeEntries;
        buildCard(isMelee ? meleePage : rangerPage, table, i, isMelee ? i : i - ChessInfoCtrl::kMeleeEntries,
                  info);
    }
    Button& close = kit::closeButton(card.gameObject());
    at(close, {1, 1}, kit::kCloseButtonSize, {20, 20});
    info.closeButton = Handle<Button>(&close);
    info.meleeButton = Handle<Button>(&melee);
    info.rangerButton = Handle<Button>(&ranged);
    info.meleeDisplay = Handle<GameObject>(&meleePage);
    info.rangerDisplay = Handle<GameObject>(&rangerPage);
    return info;
}

// Builds the card that announces a new unit. The component sits on the overlay and receives the
// card's rectangle, so it can move the card alone; the backdrop and the collect button are not
// children of the card and stay put. The `cardButton` handle is left for buildBattleScreen to fill
// in.
UnlockCard& buildUnlockCard(GameObject& root) {
    GameObject& overlay = stretched(root, "UnlockCard");
    kit::backdrop(overlay);
    auto& unlock = overlay.addComponent<UnlockCard>();
    Image& card = kit::panel(overlay, "Card", {640, 800});
    // The starting place comes from UnlockCard itself, so the layout and the component agree on
    // where the card begins.
    at(card, {0.5f, 0.5f}, {640, 800}, {UnlockCard::kStart.x, UnlockCard::kStart.y});
    unlock.rectHolder = Handle<RectTransform>(&kit::rectOf(card));
    // A glow behind the unit.
    Image& glow = kit::panel(card.gameObject(), "Glow", {500, 460});
    glow.colour = palette::hex(0xFFF3B0);
    glow.gradientBottom = palette::hex(0xFFC83A);
    glow.borderWidth = 0;
    glow.cornerRadius = 230;
    at(glow, {0.5f, 1}, {500, 460}, {0, -80});
    glow.raycastTarget = false;
    ribbon(card.gameObject(), "NEW UNIT!", 700);
    unlock.iconImg = Handle<ModelView>(&unitView(card.gameObject(), "Unit", {480, 440}, {0, 90}));
    Text& status = darkText(card.gameObject(), "Status", "Level 2", 70, {500, 90});
    at(status, {0.5f, 0}, {500, 90}, {0, 130});
    unlock.statusTxt = Handle<Text>(&status);
    unlock.healthTxt = Handle<Text>(&statRow(card.gameObject(), "Health", "ui/heart.svg", {-140, -320}, 60));
    unlock.damageTxt = Handle<Text>(&statRow(card.gameObject(), "Damage", "ui/sword.svg", {150, -320}, 60));
    Button& collect = kit::button(overlay, "Collect", "COLLECT", kit::ButtonColour::Green, {460, 150});
    // It hangs from the card's lower edge, clear of FIGHT below it.
    at(collect, {0.5f, 0.5f}, {460, 150}, {0, UnlockCard::kStart.y - 400 - 45});
    unlock.collectButton = Handle<Button>(&collect);
    return unlock;
}

// Builds the air-support popup and hides it once it is complete. Its Reinforcements component
// lives on the overlay, so the returned reference points at an inactive object until the offer is
// shown.
Reinforcements& buildSupportOffer(GameObject& root) {
    GameObject* overlay = nullptr;
    Image& card = popup(root, overlay, "SupportOffer", {820, 900}, {0, 40});
    auto& offer = overlay->addComponent<Reinforcements>();
    ribbon(card.gameObject(), "AIR SUPPORT", 720);
    Image& avatar = kit::icon(card.gameObject(), "Avatar", "ui/avatar_plane.svg", {300, 300});
    at(avatar, {0.5f, 1}, {300, 300}, {0, -110});
    Text& level = kit::label(card.gameObject(), "Level", "Level 5", 72, {500, 100});
    level.colour = palette::textGold;
    at(level, {0.5f, 1}, {500, 100}, {0, -420});
    Text& hint = darkText(card.gameObject(), "Hint", "A strong ally lands on your board for this battle",
                          kit::kSmallFontSize, {660, 110});
    hint.wrap = true;
    at(hint, {0.5f, 1}, {660, 110}, {0, -520});
    Button& call = adButton(card.gameObject(), "CallSupport", "CALL", {460, 160});
    at(call, {0.5f, 0}, {460, 160}, {0, 60});
    Button& close = kit::closeButton(card.gameObject());
    at(close, {1, 1}, kit::kCloseButtonSize, {20, 20});
    offer.callHelp = Handle<Button>(&call);
    offer.closeBtn = Handle<Button>(&close);
    offer.icon = Handle<Image>(&avatar);
    // The first of the two pictures is the one the icon was created with.
    offer.avatar = {"ui/avatar_plane.svg", "ui/avatar_ace.svg"};
    offer.levelText = Handle<Text>(&level);
    overlay->setActive(false);
    return offer;
}

// Builds the supply popup. It has no component of its own: the panel, the amount and both buttons
// are handed straight to BattlePanel, which has to show the popup, as it starts hidden.
void buildSupplyOffer(GameObject& root, BattlePanel& screen) {
    GameObject* overlay = nullptr;
    Image& card = popup(root, overlay, "SupplyPanel", {820, 860}, {0, 40});
    ribbon(card.gameObject(), "SUPPLY DROP", 720);
    Image& crate = kit::icon(card.gameObject(), "Crate", "ui/crate.svg", {320, 320});
    at(crate, {0.5f, 1}, {320, 320}, {0, -100});
    GameObject& amount = rectChild(card.gameObject(), "Amount");
    at(*amount.getComponent<RectTransform>(), {0.5f, 1}, {520, 130}, {0, -440});
    Image& coin = kit::icon(amount, "Coin", "ui/coin.svg", {110, 110});
    at(coin, {0, 0.5f}, {110, 110}, {20, 0});
    // The coin covers 20 to 130 of the row's 520 and the number takes the last 380, so it starts
    // at 140, clear of the coin.
    Text& value = kit::label(amount, "Value", "+0", 96, {380, 130});
    value.colour = palette::textGold;
    at(value, {1, 0.5f}, {380, 130}, {0, 0});
    Button& collect = adButton(card.gameObject(), "CollectSupply", "CLAIM", {460, 160});
    at(collect, {0.5f, 0}, {460, 160}, {0, 60});
    Button& close = kit::closeButton(card.gameObject());
    at(close, {1, 1}, kit::kCloseButtonSize, {20, 20});
    screen.supplyPanel = Handle<GameObject>(overlay);
    screen.coinSupplyTxt = Handle<Text>(&value);
    screen.collectSupplyBtn = Handle<Button>(&collect);
    screen.closeSupplyBtn = Handle<Button>(&close);
    overlay->setActive(false);
}

// Builds two separate tutorials. The battle one covers the whole screen, so its hand and arrows
// can be put at any spot of the board; the buying one is a small object fixed over the melee
// button, and starts hidden.
void buildTutorials(GameObject& root, BattlePanel& screen, BuyAllyButton& melee) {
    GameObject& layer = stretched(root, "BattleTutorial");
    auto& battle = layer.addComponent<BattleTutorial>();
    battle.area = Handle<RectTransform>(layer.getComponent<RectTransform>());
    Image& arrowR = kit::icon(layer, "ArrowR", "ui/arrow_r.svg", {220, 110});
    Image& arrowT = kit::icon(layer, "ArrowT", "ui/arrow_t.svg", {110, 220});
    Image& hand = kit::icon(layer, "Hand", "ui/hand.svg", {160, 200});
    // The fingertip is the point the hand shows.
    kit::rectOf(hand).pivot = {0.36f, 0.98f};
    battle.hand = Handle<RectTransform>(&kit::rectOf(hand));
    battle.arrowR = Handle<RectTransform>(&kit::rectOf(arrowR));
    battle.arrowT = Handle<RectTransform>(&kit::rectOf(arrowT));
    battle.offsetHand = {0, 10, 0};
    screen.battleTutorial = Handle<BattleTutorial>(&battle);

    GameObject& buy = rectChild(root, "BuyAllyTutorial");
    RectTransform& buyRect = *buy.getComponent<RectTransform>();
    // The hand uses the same bottom centre anchor as the buy button, so the button's position can
    // simply be added to. With the button at x -350 the hand lands at -310, and 250 up puts it
    // near the top of the 300 high button. The button must already be in its final place.
    buyRect.place({0.5f, 0}, {160, 200}, kit::rectOf(melee).anchoredPosition() + Vec2(40, 250));
    auto& buyTutorial = buy.addComponent<BuyAllyTutorial>();
    Image& finger = kit::icon(buy, "Hand", "ui/hand.svg", {160, 200});
    // The fingertip is near the top of the picture, so half a turn makes the finger point down at
    // the button.
    finger.transform().setLocalRotation(angleAxis(180, vec3::forward));
    buyTutorial.hand = Handle<GameObject>(&finger.gameObject());
    buy.setActive(false);
    screen.buyAllyTutorial = Handle<BuyAllyTutorial>(&buyTutorial);
}

}  // namespace

// Builds the whole screen under `uiRoot` and returns its panel with the handles filled in. A null
// `allyTable` is accepted and gives a catalogue without cards.
BattlePanel& buildBattleScreen(GameObject& uiRoot, ChessContainerSO* allyTable) {
    GameObject& s = stretched(uiRoot, "BattlePanel");
    auto& screen = s.addComponent<BattlePanel>();

    GameObject& bars = stretched(s, "Health");
    // Each bar is 400 wide and centred 250 from the middle, so they end 50 short of it on either
    // side and leave the gap for the "VS".
    screen.healthBarAlly = Handle<FillBar>(
        &healthBar(bars, "AllyHealth", palette::allyBlue, palette::allyBlueDark, {-250, -200}));
    screen.healthBarEnemy = Handle<FillBar>(
        &healthBar(bars, "EnemyHealth", palette::enemyRed, palette::enemyRedDark, {250, -200}));
    Text& versus = kit::label(bars, "Versus", "VS", 64, {120, 90});
    at(versus, {0.5f, 1}, {120, 90}, {0, -185});

    // Buy buttons, FIGHT, the units button and the reserve share this parent, which becomes
    // BattlePanel's `controlPanel`. The health bars lie outside it, so hiding the controls leaves
    // them visible.
    GameObject& controls = stretched(s, "Controls");
    BuyAllyButton& melee = buyButton(controls, "BuyMelee", "ui/buy_melee.svg", {-350, kBannerFoot});
    BuyAllyButton& ranger = buyButton(controls, "BuyRanger", "ui/buy_ranger.svg", {350, kBannerFoot});
    // FIGHT reaches 165 to each side and the buy buttons begin at 200, which leaves 35 between
    // them.
    Button& fight = kit::button(controls, "Fight", "FIGHT", kit::ButtonColour::Green, {330, 210});
    at(fight, {0.5f, 0}, {330, 210}, {0, kBannerFoot});
    fight.gameObject().addComponent<Attention>();
    Button& units =
        iconButton(controls, "Units", "UNITS", "ui/cards.svg", kit::ButtonColour::Blue, {170, 190});
    at(units, {0, 1}, {170, 190}, {40, -300});

    // The reserve: one button per kind and level of unit waiting for a tile.
    GameObject& reserve = rectChild(controls, "Reserve");
    at(*reserve.getComponent<RectTransform>(), {0.5f, 0}, {1000, kReserveButton.y},
       {0, kBannerFoot + kBuySize.y + kReserveGap});
    auto& inventory = reserve.addComponent<AllyInventory>();
    // Just the template's name is stored here. registerBattleScreenTemplates must have registered
    // it before the inventory makes its first button.
    inventory.buttonTemplate = kSummonAllyButton;
    inventory.holder = Handle<GameObject>(&reserve);
    inventory.buttonSize = kReserveButton;

    screen.startButton = Handle<Button>(&fight);
    screen.cardInfoButton = Handle<Button>(&units);
    screen.buyMeleeBtn = {Handle<BuyAllyButton>(&melee)};
    screen.buyRangerBtn = Handle<BuyAllyButton>(&ranger);
    screen.controlPanel = Handle<GameObject>(&controls);
    screen.allyInventory = Handle<AllyInventory>(&inventory);

    buildTutorials(s, screen, melee);
    buildSupplyOffer(s, screen);
    screen.reinforcements = Handle<Reinforcements>(&buildSupportOffer(s));
    screen.chessInfoCtrl = Handle<ChessInfoCtrl>(&buildCatalogue(s, allyTable));
    UnlockCard& unlock = buildUnlockCard(s);
    // The units button belongs to the controls, out of reach of buildUnlockCard, so the link
    // between the two is made here.
    unlock.cardButton = Handle<GameObject>(&units.gameObject());
    screen.unlockCard = Handle<UnlockCard>(&unlock);
    screen.audioRect = Handle<RectTransform>(&audioAdSlot(s));
    return screen;
}

// Builds two trees under `uiRoot`: the counter in the upper left corner and a full-screen layer
// for the flying keys. The keys need the second one because they travel from the middle of the
// screen to the slots. GiftUI sits on the counter and holds handles into both.
GiftUI& buildKeyCounter(GameObject& uiRoot) {
    Image& pill = kit::panel(uiRoot, "GiftUI", {330, 110});
    at(pill, {0, 1}, {330, 110}, {40, -60});
    auto& gift = pill.gameObject().addComponent<GiftUI>();
    for (int i = 0; i < GiftUI::kMaxKeys; ++i) {
        // Slots are 100 apart starting at -100, so the first three sit at -100, 0 and 100, centred
        // on the counter.
        Vec2 position{-100 + float(i) * 100, 0};
        Image& empty = kit::icon(pill.gameObject(), "Slot", "ui/key_empty.svg", {88, 88});
        at(empty, {0.5f, 0.5f}, {88, 88}, position);
        Image& key = kit::icon(pill.gameObject(), "Key", "ui/key.svg", {92, 92});
        at(key, {0.5f, 0.5f}, {92, 92}, position);
        // A full key lies hidden over each empty slot. The keys are collected from left to right,
        // so endPos[i] is both the key to reveal in slot i and the place a piece flies to.
        key.gameObject().setActive(false);
        gift.endPos.emplace_back(&key.gameObject());
    }
    // The banner slides out from under the counter and back in behind a mask.
    GameObject& lane = rectChild(pill.gameObject(), "BannerLane");
    RectTransform& laneRect = *lane.getComponent<RectTransform>();
    laneRect.anchorMin = laneRect.anchorMax = laneRect.pivot = {0, 1};
    laneRect.sizeDelta = {290, 300};
    laneRect.setAnchoredPosition({0, -200});
    lane.addComponent<Mask>();
    Image& banner = kit::panel(lane, "KeyBanner", {260, 90});
    banner.colour = palette::textGold;
    banner.gradientBottom = palette::hex(0xFF9421);
    banner.raycastTarget = false;
    RectTransform& bannerRect = kit::rectOf(banner);
    bannerRect.anchorMin = bannerRect.anchorMax = bannerRect.pivot = {0, 0};
    bannerRect.sizeDelta = {260, 90};
    // The banner starts from GiftUI's own constants, so changing them there also moves the
    // starting place set here.
    banner.transform().setLocalPosition({GiftUI::kBannerOut, GiftUI::kBannerY, 0});
    Text& plus = kit::label(banner.gameObject(), "Text", "+1 KEY", 52, {240, 80});
    kit::rectOf(plus).stretch();
    gift.keyBanner = Handle<GameObject>(&banner.gameObject());

    // The pieces start where the crowd runs, in the middle of the screen.
    GameObject& flight = stretched(uiRoot, "KeyFlight");
    // A bare marker with no picture; its position is what counts.
    GameObject& start = rectChild(flight, "KeyStart");
    start.getComponent<RectTransform>()->place({0.5f, 0.5f}, {10, 10}, {0, -150});
    gift.posStart = Handle<GameObject>(&start);
    GameObject& pieces = rectChild(flight, "KeyPieces");
    pieces.getComponent<RectTransform>()->place({0.5f, 0.5f}, {10, 10}, {0, 0});
    for (int i = 0; i < GiftUI::kMaxKeys; ++i) {
        Image& piece = kit::icon(pieces, "Piece", "ui/key.svg", {110, 110});
        at(piece, {0.5f, 0.5f}, {110, 110}, {float(i - 1) * 60, 0});
        // The pieces are active but scaled to nothing, so they stay unseen until something scales
        // them up.
        piece.transform().setLocalScale(vec3::zero);
    }
    gift.PosObj = Handle<GameObject>(&pieces);
    return gift;
}

// Registers the builder of one reserve button under the name that AllyInventory was given. The
// builder captures nothing, so it can run at any later time. Its size is the same constant as the
// inventory's `buttonSize`, which keeps the buttons in step with the row's spacing.
void registerBattleScreenTemplates(Engine& engine) {
    engine.registerTemplate(kSummonAllyButton, [](GameObject& root) {
        root.addComponent<RectTransform>().sizeDelta = kReserveButton;
        Image& face = root.addComponent<Image>();
        face.colour = palette::hex(0xCDE9FF);
        face.gradientBottom = palette::hex(0x8FC3F0);
        face.cornerRadius = 34;
        face.borderWidth = kit::kBorderWidth;
        face.borderColour = kInk;
        Button& button = root.addComponent<Button>();
        button.setTargetGraphic(&face);
        auto& summon = root.addComponent<SummonAllyButton>();
        summon.button = Handle<Button>(&button);
        summon.icon = Handle<ModelView>(&unitView(root, "Unit", {150, 150}, {0, 6}));
        Image& badge = kit::panel(root, "Badge", {86, 60});
        badge.colour = palette::buttonRed;
        badge.gradientBottom = palette::buttonRedBottom;
        badge.cornerRadius = 30;
        badge.raycastTarget = false;
        // The badge hangs 14 below the button. That is why the reserve's gap is 20: it leaves 6
        // between the badge and the buy buttons.
        at(badge, {1, 0}, {86, 60}, {16, -14});
        Text& amount = kit::label(badge.gameObject(), "Amount", "x1", 40, {80, 56});
        kit::rectOf(amount).stretch();
        summon.amountText = Handle<Text>(&amount);
    });
}

}  // namespace muster::content
