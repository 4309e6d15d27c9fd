// Rect layout: anchors, pivots, offsets and scales under the canvas scaler, and the safe area.
#include <gtest/gtest.h>

#include "platform/ui/Kit.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UiTestSupport.h"

using namespace engine;
using namespace uitest;

namespace {

// Checks that rects given in canvas units, with y growing upwards from the bottom left, come out
// as the right screen pixels, with y growing downwards from the top left. A table of placements is
// crossed with a table of screens, matched by index, so both must keep the same order. The other
// tests take one step of the way at a time: the scaler's factor, local scale, edge offsets, the
// safe area and layout groups. Rects can be read without running a frame, but the safe area refits
// in a step and a layout group is rebuilt by hand.
struct Placement {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
};

// Layout values in canvas units of the 1080x1920 reference.
const Placement kPlacements[] = {
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
    {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}},
    {"top left", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {20, -40}},
    {"bottom right", {1, 0}, {1, 0}, {1, 0}, {200, 100}, {-20, 40}},
    {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {-40, 150}, {0, 0}},
    {"centre, pivot low left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {0, 0}},
};

struct ScreenCase {
    int width, height;
    // One rect for each placement, in the same order. The size follows the table, but a missing
    // entry would silently become a default rect, so a new placement needs a value for all
    // screens.
    UiRect want[std::size(kPlacements)];  // screen pixels, y down
};

// 540x960 and 1080x1920 show the reference at half and full size; 1536x2048 (3:4) at 2048/1920,
// with the canvas widened to 1440 units so that all of the reference stays visible.
const ScreenCase kScreens[] = {
    {540,
     960,
     {{0, 0, 540, 960},
      {220, 455, 100, 50},
      {10, 20, 100, 50},
      {430, 890, 100, 50},
      {10, 0, 520, 75},
      {270, 430, 100, 50}}},
    {1080,
     1920,
     {{0, 0, 1080, 1920},
      {440, 910, 200, 100},
      {20, 40, 200, 100},
      {860, 1780, 200, 100},
      {20, 0, 1040, 150},
      {540, 860, 200, 100}}},
    {1536,
     2048,
     {{0, 0, 1536, 2048},
      {661.333f, 970.667f, 213.333f, 106.667f},
      {21.333f, 42.667f, 213.333f, 106.667f},
      {1301.333f, 1898.667f, 213.333f, 106.667f},
      {21.333f, 0, 1493.333f, 160},
      {768, 917.333f, 213.333f, 106.667f}}},
};

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, AnchorsAndPivotsUnderTheScaler) {
    GameObject& canvas = kit::canvas("Canvas", 0);
    std::vector<RectTransform*> rects;
    for (const auto& p : kPlacements) {
        // The tree is built once and kept for all screens, so a rect that held on to an old size
        // would show up at the next one.
        auto& rect = GameObject::create(p.name, &canvas).addComponent<RectTransform>();
        rect.anchorMin = p.anchorMin;
        rect.anchorMax = p.anchorMax;
        rect.pivot = p.pivot;
        rect.sizeDelta = p.sizeDelta;
        rect.setAnchoredPosition(p.position);
        rects.push_back(&rect);
    }
    for (const auto& s : kScreens) {
        Screen::of(engine).setSize(s.width, s.height);
        // Example at 1536x2048, scale 1.0667, for "bottom right": the left edge is 1536 - (20 +
        // 200) x 1.0667 = 1301.33. For "top left" the y of -40 means 40 units below the top edge,
        // 42.67 pixels.
        for (size_t i = 0; i < rects.size(); ++i)
            expectRect(rects[i]->screenRect(), s.want[i],
                       std::string(kPlacements[i].name) + " at " + std::to_string(s.width) + "x" +
                           std::to_string(s.height));
    }
}

TEST_F(LayoutTest, ScalerModes) {
    struct Case {
        CanvasScaler::Mode mode;
        float match;
        Vec2 screen;
        float scale;
    };
    // 1080x2400 is 1 time the reference width and 1.25 times its height. Match 0 takes the width,
    // 1 the height, and 0.5 gives the square root of 1 x 1.25. Expand takes the smaller ratio, so
    // that the whole reference fits, and Shrink the larger.
    const Case cases[] = {
        {CanvasScaler::Mode::MatchWidthOrHeight, 0, {1080, 2400}, 1},
        {CanvasScaler::Mode::MatchWidthOrHeight, 1, {1080, 2400}, 1.25f},
        {CanvasScaler::Mode::MatchWidthOrHeight, 0.5f, {1080, 2400}, 1.118034f},  // the geometric mean
        {CanvasScaler::Mode::Expand, 0, {1080, 2400}, 1},
        {CanvasScaler::Mode::Shrink, 0, {1080, 2400}, 1.25f},
        {CanvasScaler::Mode::Expand, 0, {1536, 2048}, 2048.0f / 1920},
        {CanvasScaler::Mode::Expand, 0, {540, 960}, 0.5f},
    };
    for (const auto& c : cases) {
        // Used on its own, without a canvas, as the factor depends on nothing but its settings and
        // the size passed in.
        CanvasScaler scaler;
        scaler.mode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.scaleFor(c.screen), c.scale, 1e-4) << int(c.mode) << " match " << c.match;
    }
}

TEST_F(LayoutTest, LocalScaleShrinksAnElementAndItsChildrenAboutItsPivot) {
    GameObject& canvas = pixelCanvas();
    auto& panelObject = GameObject::create("Panel", &canvas);
    auto& panel = panelObject.addComponent<RectTransform>();
    panel.place({0.5f, 0.5f}, {400, 400});
    panelObject.transform().setLocalScale({0.5f, 0.5f, 1});
    auto& inner = GameObject::create("Inner", &panelObject).addComponent<RectTransform>();
    // An inset of 20 leaves 360 of the panel's 400 units. At half scale that is 180 pixels, 10 in
    // from the panel's edge at (440, 860).
    inner.stretch(20);
    expectRect(panel.screenRect(), {440, 860, 200, 200}, "panel");
    expectRect(inner.screenRect(), {450, 870, 180, 180}, "the inset shrinks with the parent");
    panelObject.transform().setLocalScale({0, 0, 1});
    expectRect(inner.screenRect(), {540, 960, 0, 0}, "a zero scale collapses the branch to its pivot");
}

TEST_F(LayoutTest, OffsetsMoveEdgesWithoutMovingTheOthers) {
    GameObject& canvas = pixelCanvas();
    auto& rect = GameObject::create("Edges", &canvas).addComponent<RectTransform>();
    rect.stretch();
    // Sets the left and bottom edges, measured from the lower left corner; the call after it sets
    // the right and top edges, measured from the upper right.
    rect.setOffsetMin({10, 20});
    rect.setOffsetMax({-30, -40});
    // The top edge is 40 down, the width 1080 - 10 - 30 = 1040 and the height 1920 - 20 - 40 =
    // 1860.
    expectRect(rect.screenRect(), {10, 40, 1040, 1860});
    EXPECT_EQ(rect.offsetMin(), Vec2(10, 20));
    EXPECT_EQ(rect.offsetMax(), Vec2(-30, -40));
}

TEST_F(LayoutTest, SafeAreaFitsItsRectAndRefitsWhenTheScreenChanges) {
    GameObject& canvas = kit::canvas("Canvas", 0);
    auto& safeObject = GameObject::create("Safe", &canvas);
    auto& rect = safeObject.addComponent<RectTransform>();
    safeObject.addComponent<SafeArea>();
    expectRect(rect.screenRect(), {0, 0, 1080, 1920}, "by default the whole screen is safe");

    Screen::of(engine).setSafeArea({0, 80, 1080, 1780});  // a notch above, a bar below
    // The component picks up the new area during a frame, so the rect is checked after this step
    // and not before.
    engine.step();
    expectRect(rect.screenRect(), {0, 80, 1080, 1780}, "after the host's change");
    // The area is in pixels from the top and the anchors are fractions from the bottom, so a notch
    // of 80 gives 1 - 80 / 1920 = 0.958.
    EXPECT_NEAR(rect.anchorMax.y, 1 - 80.0f / 1920, 1e-6);

    Screen::of(engine).setSize(540, 960);  // the old area no longer fits and is dropped
    engine.step();
    expectRect(rect.screenRect(), {0, 0, 540, 960}, "after a resize");
}

}  // namespace

namespace {

TEST_F(LayoutTest, LayoutGroupsLineChildrenUpInsideThePadding) {
    GameObject& canvas = pixelCanvas();
    auto& listObject = GameObject::create("List", &canvas);
    listObject.addComponent<RectTransform>().place({0, 1}, {400, 600});  // top-left, pivot there too
    auto& group = listObject.addComponent<LayoutGroup>();
    group.spacing = 10;
    // The two 20s are the sides and the two 30s the top and bottom, which leaves 360x540 of the
    // 400x600 list for the items.
    group.padding = {20, 20, 30, 30};
    std::vector<RectTransform*> items;
    for (float h : {100.0f, 50.0f, 80.0f}) {
        auto& item = GameObject::create("Item", &listObject).addComponent<RectTransform>();
        item.sizeDelta = {200, h};
        items.push_back(&item);
    }
    GameObject::create("NotLaidOut", &listObject);  // no rect: passed over

    group.rebuild();  // a column from the top, centred across
    // Across, the spare 360 - 200 = 160 is halved: 20 + 80 = 100. Downwards the items start at 30,
    // then 30 + 100 + 10 = 140, then 140 + 50 + 10 = 200.
    expectRect(items[0]->screenRect(), {100, 30, 200, 100}, "first");
    expectRect(items[1]->screenRect(), {100, 140, 200, 50}, "second");
    expectRect(items[2]->screenRect(), {100, 200, 200, 80}, "third");

    // A hidden item must take neither a share nor a gap, or the row below would be split in three.
    items[1]->gameObject().setActive(false);
    group.axis = LayoutGroup::Axis::Horizontal;
    group.childAlignment = {0, 0.5f};
    // From here on the group sets the size along the row, so the items' own width of 200 no longer
    // counts; the next line does the same for their height.
    group.controlSizeAlong = true;
    group.controlSizeAcross = true;
    group.rebuild();  // a row sharing the width, filling the height
    // Two items and one gap share the width: (360 - 10) / 2 = 175 each, the second starting at 20
    // + 175 + 10 = 205.
    expectRect(items[0]->screenRect(), {20, 30, 175, 540}, "first in the row");
    expectRect(items[2]->screenRect(), {205, 30, 175, 540}, "second in the row");
}

}  // namespace
