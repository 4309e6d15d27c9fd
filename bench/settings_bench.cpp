// The settings store's cost per frame on the desktop backend: a frame that changed ten keys
// (one SQLite transaction), and a frame that changed nothing (no transaction at all).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/desktop/SqliteSettingsBackend.h"
#include "platform/settings/Settings.h"

namespace {

namespace fs = std::filesystem;

constexpr int kChangedKeys = 10;

// A data folder of its own for one benchmark run, removed afterwards.
struct BenchFolder {
    fs::path path;
    BenchFolder() {
        std::string pattern = (fs::temp_directory_path() / "muster-bench-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) path = made;
    }
    ~BenchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

struct Store {
    BenchFolder folder;
    engine::ManualWallClock clock;
    host::SqliteSettingsBackend* backend = nullptr;
    std::unique_ptr<engine::Settings> settings;
    std::vector<std::string> keys;
    Store() {
        std::string error;
        auto owned = host::SqliteSettingsBackend::open(folder.path, clock, error);
        backend = owned.get();
        settings = std::make_unique<engine::Settings>(std::move(owned));
        // A store of realistic size: a few hundred keys already there.
        for (int i = 0; i < 300; ++i) settings->setString("existing_" + std::to_string(i), "value");
        settings->commit();
        for (int i = 0; i < kChangedKeys; ++i) keys.push_back("game_res_" + std::to_string(i));
    }
};

void FrameChangingTenKeys(benchmark::State& state) {
    Store store;
    int frame = 0;
    int before = store.backend->transactions();
    for (auto _ : state) {
        ++frame;
        for (const std::string& key : store.keys) store.settings->setInt(key, frame);
        benchmark::DoNotOptimize(store.settings->commit());
    }
    state.counters["transactions/frame"] =
        double(store.backend->transactions() - before) / double(state.iterations());
}
BENCHMARK(FrameChangingTenKeys)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void FrameWithNoChange(benchmark::State& state) {
    Store store;
    store.settings->setInt("existing_same", 1);
    store.settings->commit();
    int before = store.backend->transactions();
    for (auto _ : state) {
        store.settings->setInt("existing_same", 1);  // the same value again is no change
        benchmark::DoNotOptimize(store.settings->commit());
    }
    state.counters["transactions"] = double(store.backend->transactions() - before);
}
BENCHMARK(FrameWithNoChange)->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
