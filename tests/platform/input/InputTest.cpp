// The pointer's per-frame state and edges, and debug keys.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

using namespace engine;

namespace {

struct Frame {
    bool held, pressed, released;
};

// Checks the three flags together; the frame number only labels the failure message.
void expectFrame(const Input& in, Frame want, int frame) {
    EXPECT_EQ(in.pointerHeld(), want.held) << "frame " << frame;
    EXPECT_EQ(in.pointerPressedThisFrame(), want.pressed) << "frame " << frame;
    EXPECT_EQ(in.pointerReleasedThisFrame(), want.released) << "frame " << frame;
}

TEST(InputTest, EdgesLastOneFrameAndHoldLastsUntilRelease) {
    Engine e;
    Input& in = Input::of(e);
    in.pushPointerDown({10, 20});
    e.step();
    expectFrame(in, {true, true, false}, 0);
    in.pushPointerMove({15, 28});
    e.step();
    expectFrame(in, {true, false, false}, 1);
    EXPECT_EQ(in.pointerPosition(), Vec2(15, 28));
    // The delta is measured from the previous frame's position: (15, 28) less (10, 20) is (5, 8).
    // The next frame gets no event, so its delta falls back to zero.
    EXPECT_EQ(in.pointerDelta(), Vec2(5, 8));
    e.step();
    expectFrame(in, {true, false, false}, 2);
    EXPECT_EQ(in.pointerDelta(), Vec2(0));
    in.pushPointerUp({16, 30});
    e.step();
    expectFrame(in, {false, false, true}, 3);
    e.step();
    expectFrame(in, {false, false, false}, 4);
}

TEST(InputTest, QuickTapInOneFrameShowsBothEdgesAndStrayEventsAreMoves) {
    Engine e;
    Input& in = Input::of(e);
    in.pushPointerDown({1, 1});
    in.pushPointerUp({1, 1});
    e.step();
    // Held shows the state after the frame's last event, so it is false, while both edges are
    // kept.
    expectFrame(in, {false, true, true}, 0);
    ASSERT_EQ(in.pointerEvents().size(), 2u);

    // An up with nothing held, and a second down while held, do not make edges of their own.
    in.pushPointerUp({2, 2});
    e.step();
    expectFrame(in, {false, false, false}, 1);
    EXPECT_EQ(in.pointerEvents()[0].kind, PointerEvent::Kind::Move);
    // Frame 2 takes this real press and is not checked. The second down, in frame 3, only moves
    // the pointer to (4, 4); held stays true and no new press shows.
    in.pushPointerDown({3, 3});
    e.step();
    in.pushPointerDown({4, 4});
    e.step();
    expectFrame(in, {true, false, false}, 3);
    EXPECT_EQ(in.pointerPosition(), Vec2(4, 4));
}

TEST(InputTest, KeyPressCountsInItsFrameOnly) {
    Engine e;
    Input& in = Input::of(e);
    // Pushed as 'R' and asked for as 'r': keyFor has to give the same key for both cases.
    in.pushKeyDown(keyFor('R'));
    e.step();
    EXPECT_TRUE(in.keyPressedThisFrame(keyFor('r')));
    EXPECT_TRUE(in.keyHeld(keyFor('r')));
    in.pushKeyDown(keyFor('r'));  // key repeat: still held, no new press
    e.step();
    EXPECT_FALSE(in.keyPressedThisFrame(keyFor('r')));
    EXPECT_TRUE(in.keyHeld(keyFor('r')));
    in.pushKeyUp(keyFor('r'));
    in.pushKeyDown(Key::Escape);
    in.pushKeyUp(Key::Escape);
    e.step();
    EXPECT_FALSE(in.keyHeld(keyFor('r')));
    EXPECT_TRUE(in.keyPressedThisFrame(Key::Escape)) << "a press and release within one frame still counts";
    EXPECT_FALSE(in.keyHeld(Key::Escape));
}

// A push only queues the event and the next step applies it, which is why the other tests call
// step before they check the state.
TEST(InputTest, EventsWaitForTheFrame) {
    Engine e;
    Input& in = Input::of(e);
    in.pushPointerDown({5, 5});
    EXPECT_FALSE(in.pointerHeld()) << "the state changes in the input phase, not at the push";
    e.step();
    EXPECT_TRUE(in.pointerHeld());
}

}  // namespace
