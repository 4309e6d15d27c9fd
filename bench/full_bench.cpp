// The interstitial request's figures (medians over repetitions): a request refused by the call
// count, and one shown through a five-network waterfall whose first four networks have nothing
// loaded (the networks answer at once and never call back, so that the request alone is timed);
// and what 200 cycles of an interstitial with a second ad, then a rewarded ad, leave behind.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/admob/AdsAdmobMy.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/core/contract/UnservedAdapter.h"
#include "host/App.h"
#include "host/desktop/LinkOpener.h"
#include "host/sandbox/AndroidStandIn.h"
#include "host/sandbox/PluginUtilStandIn.h"
#include "host/sandbox/SandboxThreads.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Texture2D.h"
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

// A network that serves every interstitial and rewarded request and answers them as a network
// does, later and through the callback queue: shown, earned for a rewarded ad, closed after 2 s.
class CyclingAdapter : public muster::UnservedAdapter {
  public:
    std::string getname() override { return "cycling"; }
    void AdsAwake() override { setIsEnable(true); }
    int getFullLoaded(std::string) override { return 1; }
    int getGiftLoaded(std::string) override { return 1; }
    bool showFull(std::string, float, bool, muster::AdCallBack cb) override {
        answer(std::move(cb), false);
        return true;
    }
    bool showGift(std::string, float, muster::AdCallBack cb) override {
        answer(std::move(cb), true);
        return true;
    }
    int shows = 0;

  private:
    static constexpr float kOnScreenSeconds = 2;
    void answer(muster::AdCallBack cb, bool rewarded) {
        ++shows;
        auto& queue = muster::AdsProcessCB::Instance();
        queue.Enqueue([cb] { cb(muster::AD_State::AD_SHOW); });
        queue.Enqueue(
            [cb, rewarded] {
                if (rewarded) cb(muster::AD_State::AD_REWARD_OK);
                cb(muster::AD_State::AD_CLOSE);
            },
            kOnScreenSeconds);
    }
};

struct LiveCounts {
    int objects = 0, routines = 0, textures = 0;
    size_t queued = 0;
    double residentMb = 0;
};

void BM_TwoHundredFullScreenCyclesLeaveNothingBehind(benchmark::State& state) {
    constexpr int kCycles = 200;
    constexpr int64_t kFrameMicros = 16'667;
    engine::Log::setQuiet(true);
    for (auto _ : state) {
        Orchestrator o;
        engine::FrameHook tick = o.engine->addFrameHook(engine::Phase::Input, "bench.clock",
                                                        [&o] { o.clock->advanceMicros(kFrameMicros); });
        muster::AdsHelper& ads = *o.ads;
        // The interstitial from network 8, the second ad from the low-floor adapter with it, and
        // the rewarded ad from network 8 again; no pacing in the way.
        auto& full = engine::GameObject::create("Cycling").addComponent<CyclingAdapter>();
        auto& low = engine::GameObject::create("CyclingLow").addComponent<CyclingAdapter>();
        full.adsType = 8;
        low.adsType = 10;
        ads.listAds.set(8, engine::Handle<muster::AdsBase>(&full));
        ads.listAds.set(10, engine::Handle<muster::AdsBase>(&low));
        ads.adsAdmobMyLower = engine::Handle<muster::AdsBase>(&low);
        // The second ads belong to the AdMob family: its adapter is there, serving nothing itself.
        ads.adsAdmobMy = engine::Handle<muster::AdsAdmobMy>(
            &engine::GameObject::create("Admob").addComponent<muster::AdsAdmobMy>());
        muster::ObjectAdsCf& cf = ads.currConfig;
        cf.fullStepShowCircle = {8};
        cf.full2StepShowCircle = {10};
        cf.full2StepShowRe.clear();
        cf.giftStepShowCircle = {8};
        cf.giftStepShowRe.clear();
        cf.full2TypeShow = 1;
        cf.fullFlagFor2vscl = 7;
        cf.full2LevelStart = cf.full2CountFull = cf.full2Starttime = cf.full2Sessiontime = cf.full2Deltatime =
            0;
        cf.full2Numover = 0;
        cf.giftTotalOfday = 1'000'000'000;
        cf.giftDeltatime = cf.fullDeltaTime4Gift = 0;
        ads.countGiftShowOfDay = 1'000'000'000;
        // Each request hears one end: the interstitial's (or its second ad's) and the rewarded ad's.
        int ends = 0;
        auto isEnd = [](muster::AD_State s) {
            return s == muster::AD_State::AD_CLOSE || s == muster::AD_State::AD_CLOSE2 ||
                   s == muster::AD_State::AD_SHOW_FAIL || s == muster::AD_State::AD_SHOW_FAIL2;
        };
        auto cycle = [&] {
            ads.showFull(
                "win", 1, 0, 0, 0, false, false, false, [&](muster::AD_State s) { ends += isEnd(s); }, false,
                true);
            o.engine->runSeconds(2.5);
            ads.showGift(
                "gift_spin", 1, false, [&](int s) { ends += isEnd(muster::AD_State(s)); }, false, false,
                false);
            o.engine->runSeconds(2.5);
        };
        auto counts = [&] {
            const engine::EngineStats s = o.engine->stats();
            return LiveCounts{s.objects, s.routines, int(engine::Texture2D::liveCount()),
                              muster::AdsProcessCB::queued(), host::App::residentMegabytes()};
        };
        // The first cycles make what every later one reuses, and outlast the start-up's timers.
        cycle();
        cycle();
        const int showsBefore = full.shows + low.shows;
        const int endsBefore = ends;
        const LiveCounts first = counts();
        for (int i = 0; i < kCycles; ++i) cycle();
        const LiveCounts last = counts();
        state.counters["ends_per_cycle"] = double(ends - endsBefore) / kCycles;
        state.counters["shows_per_cycle"] = double(full.shows + low.shows - showsBefore) / kCycles;
        state.counters["objects_growth"] = last.objects - first.objects;
        state.counters["routines_growth"] = last.routines - first.routines;
        state.counters["textures_growth"] = last.textures - first.textures;
        state.counters["queued_growth"] = double(last.queued) - double(first.queued);
        state.counters["rss_growth_mb"] = last.residentMb - first.residentMb;
    }
    engine::Log::reset();
}
BENCHMARK(BM_TwoHundredFullScreenCyclesLeaveNothingBehind)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
