// Frame times of the desktop renderer at the phone's size, offscreen, each frame waited for:
// the crowd scene (300 figures of about 200 triangles, fog, sky, blob shadows), the same with
// gate numbers, particle bursts and coins, a full popup, and the battle's figures in three
// mesh layouts, each beside its floor (Floor.h); and what the crowd scene's pixels cost.
// MUSTER_BENCH_SCREENSHOTS=DIR also saves one frame of each there.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Floor.h"
#include "battle_scene.h"
#include "host/desktop/GlRenderer.h"
#include "host/desktop/Window.h"
#include "render_scene.h"

namespace {

constexpr int kFigures = 300;
// Unit kinds on the board at once in the battle scene: seven levels a side.
constexpr int kBattleKinds = 14;

struct BenchRenderer {
    std::unique_ptr<host::Window> window;
    std::unique_ptr<host::GlRenderer> renderer;
    bench::SceneMeshes meshes;
    bench::BattleMeshes battle;
};

BenchRenderer* benchRenderer() {
    static std::unique_ptr<BenchRenderer> shared = [] {
        auto b = std::make_unique<BenchRenderer>();
        b->window = host::Window::create({.headless = true});
        if (!b->window) return std::unique_ptr<BenchRenderer>();
        b->renderer = std::make_unique<host::GlRenderer>(*b->window, host::GlRenderer::Options{});
        b->meshes = bench::createSceneMeshes(*b->renderer);
        b->battle = bench::createBattleMeshes(*b->renderer, kBattleKinds);
        return b;
    }();
    return shared.get();
}

void screenshot(host::GlRenderer& renderer, const char* name) {
    if (const char* dir = std::getenv("MUSTER_BENCH_SCREENSHOTS"))
        renderer.saveScreenshot(std::string(dir) + "/" + name + ".png");
}

void frames(benchmark::State& state, const engine::WorldDrawList& world, const engine::UiDrawList& ui,
            const char* name) {
    BenchRenderer* b = benchRenderer();
    if (!b) {
        state.SkipWithError("no GL context");
        return;
    }
    b->renderer->draw(world, ui);  // warms the text cache
    b->renderer->finish();
    screenshot(*b->renderer, name);
    bench::FloorTimes times;
    for (auto _ : state) {
        auto begun = bench::FloorTimes::Clock::now();
        b->renderer->draw(world, ui);
        b->renderer->finish();
        double ms =
            std::chrono::duration<double, std::milli>(bench::FloorTimes::Clock::now() - begun).count();
        state.PauseTiming();
        times.add(ms, *b->renderer, world);
        state.ResumeTiming();
    }
    times.report(state);
}

void BM_CrowdScene(benchmark::State& state) {
    BenchRenderer* b = benchRenderer();
    engine::WorldDrawList world = b ? bench::crowdScene(b->meshes, kFigures) : engine::WorldDrawList{};
    frames(state, world, {}, "render-crowd");
}

void BM_CrowdSceneWithEffects(benchmark::State& state) {
    BenchRenderer* b = benchRenderer();
    engine::WorldDrawList world = b ? bench::effectsScene(b->meshes, kFigures) : engine::WorldDrawList{};
    frames(state, world, {}, "render-crowd-effects");
}

void BM_Popup(benchmark::State& state) {
    BenchRenderer* b = benchRenderer();
    engine::UiDrawList ui =
        b ? bench::popupUi(float(b->renderer->width()), float(b->renderer->height())) : engine::UiDrawList{};
    frames(state, {}, ui, "render-popup");
}

void BM_CrowdSceneWithPopup(benchmark::State& state) {
    BenchRenderer* b = benchRenderer();
    if (!b) return frames(state, {}, {}, "");
    engine::WorldDrawList world = bench::crowdScene(b->meshes, kFigures);
    engine::UiDrawList ui = bench::popupUi(float(b->renderer->width()), float(b->renderer->height()));
    frames(state, world, ui, "render-crowd-popup");
}

// What the pixels cost: the crowd scene drawn in turn over the whole frame and over a quarter
// of it (half the width, half the height, the same triangles), and the same for its floor. The
// difference over the three quarters of the pixels left out is the fill cost per million
// pixels, ours and the floor's; what remains of the whole frame is the geometry's.
void BM_CrowdSceneFill(benchmark::State& state) {
    BenchRenderer* b = benchRenderer();
    if (!b) {
        state.SkipWithError("no GL context");
        return;
    }
    engine::WorldDrawList full = bench::crowdScene(b->meshes, kFigures);
    engine::WorldDrawList quarter = full;
    quarter.camera.viewport = {0.25f, 0.25f, 0.5f, 0.5f};
    using Clock = bench::FloorTimes::Clock;
    auto timed = [&](const engine::WorldDrawList& world, bool floor) {
        Clock::time_point begun = Clock::now();
        if (floor)
            b->renderer->drawFloor(world);
        else
            b->renderer->draw(world, {});
        b->renderer->finish();
        return std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    };
    std::vector<double> ours, oursQuarter, floor, floorQuarter;
    for (auto _ : state) {
        ours.push_back(timed(full, false));
        oursQuarter.push_back(timed(quarter, false));
        floor.push_back(timed(full, true));
        floorQuarter.push_back(timed(quarter, true));
    }
    const double leftOut = 0.75 * b->renderer->width() * b->renderer->height() / 1e6;
    auto median = bench::FloorTimes::median;
    state.counters["full_ms"] = median(ours);
    state.counters["quarter_ms"] = median(oursQuarter);
    state.counters["ms_per_mpixel"] = (median(ours) - median(oursQuarter)) / leftOut;
    state.counters["floor_full_ms"] = median(floor);
    state.counters["floor_ms_per_mpixel"] = (median(floor) - median(floorQuarter)) / leftOut;
}
BENCHMARK(BM_CrowdSceneFill)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

// The battle's 41 figures as rigs of seven parts: argument 0, every kind with its own part
// meshes; 1, every kind sharing one set of parts; 2, every kind merged into one mesh.
void BM_BattleFigures(benchmark::State& state) {
    BenchRenderer* b = benchRenderer();
    auto layout = bench::FigureLayout(state.range(0));
    engine::WorldDrawList world = b ? bench::battleScene(b->battle, layout) : engine::WorldDrawList{};
    const char* names[] = {"render-battle-parts", "render-battle-shared", "render-battle-merged"};
    frames(state, world, {}, names[state.range(0)]);
}

BENCHMARK(BM_BattleFigures)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CrowdScene)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CrowdSceneWithEffects)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Popup)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CrowdSceneWithPopup)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
