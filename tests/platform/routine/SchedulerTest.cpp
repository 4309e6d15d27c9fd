// Routines and delayed calls belong to their owner: hiding, destroying or stopping one owner's
// leaves every other owner's running.
#include <gtest/gtest.h>

#include <array>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {

// Sets three identical tickers going in one engine, acts on the middle one and compares how far
// each counter moves over three more frames. Each ticker starts an endless routine and a repeating
// call when it awakes, so a counter that stands still means its source was stopped. The routine
// writes through a pointer into its owner, so it must not run on after that component is gone.
Routine countFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await nextFrame();
    }
}

// Counts its routine's frames and its repeating delayed call's runs.
struct Ticker : Component {
    int frames = 0;
    int calls = 0;
    RoutineId routine = 0;
    void awake() override {
        routine = startRoutine(countFrames(&frames));
        // No initial delay and a period of one frame, so three frames add exactly three calls.
        invokeRepeating([this] { ++calls; }, 0, kFrameSeconds);
    }
};

}  // namespace

TEST(Scheduler, StoppingOneOwnersRoutinesAndCallsLeavesTheOthersRunning) {
    struct Case {
        const char* what;
        void (*act)(Ticker& target);
        bool routineRuns;  // afterwards, for the target
        bool callsRun;
    };
    // Hiding ends an owner's routines but not its delayed calls, destroying ends both, and the
    // other three each stop one kind and leave the other running.
    const Case cases[] = {
        {"hidden", [](Ticker& t) { t.gameObject().setActive(false); }, false, true},
        {"destroyed", [](Ticker& t) { GameObject::destroy(&t); }, false, false},
        {"routine stopped by id", [](Ticker& t) { t.stopRoutine(t.routine); }, false, true},
        {"all routines stopped", [](Ticker& t) { t.stopAllRoutines(); }, false, true},
        {"calls cancelled", [](Ticker& t) { t.cancelInvoke(); }, true, false},
    };
    for (const Case& c : cases) {
        Engine e;
        std::array<Ticker*, 3> tickers{};
        for (auto*& t : tickers) t = &GameObject::create("ticker").addComponent<Ticker>();
        e.runFrames(2);
        // In the destroyed case the raw pointer dangles after the next step, so the target's
        // counters are read only while this handle holds.
        Handle<Ticker> target(tickers[1]);
        c.act(*target);
        e.step();  // a destroyed component goes at this frame's end
        auto counts = [&](size_t i) { return std::array<int, 2>{tickers[i]->frames, tickers[i]->calls}; };
        auto before0 = counts(0), before2 = counts(2);
        auto beforeTarget = target ? counts(1) : std::array<int, 2>{};
        e.runFrames(3);
        EXPECT_EQ(counts(0)[0] - before0[0], 3) << c.what;
        EXPECT_EQ(counts(0)[1] - before0[1], 3) << c.what;
        EXPECT_EQ(counts(2)[0] - before2[0], 3) << c.what;
        EXPECT_EQ(counts(2)[1] - before2[1], 3) << c.what;
        if (target) {
            EXPECT_EQ(counts(1)[0] - beforeTarget[0], c.routineRuns ? 3 : 0) << c.what;
            EXPECT_EQ(counts(1)[1] - beforeTarget[1], c.callsRun ? 3 : 0) << c.what;
        }
        // Three owners have one routine each, so 2 means the target's was removed, not merely
        // paused; the same goes for the calls below.
        EXPECT_EQ(e.stats().routines, c.routineRuns ? 3 : 2) << c.what;
        EXPECT_EQ(e.stats().delayedCalls, c.callsRun ? 3 : 2) << c.what;
    }
}
