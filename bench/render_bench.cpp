// Frame times of the desktop renderer at the phone's size, offscreen, each frame waited for:
// the crowd scene (300 figures of about 200 triangles, fog, sky, blob shadows), the same with
// gate numbers, particle bursts and coins, a full popup, and the battle's figures in three
// mesh layouts. MUSTER_BENCH_SCREENSHOTS=DIR also saves one frame of each there.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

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
    for (auto _ : state) {
        b->renderer->draw(world, ui);
        b->renderer->finish();
    }
    state.counters["draw_calls"] = b->renderer->stats().drawCalls;
    state.counters["triangles"] = double(b->renderer->stats().triangles);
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
