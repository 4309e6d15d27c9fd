// The ad policy's own share of the start-up and of adopting a region: loading the policy with
// every key stored and 20 records in each of its lists, saving it, copying one policy into
// another, and merging a placement-rules text of 30 members into rules that already exist (as
// every banner rebuild does). Log lines are written to a quiet log, as in the app.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "ads/core/AdIdsConfig.h"
#include "ads/core/policy/ObjectAdsCf.h"
#include "ads/core/policy/PlacementRules.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/settings/Settings.h"
#include "platform/time/Clocks.h"

namespace {

using muster::ObjectAdsCf;
constexpr int kRecords = 20;
constexpr int kRuleMembers = 30;

// A text of `count` records made by `record`, joined by `separator`.
template <class F>
std::string joined(int count, const char* separator, F record) {
    // The first record gets no separator, so there is none at either end: three records a, b, c
    // joined by ";" give a;b;c, and a count of 0 gives an empty text. The record function must
    // return a std::string, since the separator is a plain char pointer and two of those cannot be
    // added.
    std::string out;
    for (int i = 0; i < count; ++i) out += (i ? separator : "") + record(i);
    return out;
}

std::map<std::string, engine::SettingValue> everyKeyStored() {
    auto n = [](int i) { return std::to_string(i); };
    // The ranges are built from the index so that no two records are alike. The cf_clNumover text
    // runs 0,9,2;10,19,2 and so on to 190,199,2, and cf_full_dayactive steps by three, from 1,3 to
    // 58,60.
    std::map<std::string, engine::SettingValue> stored = {
        {"cf_step_banner", std::string("cir:3,8,9#re:0,10")},
        {"cf_step_full", std::string("cir:3,8,9#re:0,10,20")},
        {"cf_step_gift", std::string("cir:3#re:0,8")},
        {"cf_full2StepShow", std::string("cir:20#re:60,61,21,10")},
        {"cf_fullrw", std::string("1,2,5,90,90,240")},
        {"cf_full_excluse_run", std::string("20,21,24")},
        {"cf_clNumover",
         joined(kRecords, ";", [&](int i) { return n(i * 10) + "," + n(i * 10 + 9) + ",2"; })},
        {"cf_fullNumover",
         joined(kRecords, ";", [&](int i) { return n(i * 10) + "," + n(i * 10 + 9) + ",3"; })},
        {"cf_fullsteplevel",
         joined(kRecords, "&", [&](int i) { return n(i * 10) + ";" + n(i * 10 + 9) + ";cir:20#re:0,10"; })},
        {"cf_full_dayactive",
         joined(kRecords, ";", [&](int i) { return n(i * 3 + 1) + "," + n(i * 3 + 3) + ",60,2"; })},
        {"cf_special_type", 1},
        {"cf_special_data",
         "[" +
             joined(kRecords, ",",
                    [&](int i) {
                        // Here a record's end equals the next one's start (0 to 10, then 10 to 20,
                        // up to 200), unlike the lists above, whose ranges stop one short of the
                        // next.
                        return R"({"start":)" + n(i * 10) + R"(,"end":)" + n(i * 10 + 10) +
                               R"(,"delta":30000,"full":"cir:20#re:0","gift":"cir:3#re:0"})";
                    }) +
             "]"},
    };
    // Plain number keys, which all get the same value. A key added to this list is stored as an
    // integer, not as text.
    for (const char* key :
         {"cf_fullTotalOfday", "cf_fullLevelStart", "cf_fullDeltatime", "cf_giftDeltatime",
          "cf_full2LevelStart", "cf_time_reload_banner", "cf_open_ad_type", "cf_mask_ads_status"})
        stored[key] = 7;
    return stored;
}

// The set-up shared by the policy benchmarks. Declare it before any ObjectAdsCf, so that the
// settings are installed before a load and outlive the policies that use them.
struct Policy {
    std::shared_ptr<engine::ManualWallClock> clock =
        std::make_shared<engine::ManualWallClock>(1'893'499'200'000, 0);
    // The engine's options take the clock, so clock has to stay declared above app: members are
    // initialised in the order of their declaration.
    engine::Engine app{engine::Engine::Options{.wallClock = clock}};
    std::shared_ptr<engine::Settings> settings;
    Policy() {
        engine::Log::setQuiet(true);
        settings =
            engine::Settings::install(app, std::make_unique<engine::MemorySettingsBackend>(everyKeyStored()));
    }
    // Ends the quiet set in the constructor, so that it does not carry over to the next benchmark
    // in the same process. This body runs before the members go, so the engine is still alive
    // here.
    ~Policy() { engine::Log::reset(); }
};

void PolicyLoadEveryKeyStored(benchmark::State& state) {
    Policy policy;
    const muster::AdIdsConfig ids;
    for (auto _ : state) {
        // A new policy for each pass, so that no load meets the lists of the one before; its
        // construction and destruction are therefore part of the time.
        ObjectAdsCf cf;
        cf.loadFromPlayerPrefs(ids);
        benchmark::DoNotOptimize(cf.listSpecialShow.size());
    }
}
BENCHMARK(PolicyLoadEveryKeyStored)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void PolicySaveAll(benchmark::State& state) {
    Policy policy;
    ObjectAdsCf cf;
    // Loaded once, outside the timed loop, so that each save writes a filled policy and not the
    // defaults.
    cf.loadFromPlayerPrefs(muster::AdIdsConfig());
    for (auto _ : state) cf.saveAllConfig();
}
BENCHMARK(PolicySaveAll)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void PolicyCopy(benchmark::State& state) {
    Policy policy;
    // Only the source is loaded. The target starts with its defaults, so the first pass copies
    // into a fresh policy and the later ones over the result of an earlier copy.
    ObjectAdsCf remote("us", std::nullopt), current;
    remote.loadFromPlayerPrefs(muster::AdIdsConfig());
    for (auto _ : state) {
        current.coppyFromOther(&remote);
        benchmark::DoNotOptimize(current.fullListStepLevelShow.size());
    }
}
BENCHMARK(PolicyCopy)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void PlacementRulesMergeThirtyMembers(benchmark::State& state) {
    const std::string text =
        "{" +
        joined(kRuleMembers, ",",
               [](int i) {
                   // Each member's key holds two names joined by a comma, as in
                   // full_place0,cl_place0 for the first. The raw text that follows opens with the
                   // quote that closes the key.
                   return "\"full_place" + std::to_string(i) + ",cl_place" + std::to_string(i) +
                          R"(":{"flag":1,"lv":3,"num":2,"del_time":"5","over":1,"apply_interval":0})";
               }) +
        "}";
    muster::policy::PlacementRules rules;
    // An untimed first merge, so that even the first timed pass finds the rules of this text in
    // place.
    muster::policy::mergePlacementRules(rules, text);
    for (auto _ : state) benchmark::DoNotOptimize(muster::policy::mergePlacementRules(rules, text));
}
BENCHMARK(PlacementRulesMergeThirtyMembers)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
