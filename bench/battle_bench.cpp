// The battle at its peak in the headless app: 20 allies against 20 enemies and the support unit,
// every weapon kind on both sides, with numbers, particles, agents and the projectiles in the
// air. One figure is the logic step (the whole frame without drawing), the other that frame
// drawn at 540x960 on the software GL, with its draw calls and triangles, beside its floor
// (Floor.h: the floor draws the world alone, the frame has its UI too; `world_pass_ms` is the
// world pass alone and `with_ui_ms` both passes, without building the lists). Only frames at the
// peak count: at least 30 projectiles out and at least 36 fighters standing. A third figure is
// the resident memory of the app after ten battles on an unchanged board against the first,
// with the live objects and tweens of each.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "BenchFolder.h"
#include "Floor.h"
#include "GameFixture.h"
#include "content/BattleUnits.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/board/BattleController.h"
#include "game/board/ChessContainerSO.h"
#include "game/board/Tiled.h"
#include "game/flow/GameManager.h"
#include "game/track/LevelController.h"
#include "game/units/AICharacter.h"
#include "game/units/RocketProjectile.h"
#include "game/units/SimpleProjectile.h"
#include "host/App.h"
#include "host/desktop/GlRenderer.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/input/Input.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"
#include "platform/settings/Settings.h"
#include "platform/ui/EventSystem.h"

namespace {

using muster::AICharacter;
using muster::BattleController;
using muster::BattleState;
using muster::ChessType;
using muster::GameManager;
using Clock = std::chrono::steady_clock;

constexpr int kPeakProjectiles = 30;
constexpr int kPeakFighters = 36;
constexpr int kFightFrames = 60 * 12;
constexpr int kSupportLevel = 7;
constexpr int kSameLevel = 4;

// The app at the menu, the first play taken as done.
std::unique_ptr<host::App> launchedApp(const std::filesystem::path& dataDir) {
    auto app = bench::launchedApp(
        dataDir, {.options = {"--sandbox", bench::sandboxFile(dataDir, bench::kNoFullScreenAds)},
                  .beforeLaunch = [](host::App& a) {
                      a.settings().setInt("check_firstplay", 1);  // straight to the menu
                  }});
    app->step();
    return app;
}

BattleController* board() {
    auto* level = muster::LevelController::Instance();
    return level ? level->currentBattleController.get() : nullptr;
}

void steps(host::App& app, int frames) {
    for (int i = 0; i < frames; ++i) app.step();
}

// The control of that name that a tap reaches and that takes taps now, if one shows.
std::optional<engine::VisibleControl> readyControl(host::App& app, std::string_view name) {
    for (const engine::VisibleControl& c : engine::EventSystem::of(app.engine()).visibleControls())
        if (c.name == name && c.reachable && c.interactable) return c;
    return std::nullopt;
}

bool controlShown(host::App& app, std::string_view name) {
    return readyControl(app, name).has_value();
}

// Taps that control at its centre through the app's input; false when none takes taps.
bool tapControl(host::App& app, std::string_view name) {
    std::optional<engine::VisibleControl> c = readyControl(app, name);
    if (!c) return false;
    engine::Input& input = engine::Input::of(app.engine());
    input.pushPointerDown(c->centre);
    app.step();
    input.pushPointerUp(c->centre);
    app.step();
    return true;
}

struct Counts {
    int projectiles = 0, fighters = 0;
    long particles = 0;
};

Counts counts(engine::Engine& engine) {
    Counts c;
    if (BattleController* b = board())
        for (const auto* side : {&b->allyFighter, &b->enemyCrowd})
            for (auto& h : *side)
                if (AICharacter* u = h.get(); u && u->isActive) ++c.fighters;
    engine.forEachObject([&](engine::GameObject& o) {
        if (!o.activeInHierarchy()) return;
        if (o.getComponent<muster::SimpleProjectile>() || o.getComponent<muster::RocketProjectile>())
            ++c.projectiles;
        if (auto* p = o.getComponent<engine::ParticleSystem>()) c.particles += p->particleCount();
    });
    return c;
}

// The level's board in its preparation, emptied and filled for the peak: both sides melee 2-11
// and ranged 2-11 (every weapon kind), the support unit called, then the fight started.
bool startPeakBattle(host::App& app) {
    GameManager* game = GameManager::Instance();
    if (!game) return false;
    game->StartLevel();
    steps(app, 2);
    BattleController* b = board();
    if (!b) return false;
    b->PrepareBattle();
    steps(app, 120);
    if (GameManager::BattleState != BattleState::PREPARE) return false;
    auto& pool = engine::PoolManager::current().pool(AICharacter::kCharacterPool);
    for (auto& h : std::vector(b->allyCrowd))
        if (AICharacter* u = h.get()) {
            b->RemoveAlly(u);
            pool.despawn(&u->gameObject());
        }
    for (auto& t : b->gridAlly) t->RemoveCharacter();
    for (auto& h : b->enemyCrowd)
        if (AICharacter* u = h.get()) pool.despawn(&u->gameObject());
    b->enemyCrowd.clear();
    int tile = 0;
    for (ChessType type : {ChessType::MELEE, ChessType::RANGER})
        for (int level = 2; level <= muster::content::kUnitLevels; ++level, ++tile) {
            muster::Tiled* slot = b->gridAlly[size_t(tile)].get();
            AICharacter* ally = b->SpawnUnit(b->allyContainer.get(), level, type);
            ally->transform().setPosition(slot->transform().position());
            b->AddAlly(slot, ally);
            muster::Tiled* spot = b->gridEnemy[size_t(tile)].get();
            AICharacter* enemy = b->SpawnUnit(b->enemyContainer.get(), level, type);
            enemy->transform().setPosition(spot->transform().position());
            enemy->transform().setLocalEulerAngles({0, 180, 0});
            enemy->Initialize();
            enemy->PrepareBattle(b);
            b->enemyCrowd.emplace_back(enemy);
        }
    if (engine::GameObject* made =
            app.engine().instantiate(muster::content::supportPath(kSupportLevel), &b->gameObject())) {
        AICharacter* support = made->getComponent<AICharacter>();
        support->transform().setPosition(b->gridAlly[0]->transform().position() + engine::Vec3(0, 0, -3));
        support->Initialize();
        support->PrepareBattle(b);
        b->characterSupport = engine::Handle<AICharacter>(support);
        b->hasCallSupport = true;
    }
    game->StartBattle();
    app.step();
    return GameManager::BattleState == BattleState::FIGHT;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * double(v.size() - 1) + 0.5))];
}

// Runs fights from fresh boards until enough peak frames were timed; `drawn` times the draw of
// each frame instead of its logic step.
void peakFrames(benchmark::State& state, bool drawn) {
    engine::Log::setQuiet(true);
    bench::BenchFolder dir;
    auto app = launchedApp(dir.path);
    std::vector<double> ms;
    int maxProjectiles = 0, battles = 0;
    long particles = 0;
    bench::FloorTimes floor;
    std::vector<double> worldMs, passMs;
    for (auto _ : state) {
        while (ms.size() < 300 && battles < 8) {
            if (!startPeakBattle(*app)) {
                state.SkipWithError("the peak battle could not be set up");
                return;
            }
            ++battles;
            for (int f = 0; f < kFightFrames && GameManager::BattleState == BattleState::FIGHT; ++f) {
                Clock::time_point begun = Clock::now();
                app->step();
                Clock::time_point stepped = Clock::now();
                double took = std::chrono::duration<double, std::milli>(stepped - begun).count();
                Counts c = counts(app->engine());
                if (drawn) {
                    Clock::time_point before = Clock::now();
                    if (!app->draw()) {
                        state.SkipWithError("no GL context");
                        return;
                    }
                    app->renderer()->finish();
                    took = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
                }
                maxProjectiles = std::max(maxProjectiles, c.projectiles);
                if (c.projectiles >= kPeakProjectiles && c.fighters >= kPeakFighters) {
                    ms.push_back(took);
                    particles = std::max(particles, c.particles);
                    if (drawn) {
                        // MUSTER_BENCH_SCREENSHOTS=DIR keeps the first peak frame there.
                        if (const char* shots = std::getenv("MUSTER_BENCH_SCREENSHOTS");
                            shots && ms.size() == 1)
                            app->renderer()->saveScreenshot(std::string(shots) + "/battle-peak.png");
                        floor.add(took, *app->renderer(), app->lastWorld());
                        // The same frame's passes again: the world's alone, then with the UI,
                        // so that the gap to the floor splits into the list's building, the
                        // UI and the world pass's own light, sky and effects.
                        auto timed = [&](const engine::WorldDrawList& w, const engine::UiDrawList& u) {
                            Clock::time_point at = Clock::now();
                            app->renderer()->draw(w, u);
                            app->renderer()->finish();
                            return std::chrono::duration<double, std::milli>(Clock::now() - at).count();
                        };
                        worldMs.push_back(timed(app->lastWorld(), engine::UiDrawList{}));
                        passMs.push_back(timed(app->lastWorld(), app->lastUi()));
                    }
                }
            }
            // The result, then the next level as the result card's continue would build it.
            steps(*app, 60 * 3);
            GameManager::Instance()->CreateLevel();
            steps(*app, 60);
        }
    }
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p95_ms"] = percentile(ms, 0.95);
    state.counters["peak_frames"] = double(ms.size());
    state.counters["battles"] = battles;
    state.counters["max_projectiles"] = maxProjectiles;
    state.counters["peak_particles"] = double(particles);
    if (drawn) {
        floor.report(state);
        state.counters["world_pass_ms"] = percentile(worldMs, 0.5);
        state.counters["with_ui_ms"] = percentile(passMs, 0.5);
        state.counters["rss_mb"] = host::App::residentMegabytes();
    }
    app.reset();
    engine::Log::reset();
}

void BM_BattleLogicStepAtPeak(benchmark::State& state) {
    peakFrames(state, false);
}
BENCHMARK(BM_BattleLogicStepAtPeak)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BattleDrawnAtPeak(benchmark::State& state) {
    peakFrames(state, true);
}
BENCHMARK(BM_BattleDrawnAtPeak)->Iterations(1)->Unit(benchmark::kMillisecond);

// Ten battles, each on the same saved board, from the level's creation to the next level, each
// result closed by its CONTINUE: the app's resident memory and its live objects and tweens after
// the first and after the tenth.
void BM_TenBattlesOnAnUnchangedBoard(benchmark::State& state) {
    engine::Log::setQuiet(true);
    bench::BenchFolder dir;
    auto app = launchedApp(dir.path);
    const std::string saved = muster::PlayerPrefsUtil::chessInfo().empty()
                                  ? std::string(R"({"chessPieces":[{"type":0,"level":3,"index":2},)"
                                                R"({"type":1,"level":3,"index":7}],"reinforcement":[],)"
                                                R"("highestMeleeLevel":3,"highestRangerLevel":3})")
                                  : muster::PlayerPrefsUtil::chessInfo();
    double firstMb = 0, lastMb = 0;
    long firstObjects = 0, lastObjects = 0, firstTweens = 0, lastTweens = 0, secondObjects = 0,
         mostObjects = 0;
    int fought = 0;
    auto tweens = [&] {
        for (auto& [name, value] : app->engine().statsCounters())
            if (name == "tweens") return value;
        return 0L;
    };
    for (auto _ : state) {
        for (int battle = 1; battle <= 10; ++battle) {
            // The same level, board and army every time.
            muster::PlayerPrefsUtil::chessInfo(saved);
            muster::GameRes::SetLevel(muster::Level_type::Normal, kSameLevel);
            muster::GameRes::SetLevel(muster::Level_type::Common, kSameLevel);
            app->settings().setInt("count_lose", 0);
            app->settings().setInt("current_game_mode", 0);  // a normal level, never the chase
            GameManager* game = GameManager::Instance();
            game->StartLevel();
            steps(*app, 2);
            BattleController* b = board();
            if (!b) break;
            b->PrepareBattle();
            steps(*app, 120);
            game->StartBattle();
            for (int f = 0; f < 60 * 60 && GameManager::BattleState == BattleState::FIGHT; ++f) app->step();
            // The result, closed by a tap on its CONTINUE as a player would: the card goes, the
            // continue's ad is asked for (none fills) and the game builds the same level again.
            steps(*app, 60 * 3);
            muster::GameRes::SetLevel(muster::Level_type::Normal, kSameLevel);
            muster::GameRes::SetLevel(muster::Level_type::Common, kSameLevel);
            app->settings().setInt("current_game_mode", 0);
            if (!tapControl(*app, "continueBtn")) {
                state.SkipWithError("no result card to continue from");
                break;
            }
            bool atMenu = false;
            for (int f = 0; f < 60 * 10 && !atMenu; ++f) {
                app->step();
                atMenu = controlShown(*app, "startButton");
            }
            if (!atMenu) {
                state.SkipWithError("the result's continue did not lead to the menu");
                break;
            }
            steps(*app, 60);
            ++fought;
            engine::EngineStats s = app->engine().stats();
            if (battle == 1) {
                firstMb = host::App::residentMegabytes();
                firstObjects = s.objects;
                firstTweens = tweens();
            }
            lastMb = host::App::residentMegabytes();
            if (battle >= 2) mostObjects = std::max(mostObjects, long(s.objects));
            if (battle == 2) secondObjects = s.objects;
            lastObjects = s.objects;
            lastTweens = tweens();
        }
    }
    state.counters["battles"] = fought;
    state.counters["first_mb"] = firstMb;
    state.counters["tenth_mb"] = lastMb;
    state.counters["growth_mb"] = lastMb - firstMb;
    state.counters["first_objects"] = double(firstObjects);
    state.counters["tenth_objects"] = double(lastObjects);
    // The pools fill to what the busiest fight needed; after that the count only wavers.
    state.counters["second_objects"] = double(secondObjects);
    state.counters["most_objects_2_to_10"] = double(mostObjects);
    state.counters["first_tweens"] = double(firstTweens);
    state.counters["tenth_tweens"] = double(lastTweens);
    app.reset();
    engine::Log::reset();
}
BENCHMARK(BM_TenBattlesOnAnUnchangedBoard)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
