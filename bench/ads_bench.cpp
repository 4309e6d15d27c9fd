// The ads orchestrator's figures: its creation and first frame with every policy key stored, 20
// records in each of the policy's lists and twelve adapters; the frame that saves the policy
// (the save and the settings commit on the desktop store); and adopting the country's policy
// with 30 placement-rule members stored.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

#include "BenchFolder.h"
#include "ads/core/AdKeys.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/core/contract/UnservedAdapter.h"
#include "host/desktop/SqliteSettingsBackend.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/settings/Settings.h"

namespace {

using Clock = std::chrono::steady_clock;
using Stored = std::map<std::string, engine::SettingValue>;
constexpr int kRecords = 20;
constexpr int kRuleMembers = 30;

// The adapter enables itself on waking and leaves everything else to its base class, so the
// orchestrator finds it usable while no ad network does any work. Its kind is not fixed here:
// `Launch` sets `adsType` from outside.
class BenchAdapter : public muster::UnservedAdapter {
  public:
    std::string getname() override { return "bench"; }
    void AdsAwake() override { setIsEnable(true); }
};

// A list of `n` records made by `record(i)`, joined by `separator`.
template <class Record>
std::string joined(int n, const char* separator, Record record) {
    std::string text;
    // The separator goes before every record but the first, so the text never ends in one, and `n`
    // of 0 gives an empty text. Three records "0", "1" and "2" joined by "," give "0,1,2".
    for (int i = 0; i < n; ++i) text += (i ? separator : "") + record(i);
    return text;
}

// Every policy key as a saved policy leaves it, with 20 records in each list.
const Stored& storedPolicy() {
    // Built on the first call only; later calls return the same map. The engine used for it is a
    // local of the lambda, so it is gone before the function returns and never overlaps the engine
    // of a `Launch` made afterwards.
    static const Stored stored = [] {
        engine::Engine engine;
        auto backend = std::make_unique<engine::MemorySettingsBackend>();
        // The reference is taken before the pointer is moved into the settings. The move changes
        // the owner and not the object's address, so `view` stays valid as long as the settings
        // keep the backend.
        engine::MemorySettingsBackend& view = *backend;
        auto settings = engine::Settings::install(engine, std::move(backend));
        muster::ObjectAdsCf policy;
        policy.loadFromPlayerPrefs();
        // The codes run from 0 to 12 and start again: record 13 is 0 and the last, record 19, is
        // 6.
        const std::string codes = joined(kRecords, ",", [](int i) { return std::to_string(i % 13); });
        const std::string steps = "cir:" + codes + "#re:" + codes;
        policy.stepShowBanner = policy.stepShowFull = policy.full2StepShow = policy.stepShowGift = steps;
        // The ranges follow each other without gap or overlap: "0,9,2", then "10,19,2", up to
        // "190,199,2".
        policy.fullIntervalnumover = joined(kRecords, ";", [](int i) {
            return std::to_string(i * 10) + "," + std::to_string(i * 10 + 9) + ",2";
        });
        policy.clIntervalnumover = policy.fullIntervalnumover;
        // The separators must nest: `steps` already contains commas, colons and "#", so the fields
        // are parted by ";" and the records by "&".
        policy.fullStepLevel = joined(kRecords, "&", [&](int i) {
            return std::to_string(i * 10) + ";" + std::to_string(i * 10 + 9) + ";" + steps;
        });
        // This list goes in through the policy's own parser instead of a plain assignment. The
        // records cover five days each, from "1,5,30,2" to "96,100,30,2".
        policy.parserDayActive(joined(kRecords, ";", [](int i) {
            return std::to_string(i * 5 + 1) + "," + std::to_string(i * 5 + 5) + ",30,2";
        }));
        policy.specialData = "[" +
                             joined(kRecords, ",",
                                    [&](int i) {
                                        // Raw literals keep the JSON quotes unescaped. Each record
                                        // starts where the one before ends: 0 to 2, 2 to 4, up to
                                        // 38 to 40.
                                        return R"({"start":)" + std::to_string(i * 2) + R"(,"end":)" +
                                               std::to_string(i * 2 + 2) + R"(,"delta":30000,"full":")" +
                                               steps + R"(","gift":")" + steps + R"("})";
                                    }) +
                             "]";
        policy.saveAllConfig();
        settings->commit();
        // The lambda returns by value, so the map is copied out before the settings and the
        // backend are destroyed with the other locals.
        return view.stored();
    }();
    return stored;
}

// The rules text with 30 members, each naming two placements.
std::string placementRules() {
    return "{" +
           joined(kRuleMembers, ",",
                  [](int i) {
                      // Both placements stand in one member name, parted by a comma: the first
                      // member is "full_p0,cl_p0". The index makes each name different, so no
                      // member repeats another.
                      return R"("full_p)" + std::to_string(i) + R"(,cl_p)" + std::to_string(i) +
                             R"(":{"flag":1,"lv":3,"num":2,"del_time":30,"over":1,"apply_interval":0})";
                  }) +
           "}";
}

// An engine whose store holds `stored`, with the orchestrator's scene registered: the queue,
// the orchestrator and an adapter in each of its twelve slots.
struct Launch {
    // Declared before `settings` and therefore destroyed after it: the launch lets go of its
    // settings while the engine still exists.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::shared_ptr<engine::Settings> settings;

    // `stored` fills an in-memory store only when no backend is given; with a backend it is
    // ignored, and the store's own content counts.
    explicit Launch(const Stored& stored, std::unique_ptr<engine::SettingsBackend> backend = nullptr) {
        settings = engine::Settings::install(
            *engine, backend ? std::move(backend) : std::make_unique<engine::MemorySettingsBackend>(stored));
        engine->registerScene(0, "Services", [](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            engine::GameObject::create("AdsProcessCB", &root).addComponent<muster::AdsProcessCB>();
            auto& ads = engine::GameObject::create("AdsHelper", &root).addComponent<muster::AdsHelper>();
            auto adapter = [&root](int id) {
                auto& a = engine::GameObject::create("Adapter", &root).addComponent<BenchAdapter>();
                a.adsType = id;
                return engine::Handle<muster::AdsBase>(&a);
            };
            ads.adsAdmob = adapter(0);
            // An empty handle leaves this slot without an adapter.
            ads.adsAdmobMy = engine::Handle<muster::AdsBase>();
            ads.adsAdmobLower = adapter(10);
            ads.adsAdmobMyLower = adapter(10);
            ads.adsFb = adapter(1);
            ads.adsIron = adapter(3);
            ads.adsApplovinMax = adapter(6);
            ads.adsApplovinMaxMy = adapter(60);
            ads.adsApplovinMaxLow = adapter(11);
            ads.adsToponMe = adapter(12);
            ads.adsMyTarget = engine::Handle<muster::AdsBase>();
            ads.adsMyYandex = engine::Handle<muster::AdsBase>();
            ads.isFullLoadStart = ads.isGiftLoadStart = true;
        });
    }
    // Creation and the first frame.
    void start() {
        // Kept apart from the constructor, so a caller can time the launch without the cost of
        // building the engine and filling the store.
        engine->loadScene(0);
        engine->runFrames(1);
    }
};

void BM_OrchestratorCreationAndFirstFrame(benchmark::State& state) {
    engine::Log::setQuiet(true);
    const Stored& stored = storedPolicy();
    for (auto _ : state) {
        Launch launch(stored);
        // The clock starts once the launch is built and is read before it is destroyed, so neither
        // end of its life counts.
        const auto begin = Clock::now();
        launch.start();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
    state.counters["stored_keys"] = double(stored.size());
    engine::Log::reset();
}
// With manual time the library would otherwise repeat until the timed part alone filled its
// minimum time, with the untimed set-up on top; the fixed count bounds that.
BENCHMARK(BM_OrchestratorCreationAndFirstFrame)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

void BM_PolicySaveFrameOnTheDesktopStore(benchmark::State& state) {
    engine::Log::setQuiet(true);
    for (auto _ : state) {
        // Each pass opens a store in a folder of its own, so no pass finds what another saved.
        // `launch` is declared last and so destroyed first, before the clock and the folder.
        bench::BenchFolder folder;
        engine::ManualWallClock clock;
        std::string error;
        auto backend = host::SqliteSettingsBackend::open(folder.path, clock, error);
        Launch launch({}, std::move(backend));
        launch.start();
        // Whatever the first frame wrote is committed here, outside the timed part, so that the
        // commit below carries the policy's save.
        launch.settings->commit();
        muster::AdsHelper& ads = *muster::AdsHelper::Instance();
        // A new object replaces the policy before loading, so nothing the first frame left in
        // memory carries over.
        ads.currConfig = muster::ObjectAdsCf();
        ads.currConfig.loadFromPlayerPrefs();
        // A policy that differs in every list from what was stored, as the first adoption of a
        // remote one does.
        ads.currConfig.parserDayActive(std::string("1,3,60,2;4,9,30,1"));
        ads.currConfig.stepShowFull = "cir:3,6#re:0";
        const auto begin = Clock::now();
        ads.currConfig.saveAllConfig();
        launch.settings->commit();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    }
    engine::Log::reset();
}
BENCHMARK(BM_PolicySaveFrameOnTheDesktopStore)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

void BM_ConfigWithRegionWithThirtyRuleMembers(benchmark::State& state) {
    engine::Log::setQuiet(true);
    // A copy, because the shared map is const and also serves the creation benchmark.
    Stored stored = storedPolicy();
    stored[std::string(muster::ad_keys::kAdsPlacementRules.name)] = placementRules();
    Launch launch(stored);
    launch.start();
    muster::AdsHelper& ads = *muster::AdsHelper::Instance();
    // One launch serves all passes, so each call after the first starts from the state the
    // previous one left.
    for (auto _ : state) ads.configWithRegion(false);
    state.counters["rules"] = double(ads.listAdCf.size());
    engine::Log::reset();
}
BENCHMARK(BM_ConfigWithRegionWithThirtyRuleMembers)->Unit(benchmark::kMillisecond)->Repetitions(5);

}  // namespace
