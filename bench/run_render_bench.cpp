// The crowd run as the window draws it, at the phone's size on software GL (offscreen): a track
// of each theme with its gates, hazards, 3D numbers and particles, with a crowd of 100 and of
// 500 runners. Only the drawing is timed, beside its floor (Floor.h);
// the run moves between the timed frames.

#include <benchmark/benchmark.h>

#include "BenchFolder.h"
#include "Floor.h"
#include "GameFixture.h"

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/PlayerPrefsUtil.h"
#include "game/crowd/CrowdController.h"
#include "game/flow/GameManager.h"
#include "game/track/GateItem.h"
#include "host/App.h"
#include "host/desktop/GlRenderer.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Settings.h"

namespace {

using namespace muster;

void BM_RunDrawn(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::Log::setQuiet(true);
    bench::BenchFolder folder;
    auto launched = bench::launchedApp(
        folder.path, {.program = host::Program::Game,
                      .options = {"--sandbox", bench::sandboxFile(folder.path, bench::kNoFullScreenAds)},
                      .beforeLaunch = [&](host::App& a) {
                          a.settings().setInt("check_firstplay", 1);
                          a.settings().setInt("game_res_lv_normal", 9);
                          // The theme advances once per level built from level 6 on.
                          a.settings().setInt("count_theme", int(state.range(1)) - 1);
                      }});
    if (!launched) {
        state.SkipWithError("no options");
        return;
    }
    host::App& app = *launched;
    auto* game = GameManager::Instance();
    if (!game || !app.renderer()) {
        state.SkipWithError("no game or no GL context");
        return;
    }
    game->StartLevel();
    app.step();
    app.step();
    engine::GameObject& o = engine::GameObject::create("BenchGate");
    o.transform().setPosition({300, 0, 0});
    auto& gate = o.addComponent<GateItem>();
    gate.allyObj = {"Characters/AllyMelee01", "Characters/AllyRanger01"};
    gate.amount = int(state.range(0)) - CrowdController::Instance()->count();
    gate.Spawn(CrowdController::Instance());
    for (int i = 0; i < 90; ++i) app.step();  // into the track, the crowd in formation
    bench::FloorTimes times;
    for (auto _ : state) {
        state.PauseTiming();
        app.step();
        state.ResumeTiming();
        auto begun = bench::FloorTimes::Clock::now();
        app.draw();
        app.renderer()->finish();
        double ms =
            std::chrono::duration<double, std::milli>(bench::FloorTimes::Clock::now() - begun).count();
        state.PauseTiming();
        // MUSTER_BENCH_SCREENSHOTS=DIR keeps the first timed frame there.
        if (const char* shots = std::getenv("MUSTER_BENCH_SCREENSHOTS"); shots && times.empty())
            app.renderer()->saveScreenshot(std::string(shots) + "/run-" + std::to_string(state.range(0)) +
                                           "-" + std::to_string(state.range(1)) + ".png");
        times.add(ms, *app.renderer(), app.lastWorld());
        state.ResumeTiming();
    }
    times.report(state);
    state.counters["runners"] = CrowdController::Instance()->count();
    state.counters["theme"] = double(PlayerPrefsUtil::countTheme());
    state.counters["resident_mb"] = host::App::residentMegabytes();
    engine::Log::reset();
}
BENCHMARK(BM_RunDrawn)
    ->ArgsProduct({{100, 500}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

}  // namespace
