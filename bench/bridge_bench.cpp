// The plug-in bridge kit's figures, measured on the AdMob bridge over a fake plug-in, and the
// same figures of the myTarget bridge (Yandex's is the same code under other names). A callback
// for an event nobody hears, from an already-boxed argument list (the proxy's dispatch by name
// left out): its time, heap allocations and queue entries. And with a handler, from the proxy's
// entry (dispatch by name included) to the handler's call on the main thread: 1,000 callbacks
// from two plug-in objects on two threads, raised in one frame, time per callback (medians).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "AllocationCount.h"
#include "ads/admob/bridge/AdsAdmobMyAndroid.h"
#include "ads/admob/bridge/AdsAdmobMyBridge.h"
#include "ads/admob/bridge/AdsAdmobMyLowAndroid.h"
#include "ads/admob/bridge/AdsAdmobMyLowBridge.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/networks/mytarget/AdsMyTargetBridge.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/java/JavaInstance.h"
#include "platform/java/JavaPlayer.h"
#include "platform/java/JavaRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clocks.h"

namespace {

using engine::JavaArgs;
using T = engine::JavaValue::Type;

// A plug-in object that takes every call and never calls back by itself.
struct SilentPlugin final : engine::JavaInstance {
    explicit SilentPlugin(const char* className = muster::AdsAdmobMyAndroid::AdsAdmobMyName)
        : engine::JavaInstance(className) {}
    engine::JavaValue call(std::string_view, const JavaArgs&) override { return {}; }
};

struct Activity final : engine::JavaInstance {
    Activity() : engine::JavaInstance(engine::JavaPlayer::kActivityClassName) {}
    bool isActivity() const override { return true; }
    engine::JavaValue call(std::string_view, const JavaArgs&) override { return {}; }
};

// The player class with its current activity, which every plug-in object is made with.
void defineActivity() {
    engine::Log::setQuiet(true);
    auto activity = std::make_shared<Activity>();
    engine::JavaRegistry::define(engine::JavaClassDefinition(engine::JavaPlayer::kClassName)
                                     .staticField(engine::JavaPlayer::kActivityField,
                                                  [activity] { return engine::JavaValue(activity); }));
}

// An engine with the callback queue and one AdMob bridge; a second proxy stands for the second
// plug-in object of the same interface.
struct Kit {
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    std::unique_ptr<engine::Engine> engine =
        std::make_unique<engine::Engine>(engine::Engine::Options{.wallClock = clock});
    muster::AdsAdmobMyBridge* bridge = nullptr;
    std::unique_ptr<muster::AdsAdmobMyAndroid> second;

    Kit() {
        defineActivity();
        engine::JavaRegistry::define(engine::JavaClassDefinition(muster::AdsAdmobMyAndroid::AdsAdmobMyName)
                                         .constructor({T::Object, T::Object}, [](const JavaArgs&) {
                                             return std::make_shared<SilentPlugin>();
                                         }));
        engine::GameObject::create("AdsProcessCB").addComponent<muster::AdsProcessCB>();
        bridge = &engine::GameObject::create("Bridge").addComponent<muster::AdsAdmobMyBridge>();
        second = std::make_unique<muster::AdsAdmobMyAndroid>(muster::AdsAdmobMyBridge::SharedEvents());
        engine->runFrames(1);
    }
    muster::AdsAdmobMyAndroid& first() {
        return *static_cast<muster::AdsAdmobMyAndroid*>(bridge->adsAdmobIF());
    }
};

void BM_CallbackWithoutAHandlerIsDropped(benchmark::State& state) {
    Kit kit;
    const muster::PluginProxy::Callback* row = kit.first().callbackNamed("onLoaded");
    // A banner's load: nobody hears onBNLoaded. Texts past the short-text buffer, so a copy
    // would show as an allocation.
    const JavaArgs args{0, "banner_default_placement", "ca-app-pub-0000000000000000/0000000000",
                        "admob_network"};
    const size_t queuedBefore = muster::AdsProcessCB::queued();
    bench::startCountingAllocations();
    for (auto _ : state) {
        row->receive(kit.first(), args);
        benchmark::ClobberMemory();
    }
    long allocations = bench::stopCountingAllocations();
    state.counters["allocs"] = double(allocations);
    state.counters["queued"] = double(muster::AdsProcessCB::queued() - queuedBefore);
}
BENCHMARK(BM_CallbackWithoutAHandlerIsDropped)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Sends 500 callbacks from each of two proxies' threads, then runs the frame that raises them;
// the time from the first entry to the last handler's call, per iteration, and per callback.
void timeThousandCallbacks(benchmark::State& state, engine::Engine& engine,
                           const std::shared_ptr<engine::JavaInstance>& faceA,
                           const std::shared_ptr<engine::JavaInstance>& faceB, std::string_view method,
                           const JavaArgs& args, const long& heard, const std::function<void()>& reset) {
    constexpr int kPerObject = 500;
    double total = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        reset();
        // Each thread times its own deliveries, so that starting the threads is not counted;
        // the span runs from the first entry to the last handler's call.
        Clock::time_point startA, startB, endA, endB;
        std::thread a([&] {
            startA = Clock::now();
            for (int i = 0; i < kPerObject; ++i) faceA->call(method, args);
            endA = Clock::now();
        });
        std::thread b([&] {
            startB = Clock::now();
            for (int i = 0; i < kPerObject; ++i) faceB->call(method, args);
            endB = Clock::now();
        });
        a.join();
        b.join();
        auto frameStart = Clock::now();
        engine.runFrames(1);
        auto frameEnd = Clock::now();
        // The deliveries' span (the two threads overlap) and the frame that raises them.
        auto delivering = std::max(endA, endB) - std::min(startA, startB);
        double seconds = std::chrono::duration<double>(delivering + (frameEnd - frameStart)).count();
        if (heard != 2 * kPerObject) state.SkipWithError("not every callback reached its handler");
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["per_callback_ns"] = total / double(state.iterations()) / (2 * kPerObject) * 1e9;
}

void BM_ThousandCallbacksFromTwoObjectsReachTheirHandlerInOneFrame(benchmark::State& state) {
    Kit kit;
    long heard = 0;
    muster::AdsAdmobMyBridge::Events().onInterstitialLoaded.subscribe(
        [&](const std::string&, const std::string&, const std::string&) { ++heard; });
    const JavaArgs args{4, "full_default", "ca-app-pub-0000000000000000/0000000000", "admob"};
    timeThousandCallbacks(state, *kit.engine, kit.first().javaSide(), kit.second->javaSide(), "onLoaded",
                          args, heard, [&] { heard = 0; });
}
BENCHMARK(BM_ThousandCallbacksFromTwoObjectsReachTheirHandlerInOneFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The same with the myTarget bridge: its proxy and a second one of the same interface.
struct SlotKit {
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    std::unique_ptr<engine::Engine> engine =
        std::make_unique<engine::Engine>(engine::Engine::Options{.wallClock = clock});
    muster::AdsMyTargetBridge* bridge = nullptr;
    std::unique_ptr<muster::AdsMyTargetAndroid> second;

    SlotKit() {
        defineActivity();
        engine::JavaRegistry::define(engine::JavaClassDefinition(muster::AdsMyTargetName)
                                         .constructor({T::Object, T::Object}, [](const JavaArgs&) {
                                             return std::make_shared<SilentPlugin>(muster::AdsMyTargetName);
                                         }));
        engine::GameObject::create("AdsProcessCB").addComponent<muster::AdsProcessCB>();
        bridge = &engine::GameObject::create("Bridge").addComponent<muster::AdsMyTargetBridge>();
        second = std::make_unique<muster::AdsMyTargetAndroid>(
            muster::AdsMyTargetName, muster::IFAdsMyTargetName, muster::AdsMyTargetBridge::sharedEvents());
        engine->runFrames(1);
    }
};

void BM_SlotCallbackWithoutAHandlerIsDropped(benchmark::State& state) {
    SlotKit kit;
    const muster::PluginProxy::Callback* row = kit.bridge->proxy()->callbackNamed("onFullLoadFail");
    const JavaArgs args{"no fill for the slot id of the interstitial placement"};
    const size_t queuedBefore = muster::AdsProcessCB::queued();
    bench::startCountingAllocations();
    for (auto _ : state) {
        row->receive(*kit.bridge->proxy(), args);
        benchmark::ClobberMemory();
    }
    long allocations = bench::stopCountingAllocations();
    state.counters["allocs"] = double(allocations);
    state.counters["queued"] = double(muster::AdsProcessCB::queued() - queuedBefore);
}
BENCHMARK(BM_SlotCallbackWithoutAHandlerIsDropped)
    ->Unit(benchmark::kNanosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_SlotThousandCallbacksFromTwoObjectsReachTheirHandlerInOneFrame(benchmark::State& state) {
    SlotKit kit;
    long heard = 0;
    muster::AdsMyTargetBridge::events().onInterstitialLoadFail.subscribe(
        [&](const std::optional<std::string>&) { ++heard; });
    const JavaArgs args{"no fill"};
    timeThousandCallbacks(state, *kit.engine, kit.bridge->proxy()->javaSide(), kit.second->javaSide(),
                          "onFullLoadFail", args, heard, [&] { heard = 0; });
}
BENCHMARK(BM_SlotThousandCallbacksFromTwoObjectsReachTheirHandlerInOneFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Both objects as the app has them, each through its own bridge: AdMob's and the low floor's,
// 500 interstitial loads from each one's thread, raised in one frame.
void BM_ThousandCallbacksFromTheMainAndLowFloorObjectsInOneFrame(benchmark::State& state) {
    Kit kit;
    auto& low = engine::GameObject::create("LowBridge").addComponent<muster::AdsAdmobMyLowBridge>();
    kit.engine->runFrames(1);
    long heard = 0;
    auto count = [&](const std::string&, const std::string&, const std::string&) { ++heard; };
    muster::AdsAdmobMyBridge::Events().onInterstitialLoaded.subscribe(count);
    muster::AdsAdmobMyLowBridge::Events().onInterstitialLoaded.subscribe(count);
    const JavaArgs args{4, "full_default", "ca-app-pub-0000000000000000/0000000000", "admob"};
    auto* second = static_cast<muster::AdsAdmobMyLowAndroid*>(low.adsAdmobIF());
    timeThousandCallbacks(state, *kit.engine, kit.first().javaSide(), second->javaSide(), "onLoaded", args,
                          heard, [&] { heard = 0; });
}
BENCHMARK(BM_ThousandCallbacksFromTheMainAndLowFloorObjectsInOneFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
