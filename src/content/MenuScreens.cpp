// The menu as the scene lays it out: the level, a big Play, three upgrade cards, the settings,
// spin and remove-ads buttons, the promotion slot and the debug corner; over it the settings
// panel, the offline-earnings popup and the lucky wheel. Canvas units of the 1080x1920 layout.
#include <cmath>
#include <memory>
#include <vector>

#include "content/Content.h"
#include "content/MetaScreens.h"
#include "content/NativeAdKit.h"
#include "content/ScreenKit.h"
#include "game/debug/DebugCorner.h"
#include "game/rewards/LuckySpin.h"
#include "game/rewards/OfflineEarning.h"
#include "game/rewards/WheelLights.h"
#include "game/rewards/WheelTable.h"
#include "game/screens/MainMenu.h"
#include "game/screens/SettingCtrl.h"
#include "game/screens/UIManager.h"
#include "game/screens/UpgradeButton.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"
#include "platform/ui/Kit.h"
#include "platform/ui/UiParticles.h"

namespace muster::content {

using namespace engine;

namespace {

// The native-ad boxes of the settings panel and the lucky spin, below their panels' buttons.
constexpr Vec2 kMenuNativeBox{760, 200};
constexpr float kSettingNativeY = -170;
// The spin panel's buttons are a little shorter than the kit's, so that on a 9:16 screen the
// native box, both buttons and the banner band all fit under the wheel.
constexpr float kSpinNativeY = 70;
constexpr Vec2 kSpinButtonSize{560, 150};
constexpr float kSpinWithAdBottom = 180;
// Measured from the panel's bottom, this button covers 340 to 490 and the ad button 180 to 330.
// The rim's lowest point is at 820 + 100 - 420 = 500, so moving the wheel, the rim or either
// button uses up a gap of only 10.
constexpr float kSpinFreeBottom = 340;

constexpr Vec2 kCardSize{310, 370};
// Distance between card centres, not the space between cards: 310 wide cards leave 40 between
// them, and the outer edges at 505 from the centre stay inside the 540 half width of the canvas.
constexpr float kCardGap = 350;
// Play ends at 200 + 210 = 410, which leaves 60 below the cards.
constexpr float kCardsBottom = 470;  // above Play
constexpr float kPlayBottom = 200;   // clear of the banner band
constexpr Vec2 kPlaySize{640, 210};
constexpr Vec2 kSideButton{160, 160};
constexpr float kWheelDiameter = 760;
constexpr float kRimDiameter = 840;
constexpr int kBulbs = 16;
// The face is drawn at this size and scaled up to kWheelDiameter on screen; the pixel loop and the
// buffer both grow with its square.
constexpr int kFacePixels = 512;
constexpr Vec2 kWheelCentre{0, 100};

// A square image becomes round when its corner radius is half its side. It ignores the pointer, so
// a decoration laid over a button does not swallow the press. It starts at the parent's centre,
// and callers that need another spot place it again.
Image& circle(GameObject& parent, const char* name, float diameter, Colour colour) {
    GameObject& o = GameObject::create(name, &parent);
    o.addComponent<RectTransform>().place({0.5f, 0.5f}, {diameter, diameter});
    Image& image = o.addComponent<Image>();
    image.colour = colour;
    image.cornerRadius = diameter / 2;
    image.raycastTarget = false;
    return image;
}

// A round red badge with "!" in the top right corner of its parent.
GameObject& badge(GameObject& parent, const char* name, float size = 64) {
    Image& dot = circle(parent, name, size, palette::buttonRed);
    dot.borderWidth = 5;
    dot.borderColour = palette::textOutline;
    // Replaces the centred placement from circle. A quarter of the size sticks out past the corner
    // each way: 16 units for a badge of 64.
    kit::rectOf(dot).place({1, 1}, {size, size}, {size * 0.25f, size * 0.25f});
    Text& mark = kit::label(dot.gameObject(), "Mark", "!", size * 0.7f, {size, size});
    (void)mark;
    return dot.gameObject();
}

// A button whose face carries a drawn icon and a short word under it.
Button& iconButton(GameObject& parent, const char* name, const char* word, const char* sprite,
                   kit::ButtonColour colour, Vec2 size) {
    Button& b = kit::button(parent, name, word, colour, size);
    if (Text* l = kit::labelOf(b)) {
        l->fontSize = 34;
        // The outline follows the font size by a fixed share, so both lines have to change
        // together.
        l->outlineWidth = 34 * kit::kOutlineShare;
        kit::rectOf(*l).place({0.5f, 0}, {size.x - 10, 44}, {0, 8});
    }
    // Relies on kit::button giving its button a child named Face; the other icon lookups in this
    // code depend on the same name.
    GameObject& face = b.transform().find("Face")->gameObject();
    // On a side button of 160 the picture is 99.2 high and starts 8 below the top, so it ends 52.8
    // above the bottom, just over the word's box that reaches up to 52.
    Image& picture = kit::icon(face, "Icon", sprite, {size.x * 0.62f, size.y * 0.62f});
    kit::rectOf(picture).place({0.5f, 1}, {size.x * 0.62f, size.y * 0.62f}, {0, -8});
    return b;
}

// ---- upgrade cards ----

UpgradeButton& upgradeCard(GameObject& parent, const char* name, const char* title, const char* sprite,
                           float x) {
    // The 370 high card is stacked from the top: title 14 to 74, icon 74 to 214, level 214 to 262,
    // then the cost pill from 278 to 354. Making one part taller means moving those below it.
    Button& b = kit::button(parent, name, title, kit::ButtonColour::Blue, kCardSize);
    kit::rectOf(b).place({0.5f, 0}, kCardSize, {x, kCardsBottom});
    GameObject& face = b.transform().find("Face")->gameObject();
    if (Text* l = kit::labelOf(b)) {
        l->fontSize = 46;
        l->outlineWidth = 46 * kit::kOutlineShare;
        kit::rectOf(*l).place({0.5f, 1}, {kCardSize.x - 30, 60}, {0, -14});
    }
    Image& icon = kit::icon(face, "Icon", sprite, {140, 140});
    kit::rectOf(icon).place({0.5f, 1}, {140, 140}, {0, -74});
    Text& level = kit::label(face, "Level", "LEVEL 1", 36, {kCardSize.x - 30, 48});
    level.colour = palette::textGold;
    kit::rectOf(level).place({0.5f, 1}, {kCardSize.x - 30, 48}, {0, -214});
    // The cost row: a dark pill with the coin (or the ad badge) and the amount.
    Image& pill = kit::panel(face, "Cost", {kCardSize.x - 40, 76});
    // The kit's panel look is overridden to leave a plain pill; the corner radius of 38 is half of
    // the height of 76.
    pill.colour = palette::withAlpha(palette::textOutline, 0.45f);
    pill.gradientBottom = Colour(0);
    pill.borderWidth = 0;
    pill.cornerRadius = 38;
    pill.raycastTarget = false;
    kit::rectOf(pill).place({0.5f, 0}, {kCardSize.x - 40, 76}, {0, 16});
    Image& coin = kit::icon(pill.gameObject(), "CoinIcon", "ui/coin.svg", {62, 62});
    kit::rectOf(coin).place({0, 0.5f}, {62, 62}, {10, 0});
    Text& cost = kit::label(pill.gameObject(), "Cost", "200", 44, {kCardSize.x - 130, 64});
    // Anchored to the right end, the amount covers 76 to 256 of the 270 wide pill, and the coin
    // ends at 72, so a longer number has to fit in the 180 wide box.
    kit::rectOf(cost).place({1, 0.5f}, {kCardSize.x - 130, 64}, {-14, 0});

    // Dims the card while the coins fall short; the press still reaches the card.
    Image& dim = kit::panel(b.gameObject(), "disableObject", kCardSize);
    dim.colour = palette::withAlpha(palette::textOutline, 0.55f);
    dim.gradientBottom = Colour(0);
    dim.borderWidth = 0;
    dim.cornerRadius = kit::kButtonRadius;
    dim.raycastTarget = false;
    kit::rectOf(dim).stretch();
    GameObject& notify = badge(b.gameObject(), "notify", 72);

    GameObject& sparks = GameObject::create("fxUpgrade", &b.gameObject());
    sparks.addComponent<RectTransform>().stretch();
    UiParticles& fx = sparks.addComponent<UiParticles>();
    fx.burst.count = 28;
    fx.burst.colours = {palette::textGold, palette::textWhite, palette::buttonBlue};

    // Added once all the parts exist, then given handles to them. The level and the cost are lists
    // because the component takes several texts; this card has one of each.
    auto& card = b.gameObject().addComponent<UpgradeButton>();
    card.upgradeBtn = Handle<Button>(&b);
    card.fxUpgrade = Handle<UiParticles>(&fx);
    card.disableObject = Handle<GameObject>(&dim.gameObject());
    card.notify = Handle<GameObject>(&notify);
    card.coinIcon = Handle<Image>(&coin);
    card.levelTexts = {Handle<Text>(&level)};
    card.coinRequireText = {Handle<Text>(&cost)};
    // Both start hidden. The card keeps handles to them, so it can still reach them while they are
    // inactive.
    notify.setActive(false);
    dim.gameObject().setActive(false);
    return card;
}

// ---- settings ----

constexpr Vec2 kSwitchWordBox{286, 90};

// The whole row is the button, with its own image as the pressable area. Only the button is
// returned and no handle to the switch picture is kept, so the picture is known by its place among
// the children: icon, label, picture. A new child has to go after these three.
Button& switchRow(GameObject& panel, const char* name, const char* word, const char* sprite, float y) {
    GameObject& row = GameObject::create(name, &panel);
    row.addComponent<RectTransform>().place({0.5f, 0.5f}, {700, 150}, {0, y});
    Image& hit = row.addComponent<Image>();
    hit.colour = palette::withAlpha(palette::panelBottom, 0.6f);
    hit.cornerRadius = 40;
    Button& b = row.addComponent<Button>();
    Image& icon = kit::icon(row, "Icon", sprite, {110, 110});
    kit::rectOf(icon).place({0, 0.5f}, {110, 110}, {24, 0});
    // The word's box ends well short of the switch, so that a long word shrinks clear of it.
    Text& label = darkText(row, "Label", word, 56, kSwitchWordBox);
    label.align = TextAlign::Left;
    // The icon ends at 134, the word runs from 150 to 436, and the switch begins at 476 in the 700
    // wide row.
    kit::rectOf(label).place({0, 0.5f}, kSwitchWordBox, {150, 0});
    // The third child: the switch picture.
    Image& picture = kit::icon(row, "Picture", "ui/switch-on.svg", {200, 100});
    kit::rectOf(picture).place({1, 0.5f}, {200, 100}, {-24, 0});
    return b;
}

SettingCtrl& buildSettings(GameObject& menu) {
    GameObject& root = stretched(menu, "SettingPanel");
    // Hiding it before SettingCtrl is added also means that the handles set at the end of this
    // function are in place by the time that step runs.
    root.setActive(false);  // its creation step runs when it first opens
    kit::backdrop(root);
    Image& panel = kit::panel(root, "Panel", {880, 1000});
    kit::rectOf(panel).place({0.5f, 0.5f}, {880, 1000}, {0, 40});
    Image& header = kit::panel(panel.gameObject(), "Header", {620, 130});
    header.colour = palette::panelHeader;
    header.gradientBottom = Colour(0);
    // Raised by 50, so the 130 high header straddles the panel's top edge, with 80 of it inside.
    kit::rectOf(header).place({0.5f, 1}, {620, 130}, {0, 50});
    kit::title(header.gameObject(), "Title", "SETTINGS", {560, 110});
    // Rows are placed by their centres: this one covers 125 to 275 above the panel's centre and
    // the next -55 to 95, leaving 30 between them.
    Button& music = switchRow(panel.gameObject(), "audioButton", "MUSIC", "ui/music.svg", 200);
    Button& vibration = switchRow(panel.gameObject(), "vibrationButton", "VIBRATION", "ui/vibrate.svg", 20);
    Button& rate =
        kit::button(panel.gameObject(), "rattingButton", "RATE US", kit::ButtonColour::Green, {520, 160});
    // Covers 180 to 340 from the bottom, which leaves 105 below the vibration row.
    kit::rectOf(rate).place({0.5f, 0}, {520, 160}, {0, 180});
    Image& star = kit::icon(rate.transform().find("Face")->gameObject(), "Star", "ui/star.svg", {90, 90});
    kit::rectOf(star).place({0, 0.5f}, {90, 90}, {26, 0});
    Button& close = kit::closeButton(panel.gameObject(), "closeButton");
    kit::rectOf(close).place({1, 1}, kit::kCloseButtonSize, {24, 24});
    GameObject& native = GameObject::create("HolderNative", &panel.gameObject());
    // The holder has a width but no height, and serves as the point from which the box is offset.
    native.addComponent<RectTransform>().place({0.5f, 0}, {760, 0}, {0, 40});
    // The box itself lies just below the panel, clear of its buttons.
    nativeAdHolder(native, E_PlacementNative::nt_setting, kMenuNativeBox, NativeBoxShape::Wide,
                   {0, kSettingNativeY});
    auto& settings = root.addComponent<SettingCtrl>();
    // SettingCtrl learns of its parts only through these handles; a button built above but not
    // listed here would do nothing on its behalf.
    settings.audioButton = Handle<Button>(&music);
    settings.vibrationButton = Handle<Button>(&vibration);
    settings.rattingButton = Handle<Button>(&rate);
    settings.closeButton = Handle<Button>(&close);
    settings.HolderNative = Handle<GameObject>(&native);
    return settings;
}

// ---- offline earnings ----

OfflineEarning& buildOffline(GameObject& menu) {
    // Measured from the centre of the 1100 high popup, the note ends at 300, the coins cover 25 to
    // 255, the amount -140 to -20, and the double claim button -340 to -180, with the plain claim
    // below it.
    GameObject& root = stretched(menu, "OfflineEarning");
    kit::backdrop(root);
    Image& panel = kit::panel(root, "popup", {880, 1100});
    kit::rectOf(panel).place({0.5f, 0.5f}, {880, 1100}, {0, 40});
    Image& header = kit::panel(panel.gameObject(), "Header", {660, 130});
    header.colour = palette::panelHeader;
    header.gradientBottom = Colour(0);
    kit::rectOf(header).place({0.5f, 1}, {660, 130}, {0, 50});
    kit::title(header.gameObject(), "Title", "WELCOME BACK!", {600, 110});
    Text& note =
        darkText(panel.gameObject(), "Note", "Your crowd earned coins\nwhile you were away", 44, {760, 130});
    kit::rectOf(note).place({0.5f, 1}, {760, 130}, {0, -120});
    // Created before the coins so that it lies behind them, and wider than them so that it shows
    // around the picture.
    Image& glow = circle(panel.gameObject(), "Glow", 300, palette::withAlpha(palette::textGold, 0.35f));
    kit::rectOf(glow).place({0.5f, 0.5f}, {300, 300}, {0, 130});
    Image& coins = kit::icon(panel.gameObject(), "Coins", "ui/coins-chest.svg", {230, 230});
    kit::rectOf(coins).place({0.5f, 0.5f}, {230, 230}, {0, 140});
    Text& amount = kit::label(panel.gameObject(), "txtCoin", "0", 100, {600, 120});
    amount.colour = palette::textGold;
    kit::rectOf(amount).place({0.5f, 0.5f}, {600, 120}, {0, -80});
    Button& twice =
        kit::button(panel.gameObject(), "claimDoubleBtn", "CLAIM X2", kit::ButtonColour::Green, {560, 160});
    kit::rectOf(twice).place({0.5f, 0}, {560, 160}, {0, 210});
    // The label is narrowed and moved right to make room for the ad badge: it covers 130 to 510 of
    // the 560 wide button, and the badge ends at 120.
    if (Text* l = kit::labelOf(twice)) kit::rectOf(*l).place({0.5f, 0.5f}, {380, 100}, {40, 0});
    Image& ad = kit::icon(twice.transform().find("Face")->gameObject(), "Ad", "ui/ad.svg", {96, 96});
    kit::rectOf(ad).place({0, 0.5f}, {96, 96}, {24, 0});
    Button& plain = kit::button(panel.gameObject(), "claimBtn", "CLAIM", kit::ButtonColour::Blue, {400, 130});
    kit::rectOf(plain).place({0.5f, 0}, {400, 130}, {0, 50});
    auto& offline = root.addComponent<OfflineEarning>();
    offline.claimBtn = Handle<Button>(&plain);
    offline.claimDoubleBtn = Handle<Button>(&twice);
    offline.txtCoin = Handle<Text>(&amount);
    offline.popup = Handle<GameObject>(&panel.gameObject());
    // Here the object is hidden after its component was added, the reverse of the settings panel.
    // Swapping the order changes when the component's creation step runs.
    root.setActive(false);
    return offline;
}

// ---- the lucky wheel ----

// The wheel's face, drawn in code so that its slots match the table: bright alternating
// slots, a light band near the rim and a soft edge.
std::shared_ptr<Sprite> wheelFace(int slots) {
    static const Colour kSlotColours[] = {palette::hex(0xFF6B6B), palette::hex(0xFFD93D),
                                          palette::hex(0x4D96FF), palette::hex(0x6BCB77),
                                          palette::hex(0xC77DFF), palette::hex(0xFF9F43)};
    // An empty table still yields one slot, which keeps the divisions below from dividing by zero.
    const int n = std::max(1, slots);
    // The division is between integers, so a slot is a whole number of degrees: 8 slots give 45.
    const float slot = float(360 / n);
    // Starts fully transparent, so the pixels outside the circle can simply be skipped.
    std::vector<uint8_t> rgba(size_t(kFacePixels) * kFacePixels * 4, 0);
    const float half = kFacePixels * 0.5f;
    for (int y = 0; y < kFacePixels; ++y)
        for (int x = 0; x < kFacePixels; ++x) {
            // Samples pixel centres, which makes the disc symmetric: columns 0 and 511 come out at
            // -255.5 and 255.5.
            const float dx = float(x) + 0.5f - half, dy = float(y) + 0.5f - half;
            // Scaled so that the rim is at 1 whatever the texture size; the shading limits below
            // are fractions of the radius.
            const float r = std::sqrt(dx * dx + dy * dy) / half;
            if (r > 1) continue;
            // The swapped arguments and the negated dy turn the usual angle into a compass
            // bearing, as rows grow downwards: straight up gives 0 and straight right gives 90.
            float angle = std::atan2(dx, -dy) * 180.0f / kPi;  // clockwise from the top
            // The left half comes out negative, so -90 becomes 270.
            if (angle < 0) angle += 360;
            // Half a slot is added so that slot 0 straddles the top instead of starting there.
            // With 8 slots, 340 degrees becomes 362.5 / 45, which floors to 8, and the remainder
            // brings it back to slot 0; 30 degrees gives slot 1.
            const int sector = int(std::floor((angle + slot * 0.5f) / slot)) % n;
            // Six colours repeat in turn, so slot 6 takes the first again.
            Colour c = kSlotColours[size_t(sector) % std::size(kSlotColours)];
            if (n % 2 == 1 && sector == n - 1 && n > 1) c = kSlotColours[5];
            float shade = 1.0f - 0.18f * r * r;        // a little darker towards the rim
            if (r > 0.9f && r < 0.95f) shade = 1.15f;  // a light band inside the rim
            // The distance to the rim in pixels, cut to the range 0 to 1, so only the outermost
            // pixel fades. Half a pixel inside the rim gives an alpha of 127.
            const float edge = std::clamp((1 - r) * half, 0.0f, 1.0f);
            uint8_t* p = &rgba[(size_t(y) * kFacePixels + size_t(x)) * 4];
            // The clamp matters in the light band, where a full channel becomes 1.15; times 255
            // that would be 293, which does not fit a byte.
            for (int k = 0; k < 3; ++k) p[k] = uint8_t(std::clamp(c[k] * shade, 0.0f, 1.0f) * 255);
            p[3] = uint8_t(edge * 255);
        }
    // The pixels are moved into the texture, so rgba must not be used afterwards.
    return Sprite::whole(std::make_shared<Texture2D>(kFacePixels, kFacePixels, std::move(rgba)),
                         {0.5f, 0.5f});
}

// Builds the wheel panel under a root that carries LuckySpin, with everything visible inside a
// separate holder. The button that opens the panel has to exist already, because the notify badge
// is attached to it.
LuckySpin& buildSpin(GameObject& menu, Button& openButton) {
    GameObject& root = stretched(menu, "LuckySpin");
    auto& spin = root.addComponent<LuckySpin>();
    // Has to come before the face is drawn: its size decides how many slots are painted, which
    // keeps the picture and the table in step.
    spin.wheelPieces = wheelPieces();
    GameObject& holder = stretched(root, "holder");
    // Opaque: the menu's level title and Play button would show through the wheel's title
    // and its buttons.
    kit::backdrop(holder).colour = palette::withAlpha(palette::textOutline, 1.0f);
    Image& panel = kit::panel(holder, "Panel", {1000, 1640});
    kit::rectOf(panel).place({0.5f, 0.5f}, {1000, 1640}, {0, 0});
    // Fully transparent: the panel is only the 1000 by 1640 frame that the title, wheel and
    // buttons are placed against.
    panel.colour = palette::withAlpha(palette::panelHeader, 0.0f);
    panel.gradientBottom = Colour(0);
    panel.borderWidth = 0;
    Text& title = kit::label(panel.gameObject(), "Title", "LUCKY SPIN", 104, {760, 150});
    title.colour = palette::textGold;
    kit::rectOf(title).place({0.5f, 1}, {900, 160}, {0, -10});

    // The rim and its bulbs stand still; the wheel turns inside them.
    GameObject& wheelArea = GameObject::create("Wheel", &panel.gameObject());
    wheelArea.addComponent<RectTransform>().place({0.5f, 0.5f}, {kRimDiameter, kRimDiameter}, kWheelCentre);
    Image& rim = circle(wheelArea, "Rim", kRimDiameter, palette::hex(0x7A2E8E));
    rim.gradientBottom = palette::hex(0x4A1466);
    rim.borderWidth = 10;
    rim.borderColour = palette::textGold;
    // Created after the rim, to lie on top of it, and before the bulbs, hub and pointer, which are
    // its siblings and so do not turn with it.
    GameObject& wheel = GameObject::create("wheelCircle", &wheelArea);
    wheel.addComponent<RectTransform>().place({0.5f, 0.5f}, {kWheelDiameter, kWheelDiameter});
    Image& face = wheel.addComponent<Image>();
    face.setSprite(wheelFace(int(spin.wheelPieces.size())));
    face.raycastTarget = false;
    // Children of the wheel, so the dividing lines and the prizes turn together with the painted
    // face.
    GameObject& lines = stretched(wheel, "lineHolder");
    GameObject& slots = stretched(wheel, "pieceHolder");
    std::vector<Handle<Image>> bulbs;
    for (int i = 0; i < kBulbs; ++i) {
        Image& bulb = circle(wheelArea, "Bulb", 34, palette::textGold);
        bulb.borderWidth = 4;
        bulb.borderColour = palette::textOutline;
        // Sine for x and cosine for y start the ring at the top and run clockwise: bulb 0 is at
        // the top, bulb 4 at the right.
        float a = float(i) / kBulbs * 2 * kPi;
        // A quarter of the two diameters added is the mean of the two radii, here 400. A bulb of
        // 34 then covers 383 to 417, inside the ring between the wheel at 380 and the rim at 420.
        float radius = (kRimDiameter + kWheelDiameter) * 0.25f;
        kit::rectOf(bulb).place({0.5f, 0.5f}, {34, 34}, {std::sin(a) * radius, std::cos(a) * radius});
        bulbs.emplace_back(&bulb);
    }
    Image& hub = circle(wheelArea, "Hub", 150, palette::textGold);
    hub.gradientBottom = palette::hex(0xE89A12);
    hub.borderWidth = 8;
    hub.borderColour = palette::textOutline;
    Image& hubStar = kit::icon(hub.gameObject(), "Star", "ui/star.svg", {96, 96});
    (void)hubStar;
    Image& pointer = kit::icon(wheelArea, "Pointer", "ui/wheel_pointer.svg", {120, 150});
    // Raised 60 above the rim's top, the 150 high pointer ends 330 from the centre, so it reaches
    // 50 into the wheel.
    kit::rectOf(pointer).place({0.5f, 1}, {120, 150}, {0, 60});
    auto& lights = wheelArea.addComponent<WheelLights>();
    // The bulbs are handed over in clockwise order from the top, so neighbours in the list are
    // neighbours on the rim.
    lights.bulbs = bulbs;
    lights.wheel = Handle<LuckySpin>(&spin);

    Button& free =
        kit::button(panel.gameObject(), "spinFree", "SPIN", kit::ButtonColour::Green, kSpinButtonSize);
    kit::rectOf(free).place({0.5f, 0}, kSpinButtonSize, {0, kSpinFreeBottom});
    Button& withAd =
        kit::button(panel.gameObject(), "spinWithAD", "SPIN", kit::ButtonColour::Orange, kSpinButtonSize);
    kit::rectOf(withAd).place({0.5f, 0}, kSpinButtonSize, {0, kSpinWithAdBottom});
    // The label's box starts at 130, exactly where the ad badge ends; a larger badge would run
    // under the word.
    if (Text* l = kit::labelOf(withAd)) kit::rectOf(*l).place({0.5f, 0.5f}, {380, 100}, {40, 0});
    Image& ad = kit::icon(withAd.transform().find("Face")->gameObject(), "Ad", "ui/ad.svg", {100, 100});
    kit::rectOf(ad).place({0, 0.5f}, {100, 100}, {30, 0});
    Button& close = kit::closeButton(panel.gameObject(), "spinClose");
    // Starts 190 below the panel's top, under the title, whose box ends at 170.
    kit::rectOf(close).place({1, 1}, kit::kCloseButtonSize, {-30, -190});

    // The unit prize's card, and where it flies.
    Image& card = kit::panel(panel.gameObject(), "reward", {300, 360});
    kit::rectOf(card).place({0.5f, 0.5f}, {300, 360}, kWheelCentre);
    Image& cardPicture = kit::icon(card.gameObject(), "Picture", "ui/unit-melee.svg", {220, 220});
    kit::rectOf(cardPicture).place({0.5f, 1}, {220, 220}, {0, -30});
    Text& cardCount = kit::label(card.gameObject(), "Count", "X1", 80, {260, 100});
    kit::rectOf(cardCount).place({0.5f, 0}, {260, 100}, {0, 20});
    // Where a unit prize goes: the board's reserve, placed from there at the next board.
    Text& cardWhere = kit::label(card.gameObject(), "Where", "TO THE RESERVE", 44, {420, 70});
    // As high as its offset is low, so the line sits directly under the card, and it is wider than
    // the card.
    kit::rectOf(cardWhere).place({0.5f, 0}, {420, 70}, {0, -70});
    card.gameObject().setActive(false);
    // Used for its position only; it draws nothing. The panel leaves 140 below it on a 1920 high
    // canvas, so a point 200 below the panel is just off the screen.
    GameObject& target = GameObject::create("coinPos", &panel.gameObject());
    target.addComponent<RectTransform>().place({0.5f, 0}, {10, 10}, {0, -200});

    spin.wheelCircle = Handle<GameObject>(&wheel);
    spin.pieceHolder = Handle<GameObject>(&slots);
    spin.lineHolder = Handle<GameObject>(&lines);
    spin.spinFree = Handle<Button>(&free);
    spin.spinWithAD = Handle<Button>(&withAd);
    spin.close = Handle<Button>(&close);
    // The free button's own label doubles as the time text, so whatever is written there replaces
    // the word SPIN.
    spin.timeText = Handle<Text>(kit::labelOf(free));
    spin.holder = Handle<GameObject>(&holder);
    // The badge hangs on the menu's button, outside the holder, and so remains visible while the
    // panel is hidden.
    spin.notify = Handle<GameObject>(&badge(openButton.gameObject(), "notify", 64));
    spin.reward = Handle<GameObject>(&card.gameObject());
    spin.coinPos = Handle<GameObject>(&target);
    GameObject& native = GameObject::create("HolderNative", &panel.gameObject());
    native.addComponent<RectTransform>().place({0.5f, 0}, {760, 0}, {0, 0});
    nativeAdHolder(native, E_PlacementNative::nt_luckyspin, kMenuNativeBox, NativeBoxShape::Wide,
                   {0, kSpinNativeY});
    spin.HolderNative = Handle<GameObject>(&native);
    // Only the holder is hidden. The root with LuckySpin stays active, so the component is not
    // switched off along with its panel.
    holder.setActive(false);
    return spin;
}

// Both templates fill the wheel's whole area and put their content straight above the centre.
// Turning the root of a copy about its middle therefore carries the content to its slot, with no
// position to work out.
void registerWheelTemplates(Engine& engine) {
    engine.registerTemplate("UI/WheelPiece", [](GameObject& root) {
        root.addComponent<RectTransform>().stretch();
        auto& piece = root.addComponent<Piece>();
        Image& icon = kit::icon(root, "Icon", "ui/coin.svg", {124, 124});
        // The icon covers 134 to 258 from the centre and the amount 278 to 342. The face's light
        // band begins at 0.9 of the 380 radius, which is 342, so the text stops just short of it.
        kit::rectOf(icon).place({0.5f, 0.5f}, {124, 124}, {0, 196});
        Text& amount = kit::label(root, "Amount", "+0", 46, {150, 64});
        kit::rectOf(amount).place({0.5f, 0.5f}, {150, 64}, {0, 310});
        Text& level = kit::label(icon.gameObject(), "Level", "Lv2", 34, {90, 44});
        level.colour = palette::textGold;
        kit::rectOf(level).place({1, 0}, {90, 44}, {16, -6});
        piece.icon = Handle<Image>(&icon);
        piece.text = Handle<Text>(&amount);
        piece.levelText = Handle<Text>(&level);
    });
    engine.registerTemplate("UI/WheelLine", [](GameObject& root) {
        root.addComponent<RectTransform>().stretch();
        GameObject& line = GameObject::create("Line", &root);
        // The bar is 300 long and centred at 230, so it runs from 80, just outside the hub's
        // radius of 75, to the wheel's edge at 380. It is a child because the root has to keep its
        // middle on the wheel's centre.
        line.addComponent<RectTransform>().place({0.5f, 0.5f}, {10, kWheelDiameter * 0.5f - 80},
                                                 {0, (kWheelDiameter * 0.5f + 80) * 0.5f});
        Image& image = line.addComponent<Image>();
        image.colour = palette::withAlpha(palette::textWhite, 0.85f);
        image.cornerRadius = 5;
        image.raycastTarget = false;
    });
}

}  // namespace

// Builds the buttons first and the covering panels last, then returns the component that holds
// handles to all of them. Later siblings lie over earlier ones, so a new button belongs before the
// panels or it would show on top of them.
MainMenu& buildMainMenu(GameObject& uiRoot) {
    GameObject& s = GameObject::create("MainMenu", &uiRoot);
    s.addComponent<RectTransform>().stretch();
    Text& level = kit::label(s, "levelText", "Level 1", 120, {900, 160});
    kit::rectOf(level).place({0.5f, 1}, {900, 160}, {0, -190});

    Button& play = kit::button(s, "startButton", "PLAY", kit::ButtonColour::Green, kPlaySize);
    kit::rectOf(play).place({0.5f, 0}, kPlaySize, {0, kPlayBottom});
    if (Text* l = kit::labelOf(play)) {
        l->fontSize = 110;
        l->outlineWidth = 110 * kit::kOutlineShare;
    }
    // Play acts as the pointer goes down: a clear area over the button takes the press.
    GameObject& area = GameObject::create("PressArea", &play.gameObject());
    area.addComponent<RectTransform>().stretch();
    // The image is invisible but has to stay, as it is what the pointer hits; its raycastTarget is
    // left as it comes.
    area.addComponent<Image>().colour = {1, 1, 1, 0};
    auto& menu = s.addComponent<MainMenu>();
    // The start handle points to the trigger on this area and not to the Button below, which gives
    // the look.
    menu.startButton = Handle<PressTrigger>(&area.addComponent<PressTrigger>());
    menu.levelText = Handle<Text>(&level);

    menu.upgradePowerButton =
        Handle<UpgradeButton>(&upgradeCard(s, "upgradePowerButton", "POWER", "ui/power.svg", -kCardGap));
    menu.upgradeCoinButton =
        Handle<UpgradeButton>(&upgradeCard(s, "upgradeCoinButton", "INCOME", "ui/income.svg", 0));
    menu.upgradeHealthButton =
        Handle<UpgradeButton>(&upgradeCard(s, "upgradeHealthButton", "HEALTH", "ui/health.svg", kCardGap));

    Button& spinButton = iconButton(s, "openLuckySpinBtn", "SPIN", "ui/wheel-icon.svg",
                                    kit::ButtonColour::Orange, kSideButton);
    // The left column, measured from the top: this button 190 to 350, the promo slot 380 to 540,
    // the debug corner 590 to 930.
    kit::rectOf(spinButton).place({0, 1}, kSideButton, {40, -190});
    Button& settings = iconButton(s, "settingButton", "", "ui/gear.svg", kit::ButtonColour::Grey, {140, 140});
    kit::rectOf(settings).place({1, 1}, {140, 140}, {-40, -190});
    Button& noAds =
        iconButton(s, "removeAdsBtn", "NO ADS", "ui/noads.svg", kit::ButtonColour::Red, kSideButton);
    // The right column, measured from the top: settings 190 to 330, this button 360 to 520,
    // restore 540 to 640.
    kit::rectOf(noAds).place({1, 1}, kSideButton, {-40, -360});
    Button& restore = kit::button(s, "restoreBtn", "RESTORE", kit::ButtonColour::Grey, {220, 100});
    kit::rectOf(restore).place({1, 1}, {220, 100}, {-40, -540});
    Button& addCoin = kit::button(s, "addCoinBtn", "+", kit::ButtonColour::Green, {76, 76});
    if (Text* l = kit::labelOf(addCoin)) {
        l->fontSize = 64;
        l->outlineWidth = 64 * kit::kOutlineShare;
        kit::rectOf(*l).stretch();
    }
    kit::rectOf(addCoin).place({1, 1}, {76, 76}, {-384, -72});
    GameObject& promo = GameObject::create("PromoSlot", &s);
    promo.addComponent<RectTransform>().place({0, 1}, kSideButton, {40, -380});
    // The rotating promo button hangs from the slot's top, scaled to its width (tests that
    // build only the game scene go without it).
    if (Engine::current().hasTemplate(kPromoButtonResource))
        if (GameObject* button = Engine::current().instantiate(kPromoButtonResource, &promo))
            if (auto* rect = button->getComponent<RectTransform>()) {
                // Keeps the size the template came with; the fit below is reached by scaling, so
                // the button's inner layout is untouched.
                rect->place({0.5f, 1}, rect->sizeDelta, {0, 0});
                // A button 320 wide gets 160 / 320 = 0.5. The same factor is used for the height,
                // which keeps the proportions but does not limit the height to the slot's.
                const float fit = kSideButton.x / rect->sizeDelta.x;
                button->transform().setLocalScale({fit, fit, 1});
            }

    GameObject& corner = GameObject::create("DebugCorner", &s);
    corner.addComponent<RectTransform>().place({0, 1}, {440, 340}, {40, -590});
    corner.addComponent<DebugCorner>();

    menu.settingButton = Handle<Button>(&settings);
    menu.openLuckySpinBtn = Handle<Button>(&spinButton);
    menu.removeAdsBtn = Handle<Button>(&noAds);
    menu.restoreBtn = Handle<Button>(&restore);
    menu.addCoinBtn = Handle<Button>(&addCoin);
    menu.promoSlot = Handle<GameObject>(&promo);
    menu.settingPanel = Handle<SettingCtrl>(&buildSettings(s));
    menu.offlineEarning = Handle<OfflineEarning>(&buildOffline(s));
    // Takes the spin button made above, since its notify badge is attached there.
    menu.luckySpin = Handle<LuckySpin>(&buildSpin(s, spinButton));
    return menu;
}

// The menu itself is built directly by buildMainMenu; only the wheel's repeated parts are
// templates. They need to be registered before a piece or a line is instantiated by name.
void registerMenuTemplates(Engine& engine) {
    registerWheelTemplates(engine);
}

}  // namespace muster::content
