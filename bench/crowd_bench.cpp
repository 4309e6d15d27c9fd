// The crowd run at its peak, without drawing: a frame of a level with a large crowd in
// formation, steering held, on a track with moving hazards; and the frame in which a
// multiplying gate triples a crowd of 170 from a warm pool. The trigger phase is timed apart.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "GameFixture.h"

#include "game/crowd/CrowdController.h"
#include "game/flow/GameManager.h"
#include "game/track/GateItem.h"
#include "game/track/LevelController.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"

namespace {

using namespace muster;

struct Run : bench::GameScene {
    double triggerSeconds = 0;
    int triggerSteps = 0;

    explicit Run(int level) : GameScene({{"game_res_lv_normal", level}}) {
        // The trigger phase timed on its own, beside the whole frame: from the end of the
        // animation phase to the start of destruction.
        engine::PhysicsWorld::current();
        beforeTriggers_ = engine->addFrameHook(engine::Phase::Animation, "bench: before triggers",
                                               [this] { mark_ = clock::now(); });
        afterTriggers_ = engine->addFrameHook(engine::Phase::Destruction, "bench: after triggers", [this] {
            triggerSeconds += std::chrono::duration<double>(clock::now() - mark_).count();
            ++triggerSteps;
        });
    }
    using clock = std::chrono::steady_clock;
    clock::time_point mark_;
    engine::FrameHook beforeTriggers_, afterTriggers_;
    void grow(int to) {
        auto& crowd = *CrowdController::Instance();
        engine::GameObject& o = engine::GameObject::create("BenchGate");
        o.transform().setPosition({200, 0, 0});
        auto& gate = o.addComponent<GateItem>();
        gate.allyObj = {"Characters/AllyMelee01", "Characters/AllyRanger01"};
        gate.typeGate = MathType::Add;
        gate.amount = to - crowd.count();
        if (gate.amount > 0) gate.Spawn(&crowd);
    }
};

void BM_CrowdFrame(benchmark::State& state) {
    Run run(18);  // a long track with cannons, pendulums and road enemies
    // The track's gates would change the crowd while it is measured: the frame is timed at the
    // size asked for.
    std::vector<GateItem*> gates;
    if (auto* level = LevelController::Instance()) level->gameObject().getComponentsInChildren(gates, true);
    for (GateItem* g : gates) g->gameObject().setActive(false);
    run.grow(int(state.range(0)));
    engine::Input& input = engine::Input::of(*run.engine);
    input.pushPointerDown({270, 700});
    run.engine->step();
    float x = 270;
    for (auto _ : state) {
        // Steering held: the finger sways from side to side.
        x = x > 330 ? 210 : x + 3;
        input.pushPointerMove({x, 700});
        run.engine->step();
        if (GameManager::GameState != GameState::INGAME) {
            state.SkipWithError("the run ended while measuring");
            break;
        }
    }
    state.counters["runners"] = CrowdController::Instance()->count();
    state.counters["trigger_ms"] = run.triggerSteps ? 1000 * run.triggerSeconds / run.triggerSteps : 0;
}
BENCHMARK(BM_CrowdFrame)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_TripleGate(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // The last track: its best line ends on a triple of well over 170, so the level keeps
        // resting runners enough for it.
        auto run = std::make_unique<Run>(24);
        // Warm the pool: 510 runners out and back, as the level before left them.
        run->grow(510);
        GameManager::Instance()->CreateLevel();
        GameManager::Instance()->StartLevel();
        run->engine->runFrames(2);
        run->grow(170);
        engine::GameObject& o = engine::GameObject::create("Triple");
        o.transform().setPosition({200, 0, 0});
        auto& gate = o.addComponent<GateItem>();
        gate.allyObj = {"Characters/AllyMelee01", "Characters/AllyRanger01"};
        gate.typeGate = MathType::Mul;
        gate.amount = 3;
        state.ResumeTiming();
        gate.Spawn(CrowdController::Instance());
        run->engine->step();
        state.PauseTiming();
        if (CrowdController::Instance()->count() != 510)
            state.SkipWithError("the gate did not triple the crowd");
        // The engine's teardown is not the gate's cost.
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TripleGate)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
