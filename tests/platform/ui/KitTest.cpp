// The UI kit: a standard popup fits, unclipped and without overlaps, on every screen shape we
// ship for, and its widgets show their state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Kit.h"
#include "platform/ui/UiDraw.h"
#include "platform/ui/UiTestSupport.h"

using namespace engine;
using namespace uitest;

namespace {

// Puts kit widgets together as a game screen would and checks them from outside, through their
// screen rects, draw commands and taps. The popup test builds its tree once and only resizes the
// screen, so layout must follow from the current size. The other two tests read the draw list by
// position, so they depend on the order in which a widget draws its parts. Rects are in screen
// pixels with y growing downwards.
class KitTest : public UiTest {};

// The slack absorbs float rounding at scales such as 2048 / 1920, where an edge that should just
// touch may land a hair outside.
bool inside(const UiRect& inner, const UiRect& outer) {
    constexpr float kSlack = 0.01f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.w <= outer.x + outer.w + kSlack && inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// The comparisons are strict, so rects that share an edge do not overlap: with one ending at x 10
// and the other starting there, 10 < 10 is false.
bool overlap(const UiRect& a, const UiRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(KitTest, APopupFitsUnclippedOnTallAndWideScreens) {
    GameObject& canvas = kit::canvas("Popup", 10);
    kit::backdrop(canvas);
    Image& panel = kit::panel(canvas, "Panel", {960, 1500});
    kit::rectOf(panel).setAnchoredPosition({0, 0});
    Text& title = kit::title(panel.gameObject(), "Title", "DAILY REWARD", {640, 140});
    kit::rectOf(title).setAnchoredPosition({0, 600});
    auto& bar = kit::progressBar(panel.gameObject(), "Progress");
    kit::rectOf(bar).setAnchoredPosition({0, 380});
    std::vector<Component*> parts{&title, &bar};
    const char* names[] = {"Claim", "Double", "Later"};
    for (int i = 0; i < 3; ++i) {
        Button& b = kit::button(panel.gameObject(), names[i], names[i], kit::ButtonColour(i));
        // Centres at 120, -80 and -280 units from the middle of the panel; the steps of 200 must
        // exceed a button's height for the overlap check to pass.
        kit::rectOf(b).setAnchoredPosition({0, 120 - 200.0f * float(i)});
        parts.push_back(&b);
    }
    Button& close = kit::closeButton(panel.gameObject());
    // Anchor and pivot both sit in the panel's top right corner, so the offset leaves 30 units to
    // both edges whatever the button's size.
    kit::rectOf(close).place({1, 1}, kit::kCloseButtonSize, {-30, -30});
    kit::rectOf(close).pivot = {1, 1};
    parts.push_back(&close);

    const Vec2 screens[] = {{1080, 1920}, {1080, 2400}, {1536, 2048}, {540, 960}};  // 9:16, 9:20, 3:4
    for (Vec2 s : screens) {
        // The rects are read right after this, without a frame in between.
        Screen::of(engine).setSize(int(s.x), int(s.y));
        const std::string at = std::to_string(int(s.x)) + "x" + std::to_string(int(s.y));
        const UiRect screen{0, 0, s.x, s.y};
        const UiRect panelRect = kit::rectOf(panel).screenRect();
        EXPECT_TRUE(inside(panelRect, screen)) << "panel at " << at;
        for (size_t i = 0; i < parts.size(); ++i) {
            const UiRect r = kit::rectOf(*parts[i]).screenRect();
            EXPECT_TRUE(inside(r, panelRect)) << parts[i]->name() << " at " << at;
            // Starting at i + 1 compares each pair once, and no part with itself: 15 pairs for the
            // six parts.
            for (size_t j = i + 1; j < parts.size(); ++j)
                EXPECT_FALSE(overlap(r, kit::rectOf(*parts[j]).screenRect()))
                    << parts[i]->name() << " and " << parts[j]->name() << " at " << at;
        }
        auto controls = EventSystem::of(engine).visibleControls();
        // The three buttons and the close button; the title, the bar and the backdrop do not count
        // as controls.
        ASSERT_EQ(controls.size(), 4u) << at;
        for (auto& c : controls) EXPECT_TRUE(c.reachable) << c.name << " at " << at;
    }
}

TEST_F(KitTest, ProgressBarShowsItsValueAsFillAndPercentage) {
    GameObject& canvas = kit::canvas("Loading", 0);
    auto& bar = kit::progressBar(canvas, "Progress", {1000, 80});
    // 42.6% is shown rounded, as 43%, while the fill keeps the exact value: (1000 - 12) x 0.426 =
    // 420.9 pixels.
    bar.setValue(0.426f);
    EXPECT_EQ(bar.label->text, "43%");
    UiDrawList list;
    buildUiDrawList(engine, list);
    ASSERT_EQ(list.commands.size(), 3u);  // track, fill, label
    const UiRect track = list.commands[0].rect, fill = list.commands[1].rect;
    const float inset = 2 * 6;  // the fill sits 6 units inside the track, at one pixel a unit
    EXPECT_NEAR(fill.w, (track.w - inset) * 0.426f, 0.01);
    // Far above the top of the range, so the value is held at 1 and the label cannot pass 100%.
    bar.setValue(7);
    EXPECT_EQ(bar.label->text, "100%");
}

TEST_F(KitTest, AButtonThatIsOffDrawsDimmedAndTakesNoClicks) {
    GameObject& canvas = kit::canvas("Menu", 0);
    Button& play = kit::button(canvas, "Play", "PLAY", kit::ButtonColour::Green);
    int clicks = 0;
    play.onClick.addListener([&] { ++clicks; });
    auto faceColour = [&] {
        UiDrawList list;
        buildUiDrawList(engine, list);
        // The index picks the face out of the button's three commands. at() throws when there are
        // too few, where [] would read past the end.
        return list.commands.at(1).colour;  // base, face, label
    };
    const Colour on = faceColour();
    EXPECT_EQ(on, kit::shadesOf(kit::ButtonColour::Green).top);
    play.setInteractable(false);
    // The tint multiplies the normal colour, so the face keeps its hue and its own shade is not
    // replaced.
    EXPECT_EQ(faceColour(), on * play.disabledTint);
    tap(engine, {540, 960});
    EXPECT_EQ(clicks, 0);
    // The same tap now counts, which shows that the flag and not the position stopped the first
    // one.
    play.setInteractable(true);
    tap(engine, {540, 960});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
