// The interstitial request's figures (medians over repetitions): a request refused by the call
// count, and one shown through a five-network waterfall whose first four networks have nothing
// loaded. The networks answer at once and never call back, so that the request alone is timed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/core/contract/UnservedAdapter.h"
#include "host/desktop/LinkOpener.h"
#include "host/sandbox/AndroidStandIn.h"
#include "host/sandbox/PluginUtilStandIn.h"
#include "host/sandbox/SandboxThreads.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/settings/Settings.h"
#include "platform/time/Clocks.h"

namespace {

// A network whose interstitial is loaded or not, and whose show always starts.
class WaterfallAdapter : public muster::UnservedAdapter {
  public:
    std::string getname() override { return "bench"; }
    void AdsAwake() override { setIsEnable(true); }
    int getFullLoaded(std::string) override { return loaded ? 1 : 0; }
    bool showFull(std::string, float, bool, muster::AdCallBack) override { return true; }
    bool loaded = false;
};

// The orchestrator with the sandbox's plug-in behind the device clock, as the app runs it.
struct Orchestrator {
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    std::unique_ptr<engine::Engine> engine =
        std::make_unique<engine::Engine>(engine::Engine::Options{.wallClock = clock});
    host::SandboxThreads threads{*clock};
    host::LinkOpener links{false, [](const std::vector<std::string>&) { return false; }};
    host::SandboxConfig config;
    std::unique_ptr<host::AndroidStandIn> android;
    std::unique_ptr<host::PluginUtilStandIn> plugin;
    std::shared_ptr<engine::Settings> settings;
    muster::AdsHelper* ads = nullptr;

    Orchestrator() {
        config.countryMessageMillis = -1;
        android = std::make_unique<host::AndroidStandIn>(config, "com.muster.crowd", threads, links);
        plugin =
            std::make_unique<host::PluginUtilStandIn>(config, "com.muster.crowd", threads, links, *clock);
        settings = engine::Settings::install(*engine, std::make_unique<engine::MemorySettingsBackend>());
        engine->registerScene(0, "Services", [](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            engine::GameObject::create("AdsProcessCB", &root).addComponent<muster::AdsProcessCB>();
            engine::GameObject::create("AdsHelper", &root).addComponent<muster::AdsHelper>();
        });
        engine->loadScene(0);
        engine->runFrames(1);
        ads = muster::AdsHelper::Instance();
        const std::vector<int> networks{8, 9, 3, 60, 10};
        for (int id : networks) {
            auto& a = engine::GameObject::create("Network").addComponent<WaterfallAdapter>();
            a.adsType = id;
            a.loaded = id == networks.back();
            ads->listAds.set(id, engine::Handle<muster::AdsBase>(&a));
        }
        ads->currConfig.fullStepShowCircle = networks;
        ads->currConfig.fullStepShowRe.clear();
        ads->currConfig.fullSessionStart = ads->currConfig.fullLevelStart = ads->currConfig.fullTimeStart = 0;
        ads->fullDeltalTimeCurr = 0;
        ads->countFullShowOfDay = 1'000'000'000;
    }
    bool request(bool checkNumOver) {
        return ads->showFull("win", 1, 0, 0, 0, false, false, checkNumOver, nullptr, true, false);
    }
};

void BM_ShowFullRefusedByTheCallCount(benchmark::State& state) {
    engine::Log::setQuiet(true);
    Orchestrator o;
    o.ads->currConfig.fullDefaultNumover = 1'000'000'000;
    for (auto _ : state) benchmark::DoNotOptimize(o.request(true));
    if (o.request(true)) state.SkipWithError("the request was not refused");
    engine::Log::reset();
}
BENCHMARK(BM_ShowFullRefusedByTheCallCount)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

void BM_ShowFullThroughAFiveNetworkWaterfall(benchmark::State& state) {
    engine::Log::setQuiet(true);
    Orchestrator o;
    for (auto _ : state) {
        benchmark::DoNotOptimize(o.request(false));
        // The ad counts as on screen for 30 s: the next request finds it gone.
        o.ads->tShowAdsCheckContinue = 0;
    }
    if (!o.request(false)) state.SkipWithError("nothing was shown");
    engine::Log::reset();
}
BENCHMARK(BM_ShowFullThroughAFiveNetworkWaterfall)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20'000)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
