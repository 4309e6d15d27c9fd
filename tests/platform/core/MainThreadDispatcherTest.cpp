/*
 * Checks how calls posted from other threads, or from the main thread, reach the engine's frame. A
 * post only queues its call; Engine::step later runs the queue on the thread that steps the
 * engine. The tests cover order and thread, calls posted or throwing while the queue drains, and
 * posts made when no engine exists. An engine therefore has to be alive when a post is made and
 * has to be stepped afterwards for the call to run.
 */
#include "platform/core/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace {

using engine::Engine;
using engine::MainThreadDispatcher;

// Records the frame phase at which dispatched calls run, relative to the frame's own steps.
struct PhaseProbe : engine::Component {
    // Points at the test's own list and must be set before the first step, since update() uses it
    // unchecked.
    std::vector<std::string>* events = nullptr;
    void update() override { events->push_back("update"); }
};

TEST(MainThreadDispatcher, RunsPostsFromManyThreadsOnTheMainThreadAtTheNextFrameInPostingOrder) {
    Engine engine;
    std::vector<std::string> events;
    auto& probe = engine::GameObject::create("probe").addComponent<PhaseProbe>();
    probe.events = &events;
    const auto mainThread = std::this_thread::get_id();

    constexpr int kThreads = 4, kPerThread = 50;
    // One list per posting thread: order is checked within each thread, as the interleaving
    // between threads is not fixed.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                MainThreadDispatcher::post([&, t, i] {
                    EXPECT_EQ(std::this_thread::get_id(), mainThread);
                    // No lock is needed, because the posted calls all run on the main thread and
                    // the workers themselves never touch the lists.
                    seen[t].push_back(i);
                    // Only one of the 200 calls leaves this mark, enough to place the drain
                    // relative to the probe's update.
                    if (i == 0 && t == 0) events.push_back("dispatched");
                });
        });
    // Joining first guarantees that all 200 posts are queued before the step, so one frame must
    // deliver every one of them.
    for (auto& thread : threads) thread.join();
    for (auto& s : seen) EXPECT_TRUE(s.empty()) << "nothing runs before a frame";

    engine.step();
    for (int t = 0; t < kThreads; ++t) {
        std::vector<int> expected;
        for (int i = 0; i < kPerThread; ++i) expected.push_back(i);
        EXPECT_EQ(seen[t], expected) << "thread " << t;
    }
    // Asserted so that the two index reads below cannot run past the end.
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0], "update");  // the queue drains after the frame steps, in the routine phase
    EXPECT_EQ(events[1], "dispatched");
}

TEST(MainThreadDispatcher, CallsPostedWhileDrainingWaitForTheNextFrameAndAThrowEndsOnlyItsCall) {
    Engine engine;
    engine::Log::setQuiet(true);
    std::vector<std::string> order;
    MainThreadDispatcher::post([&] {
        order.push_back("a");
        // Posted from inside the drain and before the throw, so it must survive the failure of the
        // call that posted it, yet not run in this same frame.
        MainThreadDispatcher::post([&] { order.push_back("later"); });
        throw std::runtime_error("boom");
    });
    MainThreadDispatcher::post([&] { order.push_back("b"); });
    engine.step();
    // "b" follows "a" although "a" threw, and "later" is still waiting.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    engine.step();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "later"}));
    engine::Log::setQuiet(false);
}

TEST(MainThreadDispatcher, PostingWithoutARunningEngineLogsAnErrorAndDrops) {
    std::vector<std::string> errors;
    engine::Log::setQuiet(true);
    int sink = engine::Log::addSink({[&](engine::LogLevel level, std::string_view text) {
                                         if (level == engine::LogLevel::Error) errors.emplace_back(text);
                                     },
                                     nullptr});
    bool ran = false;
    { Engine engine; }
    // The engine above has already been destroyed by the end of its block, so this post finds none
    // running.
    MainThreadDispatcher::post([&] { ran = true; });
    {
        Engine engine;  // a later engine does not inherit the dropped call
        engine.step();
    }
    // The sink writes to the local error list, so it is removed before that list goes away.
    engine::Log::removeSink(sink);
    engine::Log::setQuiet(false);
    EXPECT_FALSE(ran);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("dropped"), std::string::npos);
}

}  // namespace
