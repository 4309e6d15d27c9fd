// The test driver without drawing over whole levels, the bot included: the headless app plays
// one level of a track from its menu to the next menu, as `play 1` does, and the figure is the
// simulated frames it ran per second of wall time. For a later track the level before it is
// played untimed, so that the timed one starts at its menu; the first track is timed from a
// fresh start, the splash and the first-play gates included.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bot/Bot.h"
#include "host/App.h"
#include "platform/core/Log.h"
#include "platform/settings/Settings.h"

namespace {

constexpr const char* kLevelKey = "game_res_lv_normal";

void BM_DriverPlaysALevel(benchmark::State& state) {
    const int track = int(state.range(0));
    engine::Log::setQuiet(true);
    auto dir = std::filesystem::temp_directory_path() / "muster-bench-bot";
    double frames = 0, seconds = 0, simulated = 0;
    int played = 0, won = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::string data = dir.string();
        const char* argv[] = {"muster-drive", "--data-dir", data.c_str(), "-"};
        host::OptionsResult parsed = host::parseOptions(host::Program::Driver, 4, argv, host::findAssetDir());
        auto app = std::make_unique<host::App>(*parsed.options, host::AppMode::Headless, [&](host::App& a) {
            // The first board's merge tutorial is taken as done: the bot does not follow it yet.
            a.settings().setInt("first_time", 1);
            if (track > 1) a.settings().setInt(kLevelKey, track - 1);
        });
        long counted = 0;
        muster::bot::Bot bot(
            app->engine(),
            [&] {
                app->step();
                ++counted;
            },
            1);
        if (track > 1 && !bot.play(1).empty()) {
            state.SkipWithError("the level before could not be played");
            break;
        }
        played = app->settings().getInt(kLevelKey, 1);
        counted = 0;
        double start = app->engine().frameTime().unscaledTime;
        auto began = std::chrono::steady_clock::now();
        std::string why = bot.play(1);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (!why.empty()) {
            state.SkipWithError(why.c_str());
            break;
        }
        state.SetIterationTime(wall);
        won += app->settings().getInt(kLevelKey, 1) > played;
        frames += double(counted);
        seconds += wall;
        simulated += app->engine().frameTime().unscaledTime - start;
        app.reset();
    }
    std::filesystem::remove_all(dir);
    engine::Log::reset();
    state.counters["frames_per_s"] = seconds > 0 ? frames / seconds : 0;
    state.counters["level_s"] = state.iterations() ? simulated / double(state.iterations()) : 0;
    state.counters["track"] = played;
    state.counters["won"] = won;
}
BENCHMARK(BM_DriverPlaysALevel)
    ->Arg(1)
    ->Arg(12)
    ->Arg(24)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
