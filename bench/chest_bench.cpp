// The key chest panel's UI each frame at the phone's size, offscreen on the desktop renderer:
// laying out and listing the panel with its nine chest models, and drawing that list, while the
// chests keep opening in turn (shake, lid, light and coins). Only the UI is timed; the frame's
// game step between two draws is not. MUSTER_BENCH_SCREENSHOTS=DIR also keeps one frame (Screenshots.h).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "ProcessCpu.h"
#include "Screenshots.h"
#include "content/ResultScreens.h"
#include "game/rewards/ChestOpenButton.h"
#include "game/rewards/ChestRewardPanel.h"
#include "game/screens/EndGame.h"
#include "game/screens/UIManager.h"
#include "host/desktop/GlRenderer.h"
#include "host/desktop/Window.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/WorldDraw.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Kit.h"
#include "platform/ui/Screen.h"
#include "platform/ui/UiDraw.h"

namespace {

// A chest starts opening every this many frames, each in turn.
constexpr int kOpenEvery = 12;

void BM_ChestPanelUi(benchmark::State& state) {
    engine::Log::setQuiet(true);
    auto window = host::Window::create(
        {.width = bench::screenSize().width, .height = bench::screenSize().height, .headless = true});
    if (!window) {
        state.SkipWithError("no GL context");
        return;
    }
    host::GlRenderer renderer(*window, host::GlRenderer::Options{.assetDir = MUSTER_ASSET_DIR});
    engine::Engine engine;
    auto settings = engine::Settings::install(engine, std::make_unique<engine::MemorySettingsBackend>());
    engine::Screen::of(engine).setSize(renderer.width(), renderer.height());
    engine::GameObject& canvas = engine::kit::canvas("GameCanvas", 0);
    engine::GameObject& uiRoot = engine::GameObject::create("UIManager", &canvas);
    uiRoot.addComponent<engine::RectTransform>().stretch();
    muster::EndGame& screen = muster::content::buildEndGame(uiRoot);
    muster::ChestRewardPanel& panel = *screen.chestRewardPanel;
    panel.Initialize(&screen);
    panel.Active();
    for (int i = 0; i < 120; ++i) engine.step();  // the chests have entered

    engine::MeshCache meshes(renderer);
    engine::UiResources resources = engine::UiResources::from(renderer);
    resources.meshId = [&meshes](const auto& mesh) { return meshes.idFor(mesh); };
    engine::WorldDrawList world;
    engine::UiDrawList ui;
    int frame = 0;
    auto drawOnce = [&] {
        ui.commands.clear();
        engine::buildUiDrawList(engine, ui, resources);
        renderer.draw(world, ui);
        renderer.finish();
    };
    drawOnce();  // warms the text and mesh caches
    bool saved = false;
    double cpuMs = 0;
    for (auto _ : state) {
        if (frame % kOpenEvery == 0) {
            // The next chest is closed again and tapped, as a player would, with a key to spare.
            muster::ChestOpenButton& chest =
                *panel.OpenButtons[size_t(frame / kOpenEvery) % panel.OpenButtons.size()];
            chest.PlayAnim(&panel);
            chest.canOpen = true;
            panel.currentkey = muster::rewards::kChestKeys;
            panel.currentChest = int(panel.OpenButtons.size());
            chest.OnPointerClick();
        }
        ++frame;
        engine.step();
        auto start = std::chrono::steady_clock::now();
        const double cpuStart = bench::processCpuMs();
        drawOnce();
        cpuMs += bench::processCpuMs() - cpuStart;
        auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (!saved && frame == 40)
            if (auto path = bench::screenshotPath("chest-panel")) {
                renderer.saveScreenshot(*path);
                saved = true;
            }
    }
    state.counters["commands"] = double(ui.commands.size());
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["all_threads_cpu_ms"] = cpuMs / double(state.iterations());
}
BENCHMARK(BM_ChestPanelUi)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
