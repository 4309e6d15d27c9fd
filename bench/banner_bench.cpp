// The banners' figures: what a wanted banner with its health loop adds to an idle frame's logic
// step, and what 200 cycles of banner rotation, a collapsible native and a collapsible banner
// leave behind (objects, routines, queued steps, resident memory), over adapters that answer
// every strip request at the next frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "StripAdapter.h"

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/settings/Settings.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCycles = 200;
constexpr int kFramesPerStep = 2;

struct Launch {
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::shared_ptr<engine::Settings> settings =
        engine::Settings::install(*engine, std::make_unique<engine::MemorySettingsBackend>());
    muster::AdsHelper* ads = nullptr;

    Launch() {
        engine::Log::setQuiet(true);
        engine->registerScene(0, "Services", [this](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            engine::GameObject::create("AdsProcessCB", &root).addComponent<muster::AdsProcessCB>();
            ads = &engine::GameObject::create("AdsHelper", &root).addComponent<muster::AdsHelper>();
            auto adapter = [&root](int id) {
                auto& a = engine::GameObject::create("Adapter", &root).addComponent<bench::StripAdapter>();
                a.adsType = id;
                return engine::Handle<muster::AdsBase>(&a);
            };
            ads->adsAdmob = adapter(0);
            ads->adsAdmobMy = adapter(0);
            ads->adsIron = adapter(3);
            ads->adsMyTarget = adapter(8);
        });
        engine->loadScene(0);
        engine->runFrames(1);
        ads->currConfig.bnStepShowCircle = {3, 8, 0};
        ads->currConfig.bnStepShowRe = {0};
        ads->currConfig.fullFlagFor2vscl = 7;
        ads->initListBN();
        ads->onAdsInitSuc();
    }
    void banner(const std::string& placement, int flagCollapse) {
        bench::wantBanner(*ads, placement, flagCollapse);
        engine->runFrames(kFramesPerStep);
    }
};

// An idle frame's logic step, with no banner (0) or with a banner on screen and its health loop
// running (1).
void BM_IdleFrameWithBanner(benchmark::State& state) {
    Launch launch;
    if (state.range(0) == 1) launch.banner("startlevel", 0);
    for (auto _ : state) launch.engine->runFrames(1);
}
BENCHMARK(BM_IdleFrameWithBanner)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 200 cycles of a rotated banner, a collapsible native and a collapsible banner, each hidden
// again: the counts after against those before.
void BM_BannerCycles(benchmark::State& state) {
    for (auto _ : state) {
        Launch launch;
        launch.banner("warm", 0);
        launch.ads->hideBanner(0, false);
        launch.engine->runFrames(kFramesPerStep);
        const engine::EngineStats before = launch.engine->stats();
        const double rssBefore = bench::residentMb();
        const auto begin = Clock::now();
        for (int i = 0; i < kCycles; ++i) {
            launch.banner("startlevel", 0);
            launch.banner("menu", 1);
            launch.ads->hideBanner(0, false);
            launch.ads->useNativeCollapse = 0;
            launch.ads->showBannerCollapse("menu", muster::AD_BANNER_POS::BOTTOM,
                                           muster::App_Open_ad_Orien::Orien_Portraid, 0, 0, 0, 1, 100 + i);
            launch.engine->runFrames(kFramesPerStep);
            launch.ads->hideBannerCollapse(false);
            launch.ads->hideBanner(0, false);
            launch.ads->useNativeCollapse = 1;
            launch.engine->runFrames(kFramesPerStep);
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
        const engine::EngineStats after = launch.engine->stats();
        state.counters["objects_delta"] = double(after.objects) - double(before.objects);
        state.counters["routines_delta"] = double(after.routines) - double(before.routines);
        state.counters["delayed_delta"] = double(after.delayedCalls) - double(before.delayedCalls);
        state.counters["queued_after"] = double(muster::AdsProcessCB::queued());
        state.counters["rss_delta_mb"] = bench::residentMb() - rssBefore;
    }
}
BENCHMARK(BM_BannerCycles)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
