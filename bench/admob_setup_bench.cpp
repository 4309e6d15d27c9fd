// The AdMob adapter's set-up figures: building all thirteen placement tables from a
// configuration of 10 entries of 5 ids per kind (what InitAds does once per launch, the emptying
// included), and a new configuration that changes nothing (checkFloorInitRemote compares every
// kind and rebuilds only the in-engine native table). Log lines go to a quiet log, as in the app.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchFolder.h"
#include "ads/admob/AdsAdmobMy.h"
#include "ads/admob/setup/AdmobPlacements.h"
#include "ads/core/AdIdsConfig.h"
#include "host/desktop/DiskFiles.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/settings/Settings.h"
#include "platform/time/Clocks.h"

namespace {

constexpr int kEntries = 10;
constexpr int kIds = 5;

// `kEntries` entries of `kIds` ids each, named after the kind's prefix.
std::string kindValue(const std::string& prefix) {
    std::string value;
    for (int e = 0; e < kEntries; ++e) {
        value += (e ? "#" : "") + prefix + "_place" + std::to_string(e) + ",1,";
        for (int i = 0; i < kIds; ++i)
            value +=
                (i ? ";" : "") + std::string("ca-app-pub-71000000/") + prefix + std::to_string(e * kIds + i);
    }
    return value;
}

struct Setup {
    bench::BenchFolder folder;
    std::shared_ptr<engine::ManualWallClock> clock =
        std::make_shared<engine::ManualWallClock>(1'893'499'200'000, 0);
    engine::Engine app{engine::Engine::Options{.wallClock = clock}};
    std::shared_ptr<engine::Settings> settings;
    muster::AdsAdmobMy* admob = nullptr;
    muster::ObjectAdsCf config{"us", "default"};

    Setup() {
        engine::Log::setQuiet(true);
        settings = engine::Settings::install(app, std::make_unique<engine::MemorySettingsBackend>());
        app.provide<engine::Files>(std::make_shared<host::DiskFiles>(folder.path, MUSTER_ASSET_DIR));
        engine::TableErrors errors;
        muster::AdIdsConfig::load(app, errors);
        admob = &engine::GameObject::create("AdsAdmobMy").addComponent<muster::AdsAdmobMy>();
        for (const auto& row : muster::admobKindRows())
            config.*row.remote = kindValue(std::to_string(int(row.kind)));
    }
    ~Setup() { engine::Log::reset(); }
};

void AdmobBuildThirteenTables(benchmark::State& state) {
    Setup s;
    muster::AdmobPlacements tables(*s.admob);
    for (auto _ : state) {
        tables.emptyAll();
        tables.buildAll(&s.config);
        benchmark::DoNotOptimize(s.admob->dicPLGift.size());
    }
}
BENCHMARK(AdmobBuildThirteenTables)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void AdmobUnchangedConfiguration(benchmark::State& state) {
    Setup s;
    muster::AdmobPlacements tables(*s.admob);
    tables.buildAll(&s.config);
    for (auto _ : state) {
        tables.rebuildChanged(s.config);
        benchmark::DoNotOptimize(s.admob->fullisnew);
    }
}
BENCHMARK(AdmobUnchangedConfiguration)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
