// The event log's cost in the headless app after the hand-over, offline (the probe fails, so
// records only gather): a frame that logs five events against an idle frame, both with 500
// records cached and the settings' commit included, with the cache's writes per frame; and the
// idle frame with and without the event log in the services scene, with heap allocations.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "AllocationCount.h"
#include "GameFixture.h"
#include "host/App.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "services/event_log/LogEventManager.h"
#include "services/event_log/LogVorlith.h"

namespace {

namespace fs = std::filesystem;

constexpr int kCachedRecords = 500;
constexpr int kEventsPerFrame = 5;
// A second of frames per repetition: the cache grows from 500 records by 300 at most.
constexpr int kFrames = 60;

struct OfflineApp {
    fs::path dir;
    std::unique_ptr<host::App> app;
    muster::LogEventManager* log = nullptr;
    muster::LogVorlith* sink = nullptr;

    explicit OfflineApp(const char* name) : dir(fs::temp_directory_path() / name) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "offline.json") << R"({"online": false})";
        bench::AppStart start;
        start.options = {"--sandbox", (dir / "offline.json").string()};
        app = bench::launchedApp(dir / "data", start);
        if (!app) return;
        log = muster::LogEventManager::Instance();
        if (log) sink = dynamic_cast<muster::LogVorlith*>(log->logEvents.front().get());
    }
    ~OfflineApp() {
        app.reset();
        fs::remove_all(dir);
    }
    // Fills the cache as a long offline spell would.
    void cacheRecords() {
        for (int i = 0; i < kCachedRecords; ++i) logAdLoad(i);
        app->step();
    }
    void logAdLoad(int i) { log->LogAdLoad("full", "admob", "admob", "full_default", i % 2 == 0, 1.25f); }
};

void report(benchmark::State& state, long allocations) {
    state.counters["allocs_per_frame"] = double(allocations) / double(state.iterations());
}

void BM_EventLogIdleFrame500Cached(benchmark::State& state) {
    engine::Log::setQuiet(true);
    OfflineApp offline("muster-bench-eventlog-idle");
    if (!offline.sink) return state.SkipWithError("no event log");
    offline.cacheRecords();
    const int writes = offline.sink->cacheWrites();
    bench::startCountingAllocations();
    for (auto _ : state) offline.app->step();
    report(state, bench::stopCountingAllocations());
    state.counters["cache_writes_per_frame"] =
        double(offline.sink->cacheWrites() - writes) / double(state.iterations());
    engine::Log::reset();
}
BENCHMARK(BM_EventLogIdleFrame500Cached)->Iterations(kFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);

void BM_EventLogFrameLogging5Events500Cached(benchmark::State& state) {
    engine::Log::setQuiet(true);
    OfflineApp offline("muster-bench-eventlog-five");
    if (!offline.sink) return state.SkipWithError("no event log");
    offline.cacheRecords();
    const int writes = offline.sink->cacheWrites();
    int event = 0;
    for (auto _ : state) {
        for (int i = 0; i < kEventsPerFrame; ++i) offline.logAdLoad(event++);
        offline.app->step();
    }
    state.counters["cache_writes_per_frame"] =
        double(offline.sink->cacheWrites() - writes) / double(state.iterations());
    state.counters["records_cached"] = double(offline.sink->listObjectLog().size());
    engine::Log::reset();
}
BENCHMARK(BM_EventLogFrameLogging5Events500Cached)
    ->Iterations(kFrames)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

// The idle frame after the hand-over, with the event log as the services scene has it, or with
// it taken out of the scene.
void idleFrame(benchmark::State& state, bool withEventLog) {
    engine::Log::setQuiet(true);
    OfflineApp offline(withEventLog ? "muster-bench-eventlog-with" : "muster-bench-eventlog-without");
    if (!offline.log) return state.SkipWithError("no event log");
    if (!withEventLog) engine::GameObject::destroy(&offline.log->gameObject());
    for (int i = 0; i < 10; ++i) offline.app->step();  // past the destruction and any first-frame work
    bench::startCountingAllocations();
    for (auto _ : state) offline.app->step();
    report(state, bench::stopCountingAllocations());
    engine::Log::reset();
}
void BM_IdleFrameWithEventLog(benchmark::State& state) {
    idleFrame(state, true);
}
void BM_IdleFrameWithoutEventLog(benchmark::State& state) {
    idleFrame(state, false);
}
BENCHMARK(BM_IdleFrameWithEventLog)->MinTime(1.0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IdleFrameWithoutEventLog)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

}  // namespace
