// Hit-testing and pointer events: the topmost target wins, groups and hidden objects are passed
// over, clicks need press and release on one control, drags carry their deltas.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Kit.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiOverlay.h"
#include "platform/ui/UiTestSupport.h"
#include "platform/ui/UiWalk.h"

using namespace engine;
using namespace uitest;

namespace {

// Drives the event system with simulated presses, moves and keys and checks which object answers.
// Pointer input is queued on Input and handled when the engine steps; the event system then finds
// the topmost target and passes the event to the handlers on it or on its parents. The two table
// tests make a new Engine for each row, while the fixture tests share the engine of UiTest within
// one test. The last test puts an overlay in front of all this, which hears the pointer as it is
// pushed, before a frame runs.
class EventSystemTest : public UiTest {};

// The lookup takes no engine, so the table rows below can use lambdas without captures. The
// callers use the result unchecked, so the name must exist when a row's change runs.
GameObject* named(const char* name) {
    return GameObject::find(name);
}

TEST(UiHitTest, TheTopmostTargetThatTakesThePointerWins) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* want;  // at the point where A and B overlap; null: nothing
    };
    const Case cases[] = {
        {"the later sibling is on top", [] {}, "B"},
        {"B's child is over B",
         [] {
             // Placed inside B, so on screen it spans 150 to 170 in both directions and contains
             // the probe point (160, 160).
             box(*named("B"), "BChild", {10, 10, 20, 20});
         },
         "BChild"},
        {"a target switched off", [] { named("B")->getComponent<Image>()->raycastTarget = false; }, "A"},
        {"a disabled graphic", [] { named("B")->getComponent<Image>()->setEnabled(false); }, "A"},
        {"a hidden object", [] { named("B")->setActive(false); }, "A"},
        {"a group that lets the pointer through",
         [] { named("B")->addComponent<CanvasGroup>().blocksRaycasts = false; }, "A"},
        {"a group that blocks through its alpha 0", [] { named("B")->addComponent<CanvasGroup>().alpha = 0; },
         "B"},
        {"a later canvas below in sort order",
         [] {
             // Made last and large enough to cover the point, but its lower sort order keeps it
             // beneath B.
             box(pixelCanvas("Under", -1), "C", {0, 0, 400, 400});
         },
         "B"},
        {"a canvas above in sort order",
         [] {
             box(pixelCanvas("Over", 1), "C", {0, 0, 400, 400});
         },
         "C"},
        {"a disabled canvas", [] { named("Canvas")->getComponent<Canvas>()->setEnabled(false); }, nullptr},
        {"outside its mask",
         [] {
             auto& clip = box(*named("Canvas"), "Clip", {0, 0, 100, 100});
             clip.addComponent<Mask>();
             // Made after B and 400 wide, so it would win at (160, 160) if the clip, which ends at
             // 100, did not cut it off there.
             box(clip, "Clipped", {0, 0, 400, 400});
         },
         "B"},
    };
    Log::setQuiet(true);
    for (const auto& c : cases) {
        // A new engine for each row, so that what one change adds, hides or disables cannot reach
        // the next row.
        Engine e;
        Screen::of(e).setSize(1080, 1920);
        auto& canvas = pixelCanvas();
        // A spans 100 to 300 and B 140 to 340, so (160, 160) lies in both and B, the later
        // sibling, is the plain winner.
        box(canvas, "A", {100, 100, 200, 200});
        box(canvas, "B", {140, 140, 200, 200});
        c.change();
        // No frame runs between the change and this call, so the hit test must work from the tree
        // as it stands now.
        GameObject* hit = EventSystem::of(e).raycast({160, 160});
        EXPECT_EQ(hit ? hit->name() : "(none)", c.want ? c.want : "(none)") << c.what;
    }
}

TEST(UiClickTest, AClickNeedsPressAndReleaseOnTheSameControl) {
    struct Step {
        char kind;  // d(own), m(ove), u(p), t(ap within one frame)
        Vec2 at;
    };
    // A covers x from 100 to 300 and B from 500 to 700, so both points lie 50 pixels inside their
    // button and "empty" lies clear of both.
    const Vec2 onA{150, 150}, onB{550, 150}, empty{900, 900};
    struct Case {
        const char* what;
        std::vector<Step> steps;
        // May be left empty in a row; it is tested before the call, because calling an empty
        // std::function throws.
        std::function<void()> change;
        int clicksA, clicksB;
    };
    // What counts is where the press began and where it ends. Leaving A and coming back still
    // clicks, while a press that began on nothing cannot become a click by ending on A.
    const Case cases[] = {
        {"press and release on A", {{'d', onA}, {'u', onA}}, {}, 1, 0},
        {"a tap inside one frame", {{'t', onA}}, {}, 1, 0},
        {"dragged off A, released on B", {{'d', onA}, {'m', onB}, {'u', onB}}, {}, 0, 0},
        {"dragged off A, released on nothing", {{'d', onA}, {'m', empty}, {'u', empty}}, {}, 0, 0},
        {"off A and back again", {{'d', onA}, {'m', empty}, {'m', onA}, {'u', onA}}, {}, 1, 0},
        {"pressed on nothing, released on A", {{'d', empty}, {'m', onA}, {'u', onA}}, {}, 0, 0},
        {"A not interactable",
         {{'d', onA}, {'u', onA}},
         [] { named("A")->getComponent<Button>()->setInteractable(false); },
         0,
         0},
        {"A in a group that is not interactable",
         {{'d', onA}, {'u', onA}},
         [] { named("A")->addComponent<CanvasGroup>().interactable = false; },
         0,
         0},
        {"a tap on A's label", {{'t', {105, 105}}}, {}, 1, 0},
    };
    Log::setQuiet(true);
    for (const auto& c : cases) {
        Engine e;
        Screen::of(e).setSize(1080, 1920);
        auto& canvas = pixelCanvas();
        int clicks[2] = {0, 0};
        int i = 0;
        for (const char* name : {"A", "B"}) {
            auto& object = box(canvas, name, {float(100 + 400 * i), 100, 200, 200});
            auto& label = box(object, "Label", {0, 0, 50, 50});
            // Makes the label the topmost target in its corner. A tap there hits the label first
            // and must be passed up to the button on its parent.
            label.addComponent<Text>().raycastTarget = true;
            // The listener keeps a copy of this pointer and not of i, which has moved on by the
            // time a click arrives.
            int* counter = &clicks[i++];
            object.addComponent<Button>().onClick.addListener([counter] { ++*counter; });
        }
        if (c.change) c.change();
        for (const Step& s : c.steps) {
            if (s.kind == 'd') down(e, s.at);
            if (s.kind == 'm') move(e, s.at);
            if (s.kind == 'u') up(e, s.at);
            if (s.kind == 't') {
                // Both events are queued before one step, so the press and the release are handled
                // in the same frame and neither may be lost.
                Input::of(e).pushPointerDown(s.at);
                Input::of(e).pushPointerUp(s.at);
                e.step();
            }
        }
        EXPECT_EQ(clicks[0], c.clicksA) << c.what;
        EXPECT_EQ(clicks[1], c.clicksB) << c.what;
    }
}

TEST_F(EventSystemTest, AHeldButtonFaceSinksOntoItsBaseWhileThePointerIsOnIt) {
    auto& canvas = pixelCanvas();
    Button& b = kit::button(canvas, "Play", "PLAY", kit::ButtonColour::Green);
    // A copy taken before the press, as the face's own rect moves during the test.
    const UiRect rest = b.face->screenRect();
    const Vec2 centre{540, 960};
    down(engine, centre);
    // Screen y grows downwards, so a larger y means a lower face.
    EXPECT_NEAR(b.face->screenRect().y, rest.y + kit::kButtonSink, 1e-3);
    EXPECT_TRUE(b.isPressed());
    move(engine, {10, 10});
    EXPECT_NEAR(b.face->screenRect().y, rest.y, 1e-3) << "off the button it rises";
    // The press is still held, so coming back sinks the face again without a new press.
    move(engine, centre);
    EXPECT_NEAR(b.face->screenRect().y, rest.y + kit::kButtonSink, 1e-3);
    up(engine, centre);
    EXPECT_NEAR(b.face->screenRect().y, rest.y, 1e-3);
    EXPECT_FALSE(b.isPressed());
}

// Writes down each event it gets as a short text, so one comparison checks both the order and the
// numbers. "begin" holds the x position, "drag" the movement of that event, and "end" the x
// distance from where the press began.
struct DragProbe : Component, PointerDownHandler, BeginDragHandler, DragHandler, EndDragHandler {
    std::vector<std::string> events;
    void onPointerDown(const PointerEventData&) override { events.push_back("down"); }
    void onBeginDrag(const PointerEventData& e) override {
        events.push_back("begin " + std::to_string(int(e.position.x)));
    }
    void onDrag(const PointerEventData& e) override {
        events.push_back("drag " + std::to_string(int(e.delta.x)) + "," + std::to_string(int(e.delta.y)));
    }
    void onEndDrag(const PointerEventData& e) override {
        events.push_back("end " + std::to_string(int(e.position.x - e.pressPosition.x)));
    }
};

TEST_F(EventSystemTest, DragsBeginPastTheThresholdAndCarryTheirDeltas) {
    auto& canvas = pixelCanvas();
    auto& list = box(canvas, "List", {0, 0, 1080, 1000});
    auto& probe = list.addComponent<DragProbe>();
    down(engine, {100, 100});
    move(engine, {104, 100});  // under the threshold: no drag yet
    move(engine, {130, 100});
    move(engine, {150, 120});
    up(engine, {150, 120});
    // The move to 104 gives no event. The one to 130 gives both a begin and a drag, whose delta of
    // 26 is counted from 104 and not from the press at 100. The end reports 150 - 100 = 50.
    EXPECT_EQ(probe.events,
              (std::vector<std::string>{"down", "begin 130", "drag 26,0", "drag 20,20", "end 50"}));
}

TEST_F(EventSystemTest, DraggingAListFromOneOfItsButtonsIsNoClick) {
    auto& canvas = pixelCanvas();
    auto& list = box(canvas, "List", {0, 0, 1080, 1000});
    auto& probe = list.addComponent<DragProbe>();
    auto& item = box(list, "Item", {100, 100, 300, 100});
    int clicks = 0;
    // The button answers the press itself, which is why the probe on the list records no "down"
    // here.
    auto& button = item.addComponent<Button>();
    button.onClick.addListener([&] { ++clicks; });
    down(engine, {150, 150});
    EXPECT_TRUE(button.isPressed());
    // Still inside the item, which reaches down to y 200, so the button lets go because the drag
    // began and not because the pointer left it.
    move(engine, {150, 180});
    EXPECT_FALSE(button.isPressed()) << "the list took the gesture";
    // Back at the starting point, over the button, and still no click: once a drag has begun the
    // release belongs to the list. The way back is reported too, as a drag of -30 before the end.
    up(engine, {150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(probe.events, (std::vector<std::string>{"begin 150", "drag 0,30", "drag 0,-30", "end 0"}));
}

TEST_F(EventSystemTest, ASliderFollowsThePointerAcrossItsTrack) {
    auto& canvas = pixelCanvas();
    auto& track = box(canvas, "Volume", {100, 500, 800, 60});
    auto& slider = track.addComponent<Slider>();
    auto& fill = *box(track, "Fill", {0, 0, 0, 0}).getComponent<RectTransform>();
    // Stretched over the track, so its width follows its anchors; the slider shows its value by
    // moving anchorMax.x.
    fill.stretch();
    slider.fillRect = Handle<RectTransform>(&fill);
    std::vector<float> seen;
    slider.onValueChanged.addListener([&](float v) { seen.push_back(v); });

    // The track starts at x 100 and is 800 wide: (300 - 100) / 800 = 0.25. A press alone sets the
    // value, without a drag.
    down(engine, {300, 530});  // a quarter of the way along
    EXPECT_NEAR(slider.value(), 0.25f, 1e-4);
    move(engine, {700, 540});
    EXPECT_NEAR(slider.value(), 0.75f, 1e-4);
    EXPECT_NEAR(fill.anchorMax.x, 0.75f, 1e-4);
    // 0.75 x 800 = 600 pixels, measured from the left end of the track.
    expectRect(fill.screenRect(), {100, 500, 600, 60}, "the fill ends at the value");
    // Far off the track and the screen, yet the slider still follows, because it holds the press.
    move(engine, {2000, 540});
    EXPECT_EQ(slider.value(), 1) << "past the end the value stops at the maximum";
    up(engine, {2000, 540});
    // One call for the press and one for each of the two moves. The release leaves the value as it
    // is and adds none.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 0.25f, 1e-4);

    slider.setRange(0, 10);
    slider.wholeNumbers = true;
    // 43% of the way along the range 0 to 10 is 4.3, which rounds to 4.
    tap(engine, {100 + 800 * 0.43f, 530});
    EXPECT_EQ(slider.value(), 4) << "whole numbers round";
}

TEST_F(EventSystemTest, AToggleFlipsOnClickAndShowsItsMarkWhileOn) {
    auto& canvas = pixelCanvas();
    auto& object = box(canvas, "Sound", {100, 100, 100, 100});
    auto& toggle = object.addComponent<Toggle>();
    auto& mark = *box(object, "Check", {10, 10, 80, 80}).getComponent<Image>();
    // The mark lies over the tapped point (150, 150); without this it would be the topmost target
    // there, not the box that holds the toggle.
    mark.raycastTarget = false;
    toggle.mark = Handle<Graphic>(&mark);
    // Starts the toggle on, so the first tap switches it off and the listener hears false before
    // true.
    toggle.setIsOnWithoutNotify(true);
    std::vector<bool> seen;
    toggle.onValueChanged.addListener([&](bool on) { seen.push_back(on); });
    tap(engine, {150, 150});
    EXPECT_FALSE(toggle.isOn());
    EXPECT_FALSE(mark.enabled());
    tap(engine, {150, 150});
    EXPECT_TRUE(mark.enabled());
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(EventSystemTest, VisibleControlsGiveNamesLabelsAndCentresThatTapsReach) {
    Screen::of(engine).setSize(540, 960);
    GameObject& menu = kit::canvas("Menu", 0);
    Button& play = kit::button(menu, "Play", "PLAY", kit::ButtonColour::Green);
    // Layout y grows upwards, so -300 puts the button below the centre, in the half the backdrop
    // leaves free.
    kit::rectOf(play).setAnchoredPosition({0, -300});
    Button& shop = kit::button(menu, "Shop", "SHOP", kit::ButtonColour::Blue);
    shop.gameObject().setActive(false);
    Button& settings = kit::button(menu, "Settings", "", kit::ButtonColour::Grey);
    // Left out of the list because it cannot be seen, although a group at alpha 0 still stops the
    // pointer, as the hit-test table shows.
    settings.gameObject().addComponent<CanvasGroup>().alpha = 0;
    Button& rate = kit::button(menu, "Rate", "RATE", kit::ButtonColour::Orange);
    // 300 units up is 150 pixels above the middle of the screen, beneath the popup's backdrop.
    kit::rectOf(rate).setAnchoredPosition({0, 300});
    // Switching a control off does not hide it: it is still listed, with interactable false.
    rate.setInteractable(false);

    GameObject& popup = kit::canvas("Popup", 10);
    kit::backdrop(popup);
    // Made after the backdrop on the same canvas, so it lies on top of it and stays reachable.
    kit::closeButton(popup, "Close");
    // Only the upper half is dimmed: the play button stays reachable, the rate button does not.
    popup.transform()
        .find("Backdrop")
        ->gameObject()
        .getComponent<RectTransform>()
        ->stretchBetween({0, 0.5f}, {1, 1});

    auto controls = EventSystem::of(engine).visibleControls();
    std::vector<std::string> names;
    for (auto& c : controls) names.push_back(c.name + "/" + c.label + (c.reachable ? "" : " covered"));
    EXPECT_EQ(names, (std::vector<std::string>{"Play/PLAY", "Rate/RATE covered", "Close/X"}));
    // Play sits 300 units below the centre; the canvas shows the reference at half size.
    EXPECT_NEAR(controls[0].centre.x, 270, 0.01);
    EXPECT_NEAR(controls[0].centre.y, 480 + 150, 0.01);
    EXPECT_FALSE(controls[1].interactable);

    // Finds a control by its label here and by its name further down.
    auto byLabel = EventSystem::of(engine).findControl("PLAY");
    ASSERT_TRUE(byLabel);
    EXPECT_EQ(byLabel->name, "Play");
    int clicks = 0;
    play.onClick.addListener([&] { ++clicks; });
    tap(engine, byLabel->centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(EventSystem::of(engine).controlAt(controls[2].centre),
              EventSystem::of(engine).findControl("Close")->control);
    EXPECT_FALSE(EventSystem::of(engine).findControl("Shop")) << "hidden controls are not listed";
}

TEST_F(EventSystemTest, PressesOverTheUiAreMarkedForTheGame) {
    auto& canvas = pixelCanvas();
    box(canvas, "Bar", {0, 0, 1080, 200});
    down(engine, {500, 100});
    EXPECT_TRUE(EventSystem::of(engine).pressBeganOverUi());
    up(engine, {500, 100});
    // Well below the bar, which ends at y 200. The press is not released, so the pointer rests
    // here for the checks that follow.
    down(engine, {500, 1000});
    EXPECT_FALSE(EventSystem::of(engine).pressBeganOverUi());
    EXPECT_FALSE(EventSystem::of(engine).pointerOverUi());
    // A panel that opens under the still pointer is under it at once, with no pointer event.
    box(canvas, "Panel", {0, 900, 1080, 200});
    engine.runFrames(1);
    EXPECT_TRUE(EventSystem::of(engine).pointerOverUi());
}

// An overlay over one rectangle with one control in it; it hears what it takes.
struct StripOverlay final : UiOverlay {
    UiRect area{0, 0, 1080, 400};
    std::vector<PointerEvent::Kind> heard;
    std::vector<Key> keys;
    bool keysTaken = false;
    // Adds to the list and leaves what is already in it. No component stands behind this control,
    // so its control field keeps its default.
    void addControls(std::vector<VisibleControl>& out) const override {
        VisibleControl c;
        c.name = "StripClose";
        c.rect = area;
        c.centre = {area.x + area.w / 2, area.y + area.h / 2};
        c.interactable = c.reachable = true;
        out.push_back(c);
    }
    bool covers(Vec2 p) const override { return rectContains(area, p); }
    void onPointer(const PointerEvent& e) override { heard.push_back(e.kind); }
    bool takesKeys() const override { return keysTaken; }
    void onKeyDown(Key key) override { keys.push_back(key); }
};

TEST_F(EventSystemTest, AnOverlayComesFirstAndTakesWholePressesFromEverythingBeneath) {
    auto& canvas = pixelCanvas();
    int clicks = 0;
    // Fills the canvas, so its centre is at y 960, below the strip that ends at 400, and its upper
    // part is covered.
    box(canvas, "Under", {0, 0, 1080, 1920}).addComponent<Button>().onClick.addListener([&] { ++clicks; });
    StripOverlay overlay;
    EventSystem& events = EventSystem::of(engine);
    events.addOverlay(overlay);

    auto controls = events.visibleControls();
    ASSERT_EQ(controls.size(), 2u);
    EXPECT_EQ(controls[0].name, "StripClose") << "the overlay's controls come first";
    EXPECT_EQ(controls[1].name, "Under");
    EXPECT_FALSE(events.controlAt({500, 100})) << "beneath the overlay nothing is reached";
    EXPECT_TRUE(controls[1].reachable) << "its centre lies outside the strip";
    EXPECT_TRUE(events.findControl("StripClose")->reachable);

    // While the app is paused the overlay hears the press at once; nothing is left for a frame,
    // even the part of the press dragged off the overlay.
    engine.pause();
    // No step follows these three pushes, so the overlay must hear them during the push itself.
    // The press begins inside the strip and ends at y 1000, outside it, and still belongs to the
    // overlay as a whole.
    Input::of(engine).pushPointerDown({500, 100});
    Input::of(engine).pushPointerMove({500, 1000});
    Input::of(engine).pushPointerUp({500, 1000});
    EXPECT_EQ(overlay.heard,
              (std::vector<PointerEvent::Kind>{PointerEvent::Kind::Down, PointerEvent::Kind::Move,
                                               PointerEvent::Kind::Up}));
    engine.resume();
    // The first frame after the pause finds an empty queue, so the button beneath cannot see a
    // late release or a stray click.
    engine.step();
    EXPECT_TRUE(Input::of(engine).pointerEvents().empty());
    EXPECT_EQ(clicks, 0);

    // A press beside the overlay is the canvas's, as before.
    tap(engine, {500, 1000});
    EXPECT_EQ(clicks, 1);

    overlay.keysTaken = true;
    Input::of(engine).pushKeyDown(Key::Back);
    engine.step();
    EXPECT_EQ(overlay.keys, std::vector<Key>{Key::Back});
    // A key the overlay takes is hidden from the game as well, or one press of Back would act
    // twice.
    EXPECT_FALSE(Input::of(engine).keyPressedThisFrame(Key::Back));

    events.removeOverlay(overlay);
    // With the overlay gone, Under is again the one control listed and can be reached at the point
    // the strip had covered.
    EXPECT_EQ(events.visibleControls().size(), 1u);
    EXPECT_TRUE(events.controlAt({500, 100}));
}

}  // namespace
