// The crowd run as the window draws it, at the phone's size on software GL (offscreen): a track
// of each theme with its gates, hazards, 3D numbers and particles, with a crowd of 100 and of
// 500 runners. Only the drawing is timed; the run moves between the timed frames.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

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
    std::string folder = (std::filesystem::temp_directory_path() / "muster-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no data folder");
        return;
    }
    struct Cleanup {
        std::string path;
        ~Cleanup() { std::filesystem::remove_all(path); }
    } cleanup{folder};
    const char* argv[] = {"bench", "--data-dir", folder.c_str()};
    auto parsed = host::parseOptions(host::Program::Game, 3, argv, host::findAssetDir());
    if (!parsed.options) {
        state.SkipWithError("no options");
        return;
    }
    host::App app(*parsed.options, host::AppMode::Headless);
    app.settings().setInt("check_firstplay", 1);
    app.settings().setInt("game_res_lv_normal", 9);
    // The theme advances once per level built from level 6 on.
    app.settings().setInt("count_theme", int(state.range(1)) - 1);
    for (int i = 0; i < 400 && !GameManager::Instance(); ++i) app.step();
    for (int i = 0; i < 60; ++i) app.step();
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
    for (auto _ : state) {
        state.PauseTiming();
        app.step();
        state.ResumeTiming();
        app.draw();
        app.renderer()->finish();
    }
    state.counters["runners"] = CrowdController::Instance()->count();
    state.counters["theme"] = double(PlayerPrefsUtil::countTheme());
    state.counters["triangles"] = double(app.renderer()->stats().triangles);
    state.counters["resident_mb"] = host::App::residentMegabytes();
    engine::Log::reset();
}
BENCHMARK(BM_RunDrawn)
    ->ArgsProduct({{100, 500}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

}  // namespace
