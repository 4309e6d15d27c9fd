// The main-thread callback queue: wall-clock delays in whole milliseconds, posting order, re-entry
// and the missing queue object.
#include "ads/core/AdsProcessCB.h"

#include <stdexcept>
#include <thread>

#include "app/AppFixture.h"
#include "platform/scene/GameObject.h"

using namespace muster;

namespace {

// Drives the callback queue with a clock the tests move by hand and with frames run one at a time.
// Entries come from note(), which appends a tag to ran when executed, so ran shows both what has
// run and in which order. SetUp leaves a live queue that has passed its first frame; a test then
// posts entries, moves the clock or steps the app, and compares ran.
class AdsProcessCBTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        queueObject = &engine::GameObject::create("AdsProcessCB");
        queue = &queueObject->addComponent<AdsProcessCB>();
        app->step();  // the queue's first frame
    }
    // The tag is captured by value because the entry outlives this call; the fixture is captured
    // by pointer, so ran is touched when the entry runs, not when it is posted.
    std::function<void()> note(std::string tag) {
        return [this, tag] { ran.push_back(tag); };
    }
    engine::GameObject* queueObject = nullptr;
    AdsProcessCB* queue = nullptr;
    std::vector<std::string> ran;
};

TEST_F(AdsProcessCBTest, DueEntriesRunInPostingOrderNotByDueTime) {
    queue->Enqueue(note("slow"), 1.0f);
    queue->Enqueue(note("now"));
    queue->Enqueue(note("short"), 0.1f);
    app->step();
    EXPECT_EQ(ran, (std::vector<std::string>{"now"}));
    // Both due by the time the clock has moved 1.2 s in one jump: posting order wins.
    clock->advanceMicros(1'200'000);
    app->step();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "slow", "short"}));
}

TEST_F(AdsProcessCBTest, DelaysFollowTheWallClockInWholeMillisecondsNotGameTime) {
    app->setTimeScale(0);
    struct Case {
        // 0.7f is slightly below 0.7. Multiplied as a float it rounds to 700; multiplied as a
        // double it would give 699.99999 and truncate to 699.
        float seconds;
        int64_t millis;
    };
    // The seconds times 1000, truncated: 0.1009 s is 100 ms; 0.7 s is 700 ms, not 699.
    for (Case c : {Case{0.1009f, 100}, Case{0.7f, 700}}) {
        ran.clear();
        queue->Enqueue(note("a"), c.seconds);
        // A step itself moves the clock by one frame, so that frame is taken off beforehand. For
        // 100 ms the clock stands at 99 ms during the first step and at exactly 100 ms during the
        // second.
        clock->advanceMicros((c.millis - 1) * 1'000 - kFrameMicros);
        app->step();
        EXPECT_TRUE(ran.empty()) << c.seconds;
        clock->advanceMicros(1'000 - kFrameMicros);
        app->step();  // exactly the delay since posting
        EXPECT_EQ(ran, (std::vector<std::string>{"a"}))
            << c.seconds << ": runs while the game clock stands still";
    }

    // A clock set back makes the entry wait correspondingly longer.
    queue->Enqueue(note("b"), 2.0f);
    // Setting the clock back 1 s turns the 2 s delay into 3 s of running: nothing new at 2.5 s,
    // done by 3.1 s.
    clock->set(clock->utcMillis() - 1'000);
    app->runSeconds(2.5);
    EXPECT_EQ(ran.size(), 1u);
    app->runSeconds(0.6);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(AdsProcessCBTest, EntriesPostedByACallbackJoinThePassOnlyWhenAlreadyDue) {
    // The list grows while the pass walks it. The entry without a delay goes to the end, behind
    // "second", and still runs in this pass; the one with a delay waits for a later frame.
    queue->Enqueue([this] {
        ran.push_back("first");
        queue->Enqueue(note("same pass"));
        queue->Enqueue(note("a second later"), 1.0f);
    });
    queue->Enqueue(note("second"));
    app->step();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "same pass"}));
    app->runSeconds(0.9);
    EXPECT_EQ(ran.size(), 3u);
    app->runSeconds(0.2);
    EXPECT_EQ(ran.back(), "a second later");
}

TEST_F(AdsProcessCBTest, AFailingEntryEndsThePassAndTheRestRunNextFrame) {
    queue->Enqueue(note("before"));
    queue->Enqueue([] { throw std::runtime_error("adapter failed"); });
    queue->Enqueue(note("after"));
    app->step();
    EXPECT_EQ(ran, (std::vector<std::string>{"before"}));
    // The exception leaves the queue and is reported once by the app. The entry was already taken
    // out, so it cannot block the ones behind it.
    EXPECT_EQ(exceptions.size(), 1u);
    app->step();
    EXPECT_EQ(ran, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(AdsProcessCB::queued(), 0u) << "the failed entry does not run again";
}

TEST_F(AdsProcessCBTest, WaitingEntriesCountAmongTheEnginesQueuedWork) {
    // Adds up the counters named "queued", which may include other work, so the checks compare
    // with the value before posting.
    auto queuedWork = [this] {
        long sum = 0;
        for (auto& [name, value] : app->statsCounters())
            if (name == "queued") sum += value;
        return sum;
    };
    long before = queuedWork();
    queue->Enqueue(note("soon"), 0.5f);
    queue->Enqueue(note("later"), 2.0f);
    EXPECT_EQ(queuedWork(), before + 2);
    app->runSeconds(1);
    EXPECT_EQ(queuedWork(), before + 1);
    app->runSeconds(1.1);
    EXPECT_EQ(queuedWork(), before);
    EXPECT_EQ(ran, (std::vector<std::string>{"soon", "later"}));
}

TEST_F(AdsProcessCBTest, ReportsFromAnotherThreadRunOnTheNextFrameInOrder) {
    std::thread plugin([this] {
        for (const char* tag : {"loaded", "shown", "closed"}) AdsProcessCB::EnqueueFromPlugin(note(tag));
    });
    plugin.join();
    // The thread has finished, so its three reports are posted, yet none ran on it: they wait for
    // the main thread's frame.
    EXPECT_TRUE(ran.empty());
    app->step();
    EXPECT_EQ(ran, (std::vector<std::string>{"loaded", "shown", "closed"}));
}

TEST_F(AdsProcessCBTest, WithoutAQueueObjectAPluginReportIsDroppedWithAnError) {
    engine::GameObject::destroyImmediate(queueObject);
    EXPECT_FALSE(AdsProcessCB::Exists());
    EXPECT_THROW(AdsProcessCB::Instance(), std::runtime_error);
    // Starts as true, so that the false below can only come from the call. Instance() throws
    // without a queue, whereas a plugin's thread gets false and a logged error.
    bool queued = true;
    std::thread plugin([&] { queued = AdsProcessCB::EnqueueFromPlugin(note("lost")); });
    plugin.join();
    EXPECT_FALSE(queued);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("AdsProcessCB"), std::string::npos);
    // A new queue object registers itself and runs what is posted from then on.
    engine::GameObject::create("AdsProcessCB").addComponent<AdsProcessCB>();
    EXPECT_TRUE(AdsProcessCB::EnqueueFromPlugin(note("kept")));
    app->runFrames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
}

}  // namespace
