// A frame hook's handle: the hook runs while it lives, and runs no more once it goes, is moved
// over or removed, also from inside a frame; it never touches an engine other than its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"

using namespace engine;

namespace {

class FrameHookTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::setQuiet(true); }
    void TearDown() override { Log::reset(); }

    // A hook that notes its tag in `ran` each frame.
    FrameHook noting(Engine& e, std::string tag, Phase phase = Phase::Update) {
        return e.addFrameHook(phase, "FrameHookTest.note", [this, tag] { ran.push_back(tag); });
    }
    std::vector<std::string> ran;
};

TEST_F(FrameHookTest, AHookRunsWhileItsHandleLivesAndTheOthersKeepTheirOrder) {
    Engine e;
    FrameHook first = noting(e, "first");
    auto middle = std::make_unique<FrameHook>(noting(e, "middle"));
    FrameHook last = noting(e, "last");
    EXPECT_TRUE(middle->active());
    e.step();
    middle.reset();
    e.step();
    FrameHook added = noting(e, "added");
    e.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "middle", "last", "first", "last", "first", "last",
                                             "added"}));
}

TEST_F(FrameHookTest, AHandleGoingDuringTheFrameStopsItsHookAtOnce) {
    Engine e;
    // The owner of a hook destroys itself in its own hook; a hook of the same phase destroys a
    // later one's handle, and one of a later phase's.
    struct Owner {
        FrameHook hook;
    };
    auto owner = std::make_unique<Owner>();
    std::unique_ptr<FrameHook> later, ofLaterPhase;
    const std::string tag(64, 's');  // the hook's own state, alive until its call returns
    owner->hook = e.addFrameHook(Phase::Update, "FrameHookTest.self", [&, tag] {
        owner.reset();
        later.reset();
        ofLaterPhase.reset();
        ran.push_back(tag.substr(0, 4));
    });
    later = std::make_unique<FrameHook>(noting(e, "later"));
    ofLaterPhase = std::make_unique<FrameHook>(noting(e, "commit", Phase::Commit));
    FrameHook stays = noting(e, "stays", Phase::Commit);
    e.runFrames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"ssss", "stays", "stays"}));
}

TEST_F(FrameHookTest, RemoveEndsTheHookOnceAndTheHandleThenHoldsNothing) {
    Engine e;
    FrameHook hook = noting(e, "hook");
    hook.remove();
    EXPECT_FALSE(hook.active());
    hook.remove();
    e.step();
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(FrameHook().active());
}

TEST_F(FrameHookTest, AHandleLeftByItsEngineNeverReachesTheNextOne) {
    auto stale = std::make_unique<FrameHook>();
    {
        Engine first;
        *stale = noting(first, "first");
        first.step();
    }
    EXPECT_FALSE(stale->active());
    Engine second;
    FrameHook hook = noting(second, "second");
    stale.reset();  // the first engine's hook; the second engine's must run on
    second.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(FrameHookTest, ASubsystemKeptPastItsEngineLeavesQuietly) {
    std::shared_ptr<EventSystem> kept;
    {
        Engine e;
        EventSystem::of(e);
        kept = e.sharedService<EventSystem>();
    }
    kept.reset();  // its handle finds the engine gone and does nothing
    SUCCEED();
}

TEST_F(FrameHookTest, MovingAHandleMovesTheHookAndMovingOverOneEndsItsOwn) {
    Engine e;
    FrameHook a = noting(e, "a");
    FrameHook moved(std::move(a));
    EXPECT_FALSE(a.active());  // NOLINT(bugprone-use-after-move): a moved-from handle holds nothing
    EXPECT_TRUE(moved.active());
    { FrameHook gone = std::move(a); }  // an empty handle going removes nothing
    e.step();

    FrameHook b = noting(e, "b");
    moved = std::move(b);  // "a" ends; "b" runs on under the new owner
    e.step();
    FrameHook& same = moved;
    moved = std::move(same);  // onto itself: keeps its hook
    e.step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "b"}));
}

}  // namespace
