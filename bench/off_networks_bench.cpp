// The switched-off networks' cost: an idle frame of the ads orchestrator with one live network,
// without (0) and with (1) the four switched-off adapters, their three bridges and the MAX
// settings object registered beside it (time and heap allocations per frame, compared within one
// run); and the orchestrator's pass that starts every registered adapter, over the four alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "AllocationCount.h"
#include "StripAdapter.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/core/contract/AdNetworkIds.h"
#include "ads/networks/off/AdsAFbMy.h"
#include "ads/networks/off/AdsFbMyBridge.h"
#include "ads/networks/off/AdsMax.h"
#include "ads/networks/off/AdsMaxMy.h"
#include "ads/networks/off/AdsMaxMyBridge.h"
#include "ads/networks/off/AdsToponMe.h"
#include "ads/networks/off/MaxMediationCf.h"
#include "ads/networks/off/MyAdsOpenBridge.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/settings/Settings.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace id = muster::ad_network;
// Long enough for the orchestrator's first loads and its readiness timer to have run.
constexpr int kWarmFrames = 1200;

struct Launch {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::shared_ptr<engine::Settings> settings =
        engine::Settings::install(*engine, std::make_unique<engine::MemorySettingsBackend>());
    muster::AdsHelper* ads = nullptr;

    // `live`: the one live network; `switchedOff`: the four, their bridges and MAX's settings.
    Launch(bool live, bool switchedOff) {
        engine::Log::setQuiet(true);
        engine->registerScene(0, "Services", [this, live, switchedOff](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            engine::GameObject::create("AdsProcessCB", &root).addComponent<muster::AdsProcessCB>();
            ads = &engine::GameObject::create("AdsHelper", &root).addComponent<muster::AdsHelper>();
            if (live) {
                auto& a = engine::GameObject::create("Adapter", &root).addComponent<bench::StripAdapter>();
                ads->adsAdmob = ads->adsAdmobMy = engine::Handle<muster::AdsBase>(&a);
            }
            if (!switchedOff) return;
            auto off = [&root]<class Adapter>(int network) {
                auto& a = engine::GameObject::create("Off", &root).addComponent<Adapter>();
                a.adsType = network;
                return engine::Handle<muster::AdsBase>(&a);
            };
            ads->adsFb = off.operator()<muster::AdsAFbMy>(id::kFacebook);
            ads->adsApplovinMax = off.operator()<muster::AdsMax>(id::kApplovinMax);
            ads->adsApplovinMaxMy = off.operator()<muster::AdsMaxMy>(id::kApplovinMaxMy);
            ads->adsToponMe = off.operator()<muster::AdsToponMe>(id::kTopon);
            engine::GameObject::create("B1", &root).addComponent<muster::AdsMaxMyBridge>();
            engine::GameObject::create("B2", &root).addComponent<muster::AdsFbMyBridge>();
            engine::GameObject::create("B3", &root).addComponent<muster::MyAdsOpenBridge>();
            engine::GameObject::create("Cf", &root).addComponent<muster::MaxMediationCf>();
        });
        engine->loadScene(0);
    }
};

void BM_IdleFrameWithSwitchedOffNetworks(benchmark::State& state) {
    Launch launch(true, state.range(0) == 1);
    launch.engine->runFrames(kWarmFrames);
    long frames = 0;
    bench::startCountingAllocations();
    for (auto _ : state) {
        launch.engine->runFrames(1);
        ++frames;
    }
    state.counters["allocs_per_frame"] = double(bench::stopCountingAllocations()) / double(frames);
}
BENCHMARK(BM_IdleFrameWithSwitchedOffNetworks)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The orchestrator's start of its adapters (`initAds`), with the four switched-off ones alone
// registered, each time in a fresh engine so that their once-per-engine set-up runs.
void BM_InitAdsPassOverTheFour(benchmark::State& state) {
    for (auto _ : state) {
        Launch launch(false, true);
        const auto begin = Clock::now();
        launch.ads->initAds();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
}
BENCHMARK(BM_InitAdsPassOverTheFour)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
