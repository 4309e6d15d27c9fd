// The driver's `play 30` from a fresh install, headless and without drawing, at seed 1: the bot
// plays thirty levels one at a time, menus, results, chests and offers included, and each level is
// timed from the menu it starts at (the first from the splash) to the menu of the next.
//
// Figures: `real_time_x`, simulated seconds per second of wall time over the whole run, and the
// slowest level's (`slowest_level`, `slowest_x`); and from the fifth menu to the last the growth
// of resident memory (`memory_growth_mb`) and of the live objects, tweens and routines, as the
// driver's `stats` record counts them, each menu taken once it has stood for three seconds. The objects
// include the next level's track and board, which differ from level to level, so `steady_objects_growth`
// counts those outside what each level builds and outside the pools. Each level's figures are printed too.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "bot/Bot.h"
#include "host/App.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Settings.h"

namespace {

constexpr int kLevels = 30;
// The menus sampled are those after each level: the first of them is the second menu of the run,
// so the fifth menu is the fourth sampled.
constexpr int kFirstCompared = 3;
// Each menu is sampled once it has stood this long, so that what its showing started (the coins
// counting up, a burst) has ended.
constexpr int kSettleFrames = 180;

// The scene's top objects whose trees each level builds anew (the track, the board and the
// scenery) or that keep what they lent out for the next time (the pools, which grow to the largest
// crowd and army yet). What lies outside them should stand still from menu to menu.
enum class Part { Level, Scenery, Pools, Steady };
Part partOf(const std::string& top) {
    if (top == "LevelController") return Part::Level;
    if (top == "Environment") return Part::Scenery;
    if (top.rfind("Pool ", 0) == 0) return Part::Pools;
    return Part::Steady;
}

struct Menu {
    long objects = 0, steadyObjects = 0, levelObjects = 0, sceneryObjects = 0, pooledObjects = 0;
    long tweens = 0, routines = 0;
    double memoryMb = 0;
};

Menu sample(host::App& app) {
    engine::Engine& e = app.engine();
    engine::EngineStats s = e.stats();
    Menu m{.objects = s.objects, .routines = s.routines, .memoryMb = host::App::residentMegabytes()};
    e.forEachObject([&](engine::GameObject& o) {
        engine::GameObject* top = &o;
        while (top->parent()) top = top->parent();
        switch (partOf(top->name())) {
            case Part::Level:
                ++m.levelObjects;
                break;
            case Part::Scenery:
                ++m.sceneryObjects;
                break;
            case Part::Pools:
                ++m.pooledObjects;
                break;
            case Part::Steady:
                ++m.steadyObjects;
                break;
        }
    });
    for (auto& [name, value] : e.statsCounters())
        if (name == "tweens") m.tweens += value;
    return m;
}

void BM_PlayThirtyLevels(benchmark::State& state) {
    engine::Log::setQuiet(true);
    for (auto _ : state) {
        bench::BenchFolder folder;
        std::string data = folder.path.string();
        const char* argv[] = {"muster-drive", "--data-dir", data.c_str(), "--seed", "1", "-"};
        host::OptionsResult parsed = host::parseOptions(host::Program::Driver, 6, argv, host::findAssetDir());
        // The first board's merge tutorial is taken as done: the bot does not follow it yet.
        auto app = std::make_unique<host::App>(*parsed.options, host::AppMode::Headless,
                                               [](host::App& a) { a.settings().setInt("first_time", 1); });
        muster::bot::Bot bot(
            app->engine(), [&] { app->step(); }, 1);
        std::vector<Menu> menus;
        double wallTotal = 0, simTotal = 0, slowest = 1e30;
        int slowestLevel = 0;
        for (int level = 1; level <= kLevels; ++level) {
            double simStart = bot.now();
            auto began = std::chrono::steady_clock::now();
            std::string why = bot.play(1);
            double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
            double sim = bot.now() - simStart;
            if (!why.empty()) {
                state.SkipWithError(why.c_str());
                return;
            }
            for (int i = 0; i < kSettleFrames; ++i) app->step();
            menus.push_back(sample(*app));
            wallTotal += wall;
            simTotal += sim;
            double speed = wall > 0 ? sim / wall : 0;
            if (speed < slowest) {
                slowest = speed;
                slowestLevel = level;
            }
            const Menu& m = menus.back();
            std::fprintf(
                stderr,
                "play level %2d: %6.1f s simulated in %6.3f s (%5.0fx); at the next menu objects %ld "
                "(track and board %ld, scenery %ld, pools %ld, the rest %ld) tweens %ld routines %ld "
                "memory %.1f MB\n",
                level, sim, wall, speed, m.objects, m.levelObjects, m.sceneryObjects, m.pooledObjects,
                m.steadyObjects, m.tweens, m.routines, m.memoryMb);
        }
        state.SetIterationTime(wallTotal);
        const Menu& fifth = menus[kFirstCompared];
        const Menu& last = menus.back();
        state.counters["real_time_x"] = wallTotal > 0 ? simTotal / wallTotal : 0;
        state.counters["slowest_level"] = slowestLevel;
        state.counters["slowest_x"] = slowest;
        state.counters["memory_growth_mb"] = last.memoryMb - fifth.memoryMb;
        state.counters["objects_growth"] = double(last.objects - fifth.objects);
        state.counters["steady_objects_growth"] = double(last.steadyObjects - fifth.steadyObjects);
        state.counters["tweens_growth"] = double(last.tweens - fifth.tweens);
        state.counters["routines_growth"] = double(last.routines - fifth.routines);
        app.reset();
    }
    engine::Log::reset();
}
BENCHMARK(BM_PlayThirtyLevels)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
