// The frame in which fetched remote configuration is activated and parsed, in the test driver on
// fresh data with `remote_everything.json` (every section and key): the whole frame's step, and
// beside it the parse alone, as a second parse of the same values in the same app.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "BenchFolder.h"
#include "GameFixture.h"
#include "host/App.h"
#include "services/analytics/FIRhelper.h"
#include "services/remote_config/RemoteActivation.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kMostFrames = 60 * 30;
constexpr int kParseRepeats = 9;

double millisSince(Clock::time_point begin) {
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

void BM_RemoteActivationFrame(benchmark::State& state) {
    const std::string remote = (host::findAssetDir() / "config" / "remote_everything.json").string();
    double parseTotal = 0;
    for (auto _ : state) {
        bench::BenchFolder folder;
        auto app = bench::launchedApp(
            folder.path / "data",
            {.options = {"--seed", "1", "--remote-config", remote}, .untilHandOver = false});
        if (!app) {
            state.SkipWithError("the app did not start");
            return;
        }
        double frameMs = -1;
        for (int i = 0; i < kMostFrames && frameMs < 0; ++i) {
            const auto begin = Clock::now();
            app->step();
            const double ms = millisSince(begin);
            if (muster::FIRhelper::isFetchConfig == 1) frameMs = ms;
        }
        if (frameMs < 0) {
            state.SkipWithError("no remote configuration was parsed");
            return;
        }
        state.SetIterationTime(frameMs / 1000);
        std::vector<double> parses;
        for (int i = 0; i < kParseRepeats; ++i) {
            const auto begin = Clock::now();
            muster::RemoteActivation::parserConfig();
            parses.push_back(millisSince(begin));
        }
        std::nth_element(parses.begin(), parses.begin() + kParseRepeats / 2, parses.end());
        parseTotal += parses[kParseRepeats / 2];
    }
    state.counters["parse_ms"] = parseTotal / double(state.iterations());
}
BENCHMARK(BM_RemoteActivationFrame)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
