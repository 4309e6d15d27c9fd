// The driver's `play 20` from a fresh install, headless and without drawing, at seed 1, twice:
// with every ad network's full-screen kinds filling (the sandbox's default), and with every
// network's fill off so that no ad reaches the screen. Figures: the frames run per second of
// wall time in each (`fps_ads`, `fps_no_ads`) and their ratio (`fps_ratio`, at least 0.9 wanted),
// and the ratio of the driver's steps per second, paused steps behind an ad included (`steps_ratio`);
// and, with ads, the resident memory after level 2 against the highest after any later level
// (`memory_growth_mb`, within 5 MB wanted), beside the same figure without ads. Ads pause the app while on
// screen: those frames are not run, and their wall time counts against the ads run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchFolder.h"
#include "bot/Bot.h"
#include "host/App.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/settings/Settings.h"

namespace {

constexpr int kLevels = 20;
constexpr int kMemoryBaseLevel = 2;

struct PlayFigures {
    double fps = 0, stepsPerSecond = 0;
    double memoryAfterBase = 0, memoryPeakLater = 0;
    std::string failure;
};

PlayFigures playTwenty(bool ads) {
    bench::BenchFolder folder;
    std::string data = folder.path.string();
    const char* argv[] = {"muster-drive", "--data-dir", data.c_str(), "--seed", "1", "-"};
    host::OptionsResult parsed = host::parseOptions(host::Program::Driver, 6, argv, host::findAssetDir());
    if (!ads) {
        for (auto& [name, network] : parsed.options->sandbox.networks) {
            network.fill = false;
            network.fillByKind.clear();
        }
        parsed.options->sandbox.fillByUnit.clear();
    }
    // The first board's merge tutorial is taken as done: the bot does not follow it yet.
    auto app = std::make_unique<host::App>(*parsed.options, host::AppMode::Headless,
                                           [](host::App& a) { a.settings().setInt("first_time", 1); });
    long frames = 0;
    engine::FrameHook counter =
        app->engine().addFrameHook(engine::Phase::Input, "AdmobPlayBench.count", [&] { ++frames; });
    long steps = 0;  // the driver's steps, paused ones included
    muster::bot::Bot bot(
        app->engine(),
        [&] {
            ++steps;
            app->step();
        },
        1);
    PlayFigures figures;
    double wall = 0;
    for (int level = 1; level <= kLevels; ++level) {
        auto began = std::chrono::steady_clock::now();
        figures.failure = bot.play(1);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (!figures.failure.empty()) return figures;
        const double mb = host::App::residentMegabytes();
        if (level == kMemoryBaseLevel) figures.memoryAfterBase = mb;
        if (level > kMemoryBaseLevel) figures.memoryPeakLater = std::max(figures.memoryPeakLater, mb);
        std::fprintf(stderr, "admob play (%s) level %2d: %ld frames in %.3f s, memory %.1f MB\n",
                     ads ? "ads" : "no ads", level, frames, wall, mb);
    }
    figures.fps = wall > 0 ? double(frames) / wall : 0;
    figures.stepsPerSecond = wall > 0 ? double(steps) / wall : 0;
    return figures;
}

void BM_PlayTwentyWithAndWithoutAds(benchmark::State& state) {
    engine::Log::setQuiet(true);
    for (auto _ : state) {
        const PlayFigures withAds = playTwenty(true);
        const PlayFigures without = playTwenty(false);
        for (const PlayFigures* f : {&withAds, &without})
            if (!f->failure.empty()) {
                state.SkipWithError(f->failure.c_str());
                return;
            }
        state.SetIterationTime(1);
        state.counters["fps_ads"] = withAds.fps;
        state.counters["fps_no_ads"] = without.fps;
        state.counters["fps_ratio"] = without.fps > 0 ? withAds.fps / without.fps : 0;
        state.counters["steps_ratio"] =
            without.stepsPerSecond > 0 ? withAds.stepsPerSecond / without.stepsPerSecond : 0;
        state.counters["memory_growth_mb"] = withAds.memoryPeakLater - withAds.memoryAfterBase;
        // The same without ads (run second, in the same process): what the game itself adds.
        state.counters["memory_growth_no_ads_mb"] = without.memoryPeakLater - without.memoryAfterBase;
    }
    engine::Log::reset();
}
BENCHMARK(BM_PlayTwentyWithAndWithoutAds)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
