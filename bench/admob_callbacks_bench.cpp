// Both AdMob plug-in objects as the app has them, each heard by its adapter: 500 callbacks in one
// frame, from the main object's thread (banner, collapsible, rectangle, banner-native and
// collapsible native reports) and from the low floor's (interstitial loads and failures), from
// the proxies' entry to the adapters' handling on the main thread. The device clock that every
// report's hooks read is a Java class, as in the app.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>

#include "JavaDevice.h"

#include "ads/admob/AdsAdmobMy.h"
#include "ads/admob/AdsAdmobMyLow.h"
#include "ads/admob/bridge/AdsAdmobMyAndroid.h"
#include "ads/admob/bridge/AdsAdmobMyBridge.h"
#include "ads/admob/bridge/AdsAdmobMyLowAndroid.h"
#include "ads/admob/bridge/AdsAdmobMyLowBridge.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/java/JavaRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/settings/Settings.h"
#include "platform/time/Clocks.h"

namespace {

using engine::JavaArgs;
using T = engine::JavaValue::Type;
using Clock = std::chrono::steady_clock;

// Both plug-in bridges and both adapters in one scene. The member order matters: the engine is
// built from the clock, and the settings are installed on the engine.
struct Kit {
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    std::unique_ptr<engine::Engine> engine =
        std::make_unique<engine::Engine>(engine::Engine::Options{.wallClock = clock});
    std::shared_ptr<engine::Settings> settings =
        engine::Settings::install(*engine, std::make_unique<engine::MemorySettingsBackend>());
    muster::AdsAdmobMyBridge* bridge = nullptr;
    muster::AdsAdmobMyLowBridge* lowBridge = nullptr;
    muster::AdsAdmobMy* admob = nullptr;
    muster::AdsAdmobMyLow* low = nullptr;

    Kit() {
        engine::Log::setQuiet(true);
        bench::defineJavaDevice(clock);
        // Defined before the scene loads, so that the class is there when a bridge asks for it.
        // The object it makes answers every call with an empty value.
        engine::JavaRegistry::define(engine::JavaClassDefinition(muster::AdsAdmobMyAndroid::AdsAdmobMyName)
                                         .constructor({T::Object, T::Object}, [](const JavaArgs&) {
                                             return std::make_shared<bench::SilentJava>(
                                                 muster::AdsAdmobMyAndroid::AdsAdmobMyName);
                                         }));
        engine->registerScene(0, "Services", [this](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            engine::GameObject::create("AdsProcessCB", &root).addComponent<muster::AdsProcessCB>();
            auto& ads = engine::GameObject::create("AdsHelper", &root).addComponent<muster::AdsHelper>();
            bridge = &engine::GameObject::create("Bridge", &root).addComponent<muster::AdsAdmobMyBridge>();
            lowBridge =
                &engine::GameObject::create("LowBridge", &root).addComponent<muster::AdsAdmobMyLowBridge>();
            admob = &engine::GameObject::create("AdsAdmobMy", &root).addComponent<muster::AdsAdmobMy>();
            admob->advhelper = engine::Handle<muster::AdsHelper>(&ads);
            low = &engine::GameObject::create("AdsAdmobMyLow", &root).addComponent<muster::AdsAdmobMyLow>();
        });
        // The builder sets the four pointers, so they may be used only after this.
        engine->loadScene(0);
        engine->runFrames(2);
    }
};

// Two threads raise the callbacks at the same time, then one engine frame on the benchmark's own
// thread handles them all.
void BM_AdmobFiveHundredCallbacksFromBothObjectsInOneFrame(benchmark::State& state) {
    Kit kit;
    // The casts are unchecked and rely on each bridge holding its Android implementation. The Java
    // sides they give are the objects the threads call, so the path measured begins at the
    // proxies' entry.
    auto main = static_cast<muster::AdsAdmobMyAndroid*>(kit.bridge->adsAdmobIF())->javaSide();
    auto second = static_cast<muster::AdsAdmobMyLowAndroid*>(kit.lowBridge->adsAdmobIF())->javaSide();
    const std::string unit = "ca-app-pub-0000000000000000/0000000000";
    const std::string net = "com.google.ads.mediation.admob.AdMobAdapter";
    // Main object: the five strip kinds' loads, impressions and failures (typeAds 0, 1, 2, 10, 6).
    const JavaArgs strips[] = {{0, "bn_default", unit, net},
                               {1, "cl_default", unit, net},
                               {2, "rect_default", unit, net},
                               {10, "bn_default", unit, net},
                               {6, "cl_default", unit, net}};
    // Methods go round by 3 and strips by 5, so 15 calls pass before a pair repeats. Call 7, for
    // example, is onImpresstion for rect_default. The 350 calls give each pair 23 or 24 times.
    const char* const stripMethods[] = {"onLoaded", "onImpresstion", "onLoadFail"};
    const JavaArgs lowLoaded{4, "full_default", unit, net};
    const JavaArgs lowFailed{4, "full_default", unit, "no fill"};
    // Together the 500 of the counter's name; a change to either has to keep the sum.
    constexpr int kMain = 350, kLow = 150;
    double us = 0;
    for (auto _ : state) {
        // Each thread writes its own two times, and they are read after both joins, so they need
        // no lock.
        Clock::time_point startA, startB, endA, endB;
        std::thread a([&] {
            startA = Clock::now();
            for (int i = 0; i < kMain; ++i) main->call(stripMethods[i % 3], strips[i % 5]);
            endA = Clock::now();
        });
        // Even calls report a load and odd ones a failure, 75 of each.
        std::thread b([&] {
            startB = Clock::now();
            for (int i = 0; i < kLow; ++i)
                second->call(i % 2 ? "onLoadFail" : "onLoaded", i % 2 ? lowFailed : lowLoaded);
            endB = Clock::now();
        });
        // Both threads have ended before the frame starts, so every callback has been raised by
        // the time it runs.
        a.join();
        b.join();
        const auto frameStart = Clock::now();
        kit.engine->runFrames(1);
        const auto frameEnd = Clock::now();
        // From the earlier start to the later end, plus the frame; creating and joining the
        // threads is left out. With one thread running from 10 to 400, the other from 30 to 250
        // and a frame of 600 microseconds, the span is 390 + 600 = 990.
        const auto span = (std::max(endA, endB) - std::min(startA, startB)) + (frameEnd - frameStart);
        us = std::chrono::duration<double, std::micro>(span).count();
        state.SetIterationTime(us / 1e6);
        // One frame has to empty the queue. With callbacks left over, the time would stand for
        // fewer than 500, so the run is reported as an error instead.
        if (muster::AdsProcessCB::queued() != 0) state.SkipWithError("callbacks left in the queue");
    }
    // The last iteration's time, not an average over the five.
    state.counters["us_for_500"] = us;
}
BENCHMARK(BM_AdmobFiveHundredCallbacksFromBothObjectsInOneFrame)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
