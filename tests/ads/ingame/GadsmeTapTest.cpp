// Which presses on a billboard are taps, as a pure function of the frame's pointer events, the UTC
// clock and what lies under a press; and which UI hits block a press.
#include <gtest/gtest.h>

#include "ads/ingame/billboard/networks/GadsmeTap.h"
#include "app/AppFixture.h"
#include "platform/scene/GameObject.h"

namespace {
using namespace muster::billboard;
using Kind = engine::PointerEvent::Kind;

class GadsmeTapTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        // A real placement on a real object, since one test destroys it between press and release.
        placement = &engine::GameObject::create("Surface").addComponent<engine::GadsmePlacement>();
    }
    // A press at (100, 100) at t 0, released at `up` `ms` later; the taps it gave.
    size_t taps(engine::Vec2 up, int64_t ms, PressHit hit) {
        // The press outlives a single readTaps call: the first call stores it and the second, a
        // later frame, compares the release with it.
        GadsmePress press;
        auto under = [&](engine::Vec2) {
            // The table marks "a placement was hit" with any non-null pointer; the real one is put
            // in here before readTaps sees it.
            if (hit.placement) hit.placement = placement;
            return hit;
        };
        TapFrame down = readTaps(press, {{Kind::Down, {100, 100}}}, 0, under);
        // 99 is no possible tap count, so it marks the frame that found no camera.
        if (down.noCamera) return 99;
        return down.taps.size() + readTaps(press, {{Kind::Up, up}}, ms, under).taps.size();
    }
    engine::GadsmePlacement* placement = nullptr;
};

TEST_F(GadsmeTapTest, APressIsATapWithinTenPixelsAndTwoSecondsOnAPlacementOnly) {
    // Address 1 is only a mark and must never be dereferenced.
    const PressHit onBoard{.placement = reinterpret_cast<engine::GadsmePlacement*>(1)};
    const struct {
        engine::Vec2 up;
        int64_t ms;
        PressHit hit;
        size_t taps;
    } cases[] = {
        {{109, 91}, 1900, onBoard, 1},          {{111, 100}, 100, onBoard, 0},
        {{100, 111}, 100, onBoard, 0},          {{100, 100}, 2000, onBoard, 1},
        {{100, 100}, 2100, onBoard, 0},         {{100, 100}, 10, PressHit{}, 0},
        {{100, 100}, 10, {.blocked = true}, 0}, {{100, 100}, 10, {.noCamera = true}, 99},
    };
    // The limit holds for each axis by itself: (109, 91) is 9 off on both and counts, though the
    // straight distance is about 12.7, while 11 on one axis does not. Exactly 2000 ms still
    // counts.
    for (const auto& c : cases)
        EXPECT_EQ(taps(c.up, c.ms, c.hit), c.taps) << c.up.x << "," << c.up.y << " after " << c.ms;
}

TEST_F(GadsmeTapTest, ATapInOneFrameCountsAndAPressOfAFreedBoardGivesNothing) {
    GadsmePress press;
    auto under = [this](engine::Vec2) { return PressHit{.placement = placement}; };
    EXPECT_EQ(readTaps(press, {{Kind::Down, {5, 5}}, {Kind::Up, {6, 6}}}, 50, under).taps.size(), 1u);
    readTaps(press, {{Kind::Down, {5, 5}}}, 100, under);
    // The release would be a tap by place and time, 0 pixels and 50 ms. Only the destroyed
    // placement prevents it, so the press has to notice that its target is gone.
    engine::GameObject::destroyImmediate(&placement->gameObject());
    EXPECT_TRUE(readTaps(press, {{Kind::Up, {5, 5}}}, 150, under).taps.empty()) << "the board went meanwhile";
}

TEST(GadsmeUiBlockTest, TheFirstHitNotNamedInTheIgnoreTextBlocks) {
    EXPECT_FALSE(uiBlocks({}, ""));
    EXPECT_TRUE(uiBlocks({"Steer"}, ""));
    EXPECT_FALSE(uiBlocks({""}, "")) << "only an empty name occurs in an empty text";
    // One text can excuse several names, but all hits must be found in it: below, Steer is excused
    // and Button still blocks.
    EXPECT_FALSE(uiBlocks({"Steer", "Hud"}, "Steer,Hud"));
    EXPECT_TRUE(uiBlocks({"Steer", "Button"}, "Steer"));
}

}  // namespace
