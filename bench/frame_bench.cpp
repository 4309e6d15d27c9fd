// The frame loop of the headless app after the hand-over to the game scene: what one simulated
// frame costs when the game has nothing to do, including the settling of stand-in threads and
// web requests that the test driver does between frames.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/App.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"

namespace {

std::unique_ptr<host::App> launchedApp(const std::filesystem::path& dataDir) {
    std::string dir = dataDir.string();
    const char* argv[] = {"muster-drive", "--data-dir", dir.c_str(), "-"};
    host::OptionsResult parsed = host::parseOptions(host::Program::Driver, 4, argv, host::findAssetDir());
    auto app = std::make_unique<host::App>(*parsed.options, host::AppMode::Headless);
    bool handedOver = false;
    engine::Analytics::of(app->engine())
        .addListener([&](std::string_view event, const engine::AnalyticsParams&) {
            if (event == "finish_loading") handedOver = true;
        });
    // The splash and the scene load take a few simulated seconds.
    for (int i = 0; i < 60 * 30 && !handedOver; ++i) app->step();
    return app;
}

void BM_IdleFrameAfterHandOver(benchmark::State& state) {
    engine::Log::setQuiet(true);
    auto dir = std::filesystem::temp_directory_path() / "muster-bench-frame";
    std::filesystem::remove_all(dir);
    auto app = launchedApp(dir);
    for (auto _ : state) app->step();
    state.counters["frames_per_s"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    app.reset();
    std::filesystem::remove_all(dir);
    engine::Log::reset();
}
BENCHMARK(BM_IdleFrameAfterHandOver)->MinTime(1.0)->Unit(benchmark::kMicrosecond);

}  // namespace
