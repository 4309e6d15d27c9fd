/*
 * Checks how sandbox services deliver work on threads of their own while a run stays repeatable.
 * Work is queued on a named worker with a delay, runs on that worker's thread during a settle once
 * the clock has reached its due time, and gets to the main thread through a queue that the
 * engine's step empties. The tests go from a single worker, through Java-style proxies and several
 * workers at once, to messages sent to a named object.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/sandbox/SandboxThreads.h"
#include "host/sandbox/ServiceWorker.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/engine/Engine.h"
#include "platform/java/JavaMessage.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"
#include "platform/java/JavaRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clocks.h"

namespace {

using namespace engine;
using host::SandboxThreads;
using host::ServiceWorker;
using Type = JavaValue::Type;

TEST(ServiceWorker, DeliversOnItsThreadByDueTimeOnlyWhenSettledAndCountsFollowUpsFromTheDueTime) {
    ManualWallClock clock;
    const int64_t start = clock.utcMillis();
    ServiceWorker worker("test", clock);
    std::mutex mutex;
    std::vector<std::string> got;
    std::vector<std::thread::id> threads;
    auto note = [&](std::string what) {
        // Copies the text, since the parameter is gone by the time the worker runs this; the lists
        // and the mutex are locals of the test and outlive the work.
        return [&, what] {
            std::lock_guard lock(mutex);
            got.push_back(what);
            threads.push_back(std::this_thread::get_id());
        };
    };
    // Queued out of order on purpose: due times decide, and the two due at 100 must keep the order
    // they were queued in.
    worker.after(300, note("slow"));
    worker.after(100, note("first of two"));
    worker.after(100, note("second of two"));
    worker.after(0, note("at once"));
    // Real time, not the test's clock: it gives a worker that wrongly ran by itself the chance to
    // show it.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(got.empty()) << "nothing answers inside the call or between settles";

    worker.settle();
    EXPECT_EQ(got, (std::vector<std::string>{"at once"}));
    clock.set(start + 99);
    worker.settle();
    EXPECT_EQ(got.size(), 1u);
    clock.set(start + 100);
    worker.settle();
    EXPECT_EQ(got, (std::vector<std::string>{"at once", "first of two", "second of two"}));
    // Due at once, yet it waits for the next settle: between settles nothing runs.
    worker.after(0, note("between"));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(got.size(), 3u);
    worker.settle();
    EXPECT_EQ(got.back(), "between");

    // Time away: the follow-up counts from its parent's due time, so both fall due in one settle.
    worker.after(500, [&] { worker.after(500, note("follow-up")); });
    // The parent was queued at start + 100, so it is due at start + 600 and its follow-up at start
    // + 1100, both long past. Counted from the clock's new time, the follow-up would be due at
    // start + 10,500 and would still be pending.
    clock.set(start + 10'000);
    worker.settle();
    EXPECT_EQ(got, (std::vector<std::string>{"at once", "first of two", "second of two", "between", "slow",
                                             "follow-up"}));
    EXPECT_EQ(worker.pending(), 0u);
    for (auto id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

// A stand-in plug-in object that answers each request later from its service's thread, through
// the proxy it was built with, as the ad plug-ins do.
void defineEchoClass(SandboxThreads& threads) {
    // The definition holds a reference to the threads, so the registry must be reset before they
    // are destroyed.
    JavaRegistry::define(
        JavaClassDefinition("test.Echo").constructor({Type::Object}, [&threads](const JavaArgs& a) {
            auto listener = a[0].object();
            auto echo = std::make_shared<JavaStandInObject>("test.Echo");
            echo->define("request", {Type::Text, Type::Int}, [&threads, listener](const JavaArgs& x) {
                auto text = x[0].text();
                auto delay = x[1].intValue();
                // Text and listener are captured by value because the request's arguments are gone
                // when the answer falls due.
                threads.worker("echo").after(delay, [listener, text] { listener->call("onAnswer", {text}); });
                return JavaValue(true);
            });
            return echo;
        }));
}

// The receiving side: invoke() runs on the service's thread, notes that thread and passes the text
// on to the main thread.
class EchoProxy final : public JavaProxy {
  public:
    EchoProxy() : JavaProxy("test.IFEcho") {}
    // Detaches in the destructor's body, while the two lists a callback writes to still exist.
    ~EchoProxy() override { detach(); }
    std::vector<std::string> onMain;
    // Written on the service's thread and read by the test after settle() has returned.
    std::vector<std::thread::id> callbackThreads;

  protected:
    JavaValue invoke(std::string_view method, const JavaArgs& args) override {
        if (method != "onAnswer") throw JavaException(kNoSuchMethod, std::string(method));
        callbackThreads.push_back(std::this_thread::get_id());
        std::string text = args[0].text();
        // Captures this, so the proxy must still be there when the step runs the posted work.
        MainThreadDispatcher::post([this, text] { onMain.push_back(text); });
        return {};
    }
};

TEST(JavaProxy, CallbacksComeFromAnotherThreadInOrderAndReachTheMainThreadThroughTheDispatcher) {
    // The registry is shared by the whole process, so the test clears it both before and after
    // itself.
    JavaRegistry::reset();
    auto clock = std::make_shared<ManualWallClock>();
    Engine engine({clock, 1});
    SandboxThreads threads(*clock);
    defineEchoClass(threads);
    EchoProxy proxy;
    JavaObject echo("test.Echo", {proxy});
    // All twenty share one delay, so nothing but the order of the requests can decide the order of
    // the answers.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(echo.call<bool>("request", {std::to_string(i), int32_t{200}}));

    threads.settle();
    EXPECT_TRUE(proxy.callbackThreads.empty()) << "answers take their delay";
    clock->set(clock->utcMillis() + 200);
    threads.settle();
    // The settle has run all the callbacks, yet onMain stays empty until the engine steps.
    ASSERT_EQ(proxy.callbackThreads.size(), 20u);
    for (auto id : proxy.callbackThreads) EXPECT_NE(id, std::this_thread::get_id());
    EXPECT_TRUE(proxy.onMain.empty()) << "shared state waits for the main thread";
    engine.step();
    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i) expected.push_back(std::to_string(i));
    EXPECT_EQ(proxy.onMain, expected);
    JavaRegistry::reset();
}

// Two services answering at scattered times: the order of work reaching the main thread is the
// same in every run, for the same requests and clock.
std::vector<std::string> runScatteredServices() {
    auto clock = std::make_shared<ManualWallClock>();
    // The same 7 goes in each time, and the comparison between runs rests on random() then giving
    // the same delays.
    Engine engine({clock, 7});
    std::vector<std::string> order;
    {
        // The inner scope ends the workers before the engine and the list they write to.
        SandboxThreads threads(*clock);
        // From here each engine step settles the workers, so the loop below never calls settle()
        // itself.
        threads.settleEachFrame(engine);
        for (int i = 0; i < 30; ++i) {
            std::string label = std::to_string(i);
            int delay = engine.random().range(0, 400);
            const char* service = i % 2 ? "ads" : "analytics";
            threads.worker(service).after(delay, [&order, label, service] {
                MainThreadDispatcher::post(
                    [&order, label, service] { order.push_back(std::string(service) + label); });
            });
        }
        // Thirty frames of 16,667 microseconds come to just over 500 ms, past the longest delay of
        // 400, so nothing may be left pending.
        for (int frame = 0; frame < 30; ++frame) {
            clock->advanceMicros(16'667);
            engine.step();
        }
        EXPECT_EQ(threads.pending(), 0u);
    }
    return order;
}

TEST(SandboxThreads, SettlingBeforeEachFrameGivesTheSameOrderEveryRun) {
    auto first = runScatteredServices();
    // Without this, runs that delivered nothing would count as equal.
    EXPECT_EQ(first.size(), 30u);
    for (int run = 0; run < 5; ++run) EXPECT_EQ(runScatteredServices(), first);
}

TEST(SandboxThreads, ASettleAlsoRunsWhatDeliveriesQueueOnOtherWorkers) {
    ManualWallClock clock;
    SandboxThreads threads(clock);
    // Atomic because three different workers write it and the test's thread reads it.
    std::atomic<int> chain{0};
    // "b" settles after "a"; its delivery queues on "a" again, and one settle runs the whole chain.
    threads.worker("a");
    threads.worker("b").after(0, [&] {
        chain = 1;
        threads.worker("a").after(0, [&] {
            chain = 2;
            threads.worker("c").after(0, [&] { chain = 3; });
        });
    });
    threads.settle();
    EXPECT_EQ(chain, 3);
    EXPECT_EQ(threads.pending(), 0u);
}

struct Receiver : Component {
    std::vector<std::string> got;
    // Noted when the component is made, on the test's thread, to compare with the thread each
    // message comes on.
    std::thread::id mainThread = std::this_thread::get_id();
    bool receiveMessage(std::string_view method, std::string_view argument) override {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        // Returning false says that this component doesn't handle the method.
        if (method != "HandleGetCountryCode") return false;
        got.emplace_back(argument);
        return true;
    }
};

TEST(JavaMessage, AMessageFromAPlugInThreadReachesTheNamedObjectOnTheMainThreadAtTheNextFrame) {
    auto clock = std::make_shared<ManualWallClock>();
    Engine engine({clock, 1});
    auto& receiver = GameObject::create("GameHelper").addComponent<Receiver>();
    Log::setQuiet(true);
    std::vector<std::string> warnings;
    int sink = Log::addSink({[&](LogLevel level, std::string_view text) {
                                 if (level == LogLevel::Warning) warnings.emplace_back(text);
                             },
                             nullptr});
    std::thread plugin([] {
        JavaMessage::send("GameHelper", "HandleGetCountryCode", "vn");
        JavaMessage::send("GameHelper", "HandleGetCountryCode", "us");
        JavaMessage::send("Nobody", "HandleGetCountryCode", "de");
    });
    // Joined before the check, so an empty list means the messages are waiting for a frame and not
    // that the thread was slow.
    plugin.join();
    EXPECT_TRUE(receiver.got.empty());
    engine.step();
    // The sink writes into a local list, so it has to go before the test returns.
    Log::removeSink(sink);
    Log::setQuiet(false);
    EXPECT_EQ(receiver.got, (std::vector<std::string>{"vn", "us"}));
    // Stops the test here if the list is empty, since the next line reads its first entry.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Nobody"), std::string::npos);
}

}  // namespace
