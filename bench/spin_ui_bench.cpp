// The UI's cost each frame while the lucky wheel turns over the menu, at 540x960 with the
// software GL of the machine: building the UI's draw list (layout of the turned slots, the
// blinking rim, the texts) and drawing it, each frame waited for. The world is left out, so the
// figure is the UI's alone. Figures: the wheel's first frame (from its show, and its UI alone),
// the median and the slowest frame of the whole turn after it, the median of building its draw
// list alone, and the median of the menu's UI without the wheel, in ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "BenchFolder.h"
#include "GameFixture.h"
#include "ProcessCpu.h"
#include "Screenshots.h"
#include "foundation/PlayerPrefsBase.h"
#include "game/rewards/LuckySpin.h"
#include "host/App.h"
#include "host/desktop/GlRenderer.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDraw.h"

namespace {

constexpr double kToMenuSeconds = 14;  // the splash and the hand-over
constexpr int kMostTurnFrames = 60 * 60;
constexpr int kScreenshotFrame = 45;  // of the turn, for MUSTER_BENCH_SCREENSHOTS
constexpr int kMenuFramesBefore = 10;

void BM_TurningWheelUi(benchmark::State& state) {
    engine::Log::setQuiet(true);
    for (auto _ : state) {
        bench::BenchFolder folder;
        std::string data = folder.path.string();
        // No full-screen ad fills, so that no launch interstitial pauses the menu under the wheel.
        std::string sandbox = bench::sandboxFile(folder.path, bench::kNoFullScreenAds);
        const std::string size = bench::screenSize().text();
        const char* argv[] = {"muster-drive", "--data-dir",    data.c_str(), "--seed",     "1",
                              "--sandbox",    sandbox.c_str(), "--size",     size.c_str(), "-"};
        host::OptionsResult parsed =
            host::parseOptions(host::Program::Driver, 10, argv, host::findAssetDir());
        auto app = std::make_unique<host::App>(*parsed.options, host::AppMode::Headless, [](host::App&) {
            muster::PlayerPrefsBase::Instance().setInt("check_firstplay", 1);
        });
        for (int i = 0; i < int(kToMenuSeconds * 60); ++i) app->step();
        auto* spin = app->engine().findObjectOfType<muster::LuckySpin>();
        host::GlRenderer* renderer = app->renderer();
        if (!spin || !renderer) {
            state.SkipWithError(spin ? "no GL context" : "no lucky wheel on the menu");
            return;
        }
        renderer->warmUp();  // as the window does behind the splash
        engine::Screen::of(app->engine()).setSize(renderer->width(), renderer->height());
        engine::UiResources resources = engine::UiResources::from(*renderer);
        engine::WorldDrawList world;
        engine::UiDrawList ui;
        using Clock = std::chrono::steady_clock;
        auto ms = [](Clock::time_point a, Clock::time_point b) {
            return std::chrono::duration<double, std::milli>(b - a).count();
        };
        // One frame's UI: its draw list, then the draw, waited for.
        std::vector<double> frames, builds, cpu;
        auto frame = [&] {
            app->step();
            auto began = Clock::now();
            const double cpuBegan = bench::processCpuMs();
            ui.commands.clear();
            engine::buildUiDrawList(app->engine(), ui, resources);
            auto built = Clock::now();
            renderer->draw(world, ui);
            renderer->finish();
            frames.push_back(ms(began, Clock::now()));
            cpu.push_back(bench::processCpuMs() - cpuBegan);
            builds.push_back(ms(began, built));
            app->engine().endFrame();
        };
        // The menu as the player sees it before tapping the wheel: drawn for a few frames, by
        // which the warm-up's work behind the splash has ended too.
        for (int i = 0; i < kMenuFramesBefore; ++i) frame();
        frames.clear();
        builds.clear();
        // The wheel's first frame: from its show to the end of its first drawn frame, the step
        // that opens it included.
        const auto shown = Clock::now();
        spin->Active();
        spin->FreeSpin();
        frame();
        state.counters["first_frame_ms"] = ms(shown, Clock::now());
        state.counters["first_frame_ui_ms"] = frames.front();
        frames.clear();
        builds.clear();
        cpu.clear();
        // A turn lasts seconds; one that has not stopped after a minute of frames never will.
        for (int i = 0; spin->isSpinning && i < kMostTurnFrames; ++i) {
            frame();
            if (i == kScreenshotFrame)
                if (auto path = bench::screenshotPath("wheel")) renderer->saveScreenshot(*path);
        }
        if (frames.empty() || spin->isSpinning) {
            state.SkipWithError(frames.empty() ? "the wheel did not turn" : "the wheel did not stop");
            return;
        }
        auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };
        state.counters["ui_ms_median"] = median(frames);
        state.counters["ui_ms_slowest"] = *std::max_element(frames.begin(), frames.end());
        state.counters["list_ms_median"] = median(builds);
        state.counters["all_threads_cpu_ms_median"] = median(cpu);
        state.counters["frames"] = double(frames.size());
        state.counters["commands"] = double(ui.commands.size());
        state.counters["draw_calls"] = double(renderer->stats().drawCalls);
        // The same frames of the menu alone, for comparison within the run.
        spin->Close();
        frames.clear();
        builds.clear();
        for (int i = 0; i < 120; ++i) frame();
        state.counters["menu_ui_ms_median"] = median(frames);
    }
}
BENCHMARK(BM_TurningWheelUi)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
