// The plug-in bridge kit's figures, measured on the AdMob bridge over a fake plug-in. A callback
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
    SilentPlugin() : engine::JavaInstance(muster::AdsAdmobMyAndroid::AdsAdmobMyName) {}
    engine::JavaValue call(std::string_view, const JavaArgs&) override { return {}; }
};

struct Activity final : engine::JavaInstance {
    Activity() : engine::JavaInstance(engine::JavaPlayer::kActivityClassName) {}
    bool isActivity() const override { return true; }
    engine::JavaValue call(std::string_view, const JavaArgs&) override { return {}; }
};

// An engine with the callback queue and one AdMob bridge; a second proxy stands for the second
// plug-in object of the same interface.
struct Kit {
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    std::unique_ptr<engine::Engine> engine =
        std::make_unique<engine::Engine>(engine::Engine::Options{.wallClock = clock});
    muster::AdsAdmobMyBridge* bridge = nullptr;
    std::unique_ptr<muster::AdsAdmobMyAndroid> second;

    Kit() {
        engine::Log::setQuiet(true);
        auto activity = std::make_shared<Activity>();
        engine::JavaRegistry::define(engine::JavaClassDefinition(engine::JavaPlayer::kClassName)
                                         .staticField(engine::JavaPlayer::kActivityField,
                                                      [activity] { return engine::JavaValue(activity); }));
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

// Two plug-in threads deliver their callbacks at once (`a` and `b`, each run on its own thread),
// then one frame raises them. Each thread times its own deliveries, so that starting the threads is
// not counted; the span runs from the first entry to the last handler's call. Seconds.
double deliverAndRaise(Kit& kit, const std::function<void()>& a, const std::function<void()>& b) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point startA, startB, endA, endB;
    std::thread first([&] {
        startA = Clock::now();
        a();
        endA = Clock::now();
    });
    std::thread second([&] {
        startB = Clock::now();
        b();
        endB = Clock::now();
    });
    first.join();
    second.join();
    auto frameStart = Clock::now();
    kit.engine->runFrames(1);
    auto frameEnd = Clock::now();
    // The deliveries' span (the two threads overlap) and the frame that raises them.
    auto delivering = std::max(endA, endB) - std::min(startA, startB);
    return std::chrono::duration<double>(delivering + (frameEnd - frameStart)).count();
}

void BM_ThousandCallbacksFromTwoObjectsReachTheirHandlerInOneFrame(benchmark::State& state) {
    constexpr int kPerObject = 500;
    Kit kit;
    auto& events = muster::AdsAdmobMyBridge::Events();
    long heard = 0;
    events.onInterstitialLoaded.subscribe(
        [&](const std::string&, const std::string&, const std::string&) { ++heard; });
    const JavaArgs args{4, "full_default", "ca-app-pub-0000000000000000/0000000000", "admob"};
    auto faceA = kit.first().javaSide();
    auto faceB = kit.second->javaSide();
    double total = 0;
    for (auto _ : state) {
        heard = 0;
        double seconds = deliverAndRaise(
            kit,
            [&] {
                for (int i = 0; i < kPerObject; ++i) faceA->call("onLoaded", args);
            },
            [&] {
                for (int i = 0; i < kPerObject; ++i) faceB->call("onLoaded", args);
            });
        if (heard != 2 * kPerObject) state.SkipWithError("not every callback reached its handler");
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["per_callback_ns"] = total / double(state.iterations()) / (2 * kPerObject) * 1e9;
}
BENCHMARK(BM_ThousandCallbacksFromTwoObjectsReachTheirHandlerInOneFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// Both objects as the app has them: the main one (AdMob's) and the low floor's, each through its
// own bridge. 500 callbacks in all: banner and interstitial loads on the main object, the low
// floor's interstitial loads on the second, delivered from their own threads and raised in one
// frame.
void BM_FiveHundredCallbacksFromTheMainAndLowFloorObjectsInOneFrame(benchmark::State& state) {
    constexpr int kPerObject = 250;
    Kit kit;
    auto& low = engine::GameObject::create("LowBridge").addComponent<muster::AdsAdmobMyLowBridge>();
    kit.engine->runFrames(1);
    long heard = 0;
    auto count = [&](const std::string&, const std::string&, const std::string&) { ++heard; };
    auto& events = muster::AdsAdmobMyBridge::Events();
    events.onInterstitialLoaded.subscribe(count);
    events.onBNLoaded.subscribe(count);
    muster::AdsAdmobMyLowBridge::Events().onInterstitialLoaded.subscribe(count);
    const JavaArgs full{4, "full_default", "ca-app-pub-0000000000000000/0000000000", "admob"};
    const JavaArgs banner{0, "bn_default", "ca-app-pub-0000000000000000/0000000001", "admob"};
    auto main = kit.first().javaSide();
    auto second = static_cast<muster::AdsAdmobMyLowAndroid*>(low.adsAdmobIF())->javaSide();
    double total = 0;
    for (auto _ : state) {
        heard = 0;
        double seconds = deliverAndRaise(
            kit,
            [&] {
                for (int i = 0; i < kPerObject; ++i) main->call("onLoaded", i % 2 ? full : banner);
            },
            [&] {
                for (int i = 0; i < kPerObject; ++i) second->call("onLoaded", full);
            });
        if (heard != 2 * kPerObject) state.SkipWithError("not every callback reached its handler");
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["per_callback_ns"] = total / double(state.iterations()) / (2 * kPerObject) * 1e9;
}
BENCHMARK(BM_FiveHundredCallbacksFromTheMainAndLowFloorObjectsInOneFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
