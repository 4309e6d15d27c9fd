// Templates of the start-up gates: the language gate and the age gate. Both hide the game in the
// splash's colours, keep their bottom band free for a native ad box, and close through the X or
// their own Done or Confirm.
#include <algorithm>

#include "app/gates/ChooseAgeCtr.h"
#include "app/gates/ChooseLanguageCtr.h"
#include "app/gates/GateChooser.h"
#include "app/gates/LanguageList.h"
#include "app/gates/Languages.h"
#include "app/gates/WrapperChoiseAge.h"
#include "app/gates/WrapperChoiseLang.h"
#include "content/Content.h"
#include "content/NativeAdKit.h"
#include "content/ShellPopupKit.h"
#include "foundation/FlagManager.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Kit.h"
#include "platform/ui/RectTransform.h"

namespace muster::content {

namespace {
using namespace engine;
using shellkit::at;

// The age picker's limits: every age a player may give, the start age among them.
constexpr int kMinAge = 4;
constexpr int kMaxAge = 99;
static_assert(ChooseAgeCtr::limitsHold(kMinAge, kMaxAge), "the age limits must hold the start age");

// ---- the language gate ----
constexpr Vec2 kLanguagePanel{980, 1440};
// Lifts the panel off the ad band. Half of 1440 is 720, so the lower edge is at 150 - 720 = -570
// from the centre; on an unscaled canvas 1900 units tall that is 380 above the bottom, exactly the
// band's height.
constexpr float kLanguagePanelY = 150;
constexpr Vec2 kTileSize{440, 140};
constexpr float kTileColumnX = 230;
constexpr float kFirstRowY = 390;
// Tiles 140 tall leave 18 between rows. The sixth row is centred at 390 - 5 * 158 = -400 and ends
// at -470; a seventh would reach -628 and cover Done at -625, so the layout has room for twelve
// languages.
constexpr float kRowStep = 158;
constexpr Vec2 kFlagSize{100, 75};
constexpr float kFlagX = -145;
constexpr Vec2 kTileLabelSize{290, 90};
constexpr float kTileLabelX = 55;
// The kit's body size; long names take a smaller size of their own rather than a fit search,
// as every new size of type costs its first show a font face.
constexpr float kTileFontSize = engine::kit::kBodyFontSize;
constexpr float kLongNameFontSize = 32;
constexpr size_t kLongName = 12;
constexpr Vec2 kTickSize{64, 64};
constexpr Vec2 kTickAt{200, 48};
constexpr float kBadgeSize = 220;
constexpr Vec2 kTitleSize{860, 120};
constexpr float kTitleY = 540;
// 75 in from the panel's right and top edges: 490 - 415 and 720 - 645. The age gate's X keeps the
// same inset.
constexpr Vec2 kCloseAt{415, 645};
constexpr float kDoneY = -625;
// Left free at the bottom of the screen for the native ad box of the gates.
constexpr float kNativeBandHeight = 380;
constexpr Vec2 kNativeBoxSize{1000, 340};

// Letters, not bytes: a Cyrillic name is twice as long in UTF-8.
size_t codePoints(std::string_view text) {
    // In UTF-8 each byte after the first of a character has the form 10xxxxxx; leaving those out
    // counts one per character. A seven-letter Cyrillic name of 14 bytes gives 7. A combining mark
    // counts as one more.
    return size_t(
        std::count_if(text.begin(), text.end(), [](char c) { return (uint8_t(c) & 0xC0) != 0x80; }));
}

// The anchors span the bottom edge, so the zero in sizeDelta means the parent's full width, and
// the pivot makes the height grow upwards. The band hangs on the root, so scaling the frame leaves
// it alone. Call this after popupFrame, as the frame has to be the root's first child.
void nativeBand(GameObject& root) {
    GameObject& band = GameObject::create("NativeAdBand", &root);
    RectTransform& rect = band.addComponent<RectTransform>();
    rect.anchorMin = Vec2(0, 0);
    rect.anchorMax = Vec2(1, 0);
    rect.pivot = Vec2(0.5f, 0);
    rect.sizeDelta = Vec2(0, kNativeBandHeight);
    rect.setAnchoredPosition(Vec2(0));
    nativeAdHolder(band, E_PlacementNative::nt_chose_langage, kNativeBoxSize, NativeBoxShape::Tall);
}

void buildLanguageGate(GameObject& root) {
    auto [frame, panel] = shellkit::popupFrame(root, kLanguagePanel, kLanguagePanelY, true);
    GameObject& p = panel.gameObject();
    shellkit::badge(panel, shellkit::iconPath("globe"), kBadgeSize);
    Text& title =
        shellkit::localised(kit::title(p, "Title", "Choose a language", kTitleSize), "choose_language");
    at(title, Vec2(0, kTitleY));
    Button& close = kit::closeButton(p, "Close");
    at(close, kCloseAt);

    // The loop below fills both components side by side: each language adds one entry to sprites
    // and one to tiles, so an index means the same language in both. Leaving a language out of one
    // list would shift the rest.
    ChooseLanguageCtr& ctr = root.addComponent<ChooseLanguageCtr>();
    LanguageList& list = root.addComponent<LanguageList>();
    int index = 0;
    for (const LanguageChoice& language : gateLanguages()) {
        const std::string code(language.code);
        Button& tile =
            kit::button(p, "Lang_" + code, std::string(language.name), kit::ButtonColour::Blue, kTileSize);
        const float x = index % 2 == 0 ? -kTileColumnX : kTileColumnX;
        // The integer division comes before the cast, so both tiles of a pair share a row. Index 3
        // goes to the right column, in row 1, at y = 390 - 158 = 232.
        at(tile, Vec2(x, kFirstRowY - kRowStep * float(index / 2)));
        Transform* face = tile.transform().find("Face");
        GameObject& faceObject = face ? face->gameObject() : tile.gameObject();
        const std::string flag = FlagManager::Instance().getFlagSprite(std::string(language.flag), "us");
        // An empty flag path is replaced by the US flag, so that each tile has a picture to ask
        // for and sprites gets its entry.
        Image& flagImage =
            shellkit::icon(faceObject, "Flag", flag.empty() ? "Flags/us.svg" : flag, kFlagSize);
        at(flagImage, Vec2(kFlagX, 0));
        ctr.sprites.push_back(flagImage.sprite());
        if (Text* label = kit::labelOf(tile)) {
            label->fontSize = codePoints(language.name) > kLongName ? kLongNameFontSize : kTileFontSize;
            // The outline is a share of the type size, so it has to be set after the size: a name
            // of 13 letters drops to 32, one of 12 keeps the body size.
            label->outlineWidth = label->fontSize * kit::kOutlineShare;
            RectTransform& rect = kit::rectOf(*label);
            rect.place(Vec2(0.5f), kTileLabelSize, Vec2(kTileLabelX, 0));
        }
        Image& tick = shellkit::icon(tile.gameObject(), "Tick", shellkit::iconPath("tick"), kTickSize);
        at(tick, kTickAt);
        tick.gameObject().setActive(false);
        list.tiles.push_back({code, Handle<Button>(&tile)});
        ++index;
    }
    Button& done = kit::button(p, "Done", "Done", kit::ButtonColour::Green);
    at(done, Vec2(0, kDoneY));
    ctr.DoneBtn = Handle<Button>(&done);

    WrapperChoiseLang& wrapper = root.addComponent<WrapperChoiseLang>();
    wrapper.btClose = Handle<Button>(&close);
    Handle<WrapperChoiseLang> gate(&wrapper);
    // The listener holds a handle, not a reference, so a click that finds the wrapper gone does
    // nothing.
    done.onClick.addListener([gate] {
        if (WrapperChoiseLang* w = gate.get()) w->onClose();
    });
    nativeBand(root);
}

// ---- the age gate ----
constexpr Vec2 kAgePanel{940, 1060};
constexpr float kAgePanelY = 240;
constexpr float kAgeTitleY = 330;
constexpr Vec2 kAgeTitleSize{820, 120};
constexpr Vec2 kHintSize{820, 80};
constexpr float kHintY = 230;
constexpr Vec2 kNumberSize{420, 260};
constexpr float kNumberFontSize = 200;
constexpr float kNumberY = 20;
constexpr Vec2 kArrowSize{170, 170};
constexpr float kArrowIconSize = 90;
// An arrow 170 wide covers 235 to 405 on its side, which leaves 25 to the number's box (half of
// 420 is 210) and 65 to the panel's edge at 470.
constexpr float kArrowX = 320;
constexpr float kConfirmY = -360;
constexpr Vec2 kAgeCloseAt{395, 455};

void buildAgeGate(GameObject& root) {
    auto [frame, panel] = shellkit::popupFrame(root, kAgePanel, kAgePanelY, true);
    GameObject& p = panel.gameObject();
    shellkit::badge(panel, shellkit::iconPath("cake"), kBadgeSize);
    Text& title =
        shellkit::localised(kit::title(p, "Title", "How old are you?", kAgeTitleSize), "choose_age");
    at(title, Vec2(0, kAgeTitleY));
    Text& hint = shellkit::localised(
        kit::label(p, "Hint", "Pick your age with the arrows", kit::kSmallFontSize, kHintSize),
        "choose_age_hint");
    hint.colour = palette::panelBorder;
    hint.outlineWidth = 0;
    at(hint, Vec2(0, kHintY));
    Button& close = kit::closeButton(p, "Close");
    at(close, kAgeCloseAt);

    // The dashes stand until an age is written into this label, which the picker below holds as
    // Agetxt.
    Text& number = kit::label(p, "Age", "---", kNumberFontSize, kNumberSize);
    number.colour = palette::textGold;
    at(number, Vec2(0, kNumberY));
    Button& left =
        shellkit::iconButton(p, "Left", shellkit::iconPath("arrow_left"), kArrowSize, kArrowIconSize);
    at(left, Vec2(-kArrowX, kNumberY));
    Button& right =
        shellkit::iconButton(p, "Right", shellkit::iconPath("arrow_right"), kArrowSize, kArrowIconSize);
    at(right, Vec2(kArrowX, kNumberY));
    Button& confirm = kit::button(p, "Confirm", "Confirm", kit::ButtonColour::Green);
    at(confirm, Vec2(0, kConfirmY));

    ChooseAgeCtr& picker = root.addComponent<ChooseAgeCtr>();
    picker.Agetxt = Handle<Text>(&number);
    picker.ConfirmBtn = Handle<Button>(&confirm);
    picker.LeftBtn = Handle<Button>(&left);
    picker.RightBtn = Handle<Button>(&right);
    // The picker gets the same constants that the static_assert checks, so limits that leave out
    // the start age fail to compile. Plain numbers here would escape that check.
    picker.minValue = kMinAge;
    picker.maxValue = kMaxAge;

    WrapperChoiseAge& wrapper = root.addComponent<WrapperChoiseAge>();
    wrapper.btClose = Handle<Button>(&close);
    wrapper.TimeAutoClose = -1;
    Handle<WrapperChoiseAge> gate(&wrapper);
    confirm.onClick.addListener([gate] {
        if (WrapperChoiseAge* w = gate.get()) w->onClose();
    });
    nativeBand(root);
}
}  // namespace

void registerGateTemplates(engine::Engine& engine) {
    engine.registerTemplate(GateChooser::kLanguageGate, buildLanguageGate);
    engine.registerTemplate(GateChooser::kAgeGate, buildAgeGate);
}

}  // namespace muster::content
