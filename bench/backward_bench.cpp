// The backward mode at its peaks, on the real templates: a headless road frame with an armed
// crowd, a held wave of chasers, the arrows in flight and the bursts of parts they leave; the
// defence at its fullest; the rigid-body step of forty bursts against the dynamics world of a
// general physics library in the same run; the two peaks as the window draws them on software
// GL, with the full and the low-end chasers; and the objects left at the menu after six
// backward levels. Every figure is a median over the timed frames.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <vector>

#include "BenchFolder.h"
#include "Floor.h"
#include "GameFixture.h"
#include "game/chase/DeadBody.h"
#include "game/chase/EndingDefend.h"
#include "game/chase/EnemyChaser.h"
#include "game/chase/EnemyFactory.h"
#include "game/crowd/AllyRunner.h"
#include "game/crowd/CrowdController.h"
#include "game/crowd/Layers.h"
#include "game/flow/GameManager.h"
#include "game/track/GateItem.h"
#include "host/App.h"
#include "host/desktop/GlRenderer.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/pool/PoolManager.h"
#include "platform/scene/GameObject.h"

#ifdef MUSTER_HAVE_BULLET
#include <btBulletDynamicsCommon.h>
#endif

namespace {

using namespace muster;
using clock_type = std::chrono::steady_clock;

struct Medians {
    std::vector<double> ms;
    clock_type::time_point t0;
    void start() { t0 = clock_type::now(); }
    double stop() {
        double s = std::chrono::duration<double>(clock_type::now() - t0).count();
        ms.push_back(s * 1000);
        return s;
    }
    double median() {
        if (ms.empty()) return 0;
        std::vector<double> v = ms;
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        return v[v.size() / 2];
    }
};

// Everything of the scene that is the same in a headless engine and in the drawn app.
struct Stage {
    void grow(int to) {
        auto& crowd = *CrowdController::Instance();
        if (crowd.count() >= to) return;
        engine::GameObject& o = engine::GameObject::create("BenchGate");
        o.transform().setPosition({500, 0, 0});
        auto& gate = o.addComponent<GateItem>();
        gate.allyObj = {"Characters/AllyMelee01", "Characters/AllyRanger01"};
        gate.typeGate = MathType::Add;
        gate.amount = to - crowd.count();
        gate.Spawn(&crowd);
        engine::GameObject::destroy(&o);
    }
    // Chasers topped up to `count` behind the crowd, as the waves would place them.
    static void holdWave(int count) {
        EnemyFactory& factory = *EnemyFactory::Instance();
        CrowdController& crowd = *CrowdController::Instance();
        engine::Random& random = engine::Engine::current().random();
        engine::Vec3 p = crowd.transform().position();
        while (int(factory.chasers->size()) < count) {
            engine::Vec3 at{p.x + random.range(-6.0f, 6.0f), 0, p.z + 40 + random.range(-3.0f, 3.0f)};
            engine::GameObject* made = engine::PoolManager::current()
                                           .pool("Character")
                                           .spawn("Chasers/Chaser01", at, engine::quatFromEuler({0, 180, 0}));
            auto* c = made ? made->getComponent<EnemyChaser>() : nullptr;
            if (!c) return;
            c->Initialize(&factory, &crowd);
            factory.chasers->emplace_back(c);
        }
    }
    static long arrows() {
        auto* pool = engine::PoolManager::current().find("Projectile");
        return pool ? pool->spawnedCount() : 0;
    }
};

struct Headless : Stage, bench::GameScene {
    explicit Headless(int level = 1)
        : GameScene({{"current_game_mode", 1}, {"game_res_lv_backward", level}}) {
        // The level's own waves stand aside: the benchmark holds its own.
        EnemyFactory::Instance()->PrepareLevel({}, nullptr);
    }
};

// The road: the crowd armed, the wave held, the arrows flying and bursts tumbling.
void BM_BackwardRoadFrame(benchmark::State& state) {
    Headless run;
    int crowd = int(state.range(0)), wave = int(state.range(1));
    run.grow(crowd);
    // Three seconds to fill the air with arrows and the road with bursts.
    for (int i = 0; i < 180; ++i) {
        Stage::holdWave(wave);
        run.engine->step();
    }
    // The trigger phase timed on its own, from the end of the animation phase to the start of
    // destruction, as the crowd run's benchmark does.
    double triggerSeconds = 0;
    int triggerSteps = 0;
    clock_type::time_point mark;
    engine::FrameHook beforeTriggers = run.engine->addFrameHook(
        engine::Phase::Animation, "bench: before triggers", [&] { mark = clock_type::now(); });
    engine::FrameHook afterTriggers =
        run.engine->addFrameHook(engine::Phase::Destruction, "bench: after triggers", [&] {
            triggerSeconds += std::chrono::duration<double>(clock_type::now() - mark).count();
            ++triggerSteps;
        });
    Medians times;
    long arrows = 0, bodies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Stage::holdWave(wave);
        run.grow(crowd);
        state.ResumeTiming();
        times.start();
        run.engine->step();
        state.SetIterationTime(times.stop());
        arrows += Stage::arrows();
        bodies += DeadBody::liveCount();
        if (GameManager::GameState != GameState::INGAME) {
            state.SkipWithError("the run ended while measuring");
            break;
        }
    }
    double n = double(std::max<size_t>(1, times.ms.size()));
    state.counters["median_ms"] = times.median();
    state.counters["runners"] = CrowdController::Instance()->count();
    state.counters["chasers"] = double(EnemyFactory::Instance()->chasers->size());
    state.counters["arrows"] = double(arrows) / n;
    state.counters["dead_bodies"] = double(bodies) / n;
    state.counters["trigger_ms"] = triggerSteps ? 1000 * triggerSeconds / triggerSteps : 0;
}
BENCHMARK(BM_BackwardRoadFrame)
    ->Args({150, 60})
    ->Args({300, 60})
    ->Args({150, 120})
    ->Args({300, 120})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(240);

// The crowd moved to its ending and the defence begun there.
void startDefence(Stage& stage, int defenders) {
    stage.grow(defenders);
    EndingDefend* defence = engine::Engine::current().findObjectOfType<EndingDefend>();
    CrowdController& crowd = *CrowdController::Instance();
    crowd.transform().setPosition(defence->transform().transformPoint({0, 0, 6}));
    defence->StartDefend();
}

// The defence: 150 defenders against 300 chasers, every gun firing. The chasers are made
// bullet-proof so that the pack holds at its size while the arrows still meet it.
void BM_DefenceFrame(benchmark::State& state) {
    Headless run;
    startDefence(run, 150);
    for (auto& c : *EnemyFactory::Instance()->chasers) c->invincible = true;
    run.engine->runFrames(30);
    Medians times;
    for (auto _ : state) {
        times.start();
        run.engine->step();
        state.SetIterationTime(times.stop());
    }
    state.counters["median_ms"] = times.median();
    state.counters["defenders"] = CrowdController::Instance()->count();
    state.counters["chasers"] = double(EnemyFactory::Instance()->chasers->size());
    state.counters["arrows"] = double(Stage::arrows());
}
BENCHMARK(BM_DefenceFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);

// ---- rigid bodies ----

constexpr int kBursts = 40;
constexpr int kParts = 8;
constexpr float kPartRadius = 0.25f;

struct Burst {
    engine::Vec3 origin;
    std::vector<engine::Vec3> offsets;
};

std::vector<Burst> burstLayout() {
    std::vector<Burst> out;
    for (int b = 0; b < kBursts; ++b) {
        Burst burst{{float(b % 8) * 2 - 7, 0, -float(b / 8) * 6}, {}};
        for (int p = 0; p < kParts; ++p)
            burst.offsets.push_back({float(p % 2) * 0.4f - 0.2f, 0.3f + float(p) * 0.22f, 0});
        out.push_back(burst);
    }
    return out;
}

// The impulse of part p of burst b, the same in both worlds.
engine::Vec3 throwOf(int b, int p) {
    return {float((b * 7 + p * 3) % 11) / 11 * 10 - 5, 3, -3};
}

// Forty bursts of eight parts thrown on the road; each step timed, the throw renewed every two
// seconds as new bursts would come.
void BM_RigidBodiesStep(benchmark::State& state) {
    engine::Log::setQuiet(true);
    auto engine = std::make_unique<engine::Engine>();
    engine::PhysicsWorld& physics = engine::PhysicsWorld::current();
    layers::configure(physics);
    engine::GameObject& ground = engine::GameObject::create("Ground");
    ground.setLayer(layers::kGround);
    ground.transform().setPosition({0, -0.5f, -10});
    ground.addComponent<engine::BoxCollider>().setSize({30, 1, 80});
    std::vector<engine::RigidBody*> bodies;
    std::vector<engine::Vec3> starts;
    auto layout = burstLayout();
    for (auto& burst : layout)
        for (auto offset : burst.offsets) {
            engine::GameObject& part = engine::GameObject::create("Part");
            part.setLayer(layers::kBodyPart);
            part.transform().setPosition(burst.origin + offset);
            auto& body = part.addComponent<engine::RigidBody>();
            body.radius = kPartRadius;
            bodies.push_back(&body);
            starts.push_back(burst.origin + offset);
        }
    engine->step();
    engine::RigidBodyWorld& world = engine::RigidBodyWorld::current();
    auto rethrow = [&] {
        for (size_t i = 0; i < bodies.size(); ++i) {
            bodies[i]->transform().setPosition(starts[i]);
            bodies[i]->velocity = bodies[i]->angularVelocity = engine::vec3::zero;
            bodies[i]->addImpulseAtPosition(throwOf(int(i) / kParts, int(i) % kParts),
                                            starts[i] + engine::Vec3(0.1f, 0.5f, 0));
        }
    };
    Medians times;
    int step = 0;
    for (auto _ : state) {
        if (step++ % 120 == 0) rethrow();
        times.start();
        world.step(1.0f / 60);
        state.SetIterationTime(times.stop());
    }
    state.counters["median_us"] = times.median() * 1000;
    state.counters["bodies"] = double(bodies.size());
    state.counters["awake"] = world.awakeCount();
    engine.reset();
    engine::Log::reset();
}
BENCHMARK(BM_RigidBodiesStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);

#ifdef MUSTER_HAVE_BULLET
// The same bursts in the library's dynamics world: spheres of the same radius and mass on a
// static box, stepped at the same fixed rate.
void BM_BulletDynamicsStep(benchmark::State& state) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(btVector3(0, -engine::RigidBody::kDefaultGravity, 0));
    btBoxShape groundShape(btVector3(15, 0.5f, 40));
    btDefaultMotionState groundMotion(btTransform(btQuaternion::getIdentity(), btVector3(0, -0.5f, -10)));
    btRigidBody groundBody(btRigidBody::btRigidBodyConstructionInfo(0, &groundMotion, &groundShape));
    world.addRigidBody(&groundBody);
    btSphereShape sphere(kPartRadius);
    btVector3 inertia;
    sphere.calculateLocalInertia(1, inertia);
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<engine::Vec3> starts;
    for (auto& burst : burstLayout())
        for (auto offset : burst.offsets) {
            engine::Vec3 p = burst.origin + offset;
            motions.push_back(std::make_unique<btDefaultMotionState>(
                btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z))));
            btRigidBody::btRigidBodyConstructionInfo info(1, motions.back().get(), &sphere, inertia);
            info.m_restitution = 0.3f;
            info.m_friction = 0.25f;
            info.m_linearDamping = 0.1f;
            info.m_angularDamping = 0.8f;
            bodies.push_back(std::make_unique<btRigidBody>(info));
            world.addRigidBody(bodies.back().get());
            starts.push_back(p);
        }
    auto rethrow = [&] {
        for (size_t i = 0; i < bodies.size(); ++i) {
            btRigidBody& b = *bodies[i];
            engine::Vec3 s = starts[i];
            b.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(s.x, s.y, s.z)));
            b.setLinearVelocity(btVector3(0, 0, 0));
            b.setAngularVelocity(btVector3(0, 0, 0));
            b.activate(true);
            engine::Vec3 j = throwOf(int(i) / kParts, int(i) % kParts);
            b.applyImpulse(btVector3(j.x, j.y, j.z), btVector3(0.1f, 0.5f, 0));
        }
    };
    Medians times;
    int step = 0;
    for (auto _ : state) {
        if (step++ % 120 == 0) rethrow();
        times.start();
        world.stepSimulation(1.0f / 60, 1, 1.0f / 60);
        state.SetIterationTime(times.stop());
    }
    state.counters["median_us"] = times.median() * 1000;
    for (auto& b : bodies) world.removeRigidBody(b.get());
    world.removeRigidBody(&groundBody);
}
BENCHMARK(BM_BulletDynamicsStep)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(1200);
#endif

// ---- drawn ----

struct Drawn : Stage {
    bench::BenchFolder folder;
    std::unique_ptr<host::App> app;
    bool ok = false;
    explicit Drawn(bool lowEnd) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Log::setQuiet(true);
        std::string sandbox = bench::sandboxFile(
            folder.path, std::string(lowEnd ? R"("memory_mb": 4000, )" : R"("memory_mb": 8000, )") +
                             std::string(bench::kNoFullScreenAds));
        app = bench::launchedApp(folder.path / "data", {.program = host::Program::Game,
                                                        .options = {"--sandbox", sandbox},
                                                        .beforeLaunch = [](host::App& a) {
                                                            a.settings().setInt("check_firstplay", 1);
                                                            a.settings().setInt("current_game_mode", 1);
                                                        }});
        if (!app || !GameManager::Instance() || !app->renderer()) return;
        // The level built at the hand-over was normal; the next is backward.
        GameManager::Instance()->CreateLevel();
        GameManager::Instance()->StartLevel();
        app->step();
        app->step();
        EnemyFactory::Instance()->PrepareLevel({}, nullptr);
        ok = GameManager::GameMode == GAMEMODE::BACKWARD;
    }
    ~Drawn() {
        app.reset();
        engine::Log::reset();
    }
};

void BM_BackwardDrawn(benchmark::State& state) {
    bool defence = state.range(0) == 1;
    Drawn run(state.range(1) == 1);
    if (!run.ok) {
        state.SkipWithError("no game or no GL context");
        return;
    }
    if (defence) {
        startDefence(run, 150);
        for (auto& c : *EnemyFactory::Instance()->chasers) c->invincible = true;
    } else {
        run.grow(150);
    }
    for (int i = 0; i < 150; ++i) {
        if (!defence) Stage::holdWave(60);
        run.app->step();
    }
    Medians times;
    bench::FloorTimes floor;
    for (auto _ : state) {
        state.PauseTiming();
        if (!defence) {
            Stage::holdWave(60);
            run.grow(150);
        }
        run.app->step();
        state.ResumeTiming();
        times.start();
        run.app->draw();
        run.app->renderer()->finish();
        double seconds = times.stop();
        state.SetIterationTime(seconds);
        floor.add(seconds * 1000, *run.app->renderer(), run.app->lastWorld());
    }
    floor.report(state);
    state.counters["low_end"] = double(GameManager::IsLowEndDevice);
    state.counters["chasers"] = double(EnemyFactory::Instance()->chasers->size());
    state.counters["runners"] = CrowdController::Instance()->count();
}
BENCHMARK(BM_BackwardDrawn)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(60);

// ---- memory ----

// Six backward levels played to their ends with a crowd of forty, the objects counted at the
// menu after the first and after the sixth.
void BM_SixBackwardLevels(benchmark::State& state) {
    for (auto _ : state) {
        Headless run;
        long first = 0, last = 0;
        // The menu after each level played: the first figure once the pools hold what one
        // level needed, the last after the sixth.
        for (int level = 1; level <= 7; ++level) {
            GameManager::Instance()->CreateLevel();
            run.engine->runFrames(5);
            long atMenu = run.engine->stats().objects;
            if (level == 2) first = atMenu;
            last = atMenu;
            if (level == 7) break;
            GameManager::Instance()->StartLevel();
            run.engine->runFrames(2);
            run.grow(40);
            EndingDefend* defence = run.engine->findObjectOfType<EndingDefend>();
            for (int i = 0; i < 60 * 120 && defence && defence->finishState < 2; ++i) run.engine->step();
            run.engine->runFrames(240);
        }
        state.counters["objects_first"] = double(first);
        state.counters["objects_sixth"] = double(last);
        state.counters["growth_pct"] = first ? 100.0 * double(last - first) / double(first) : 0;
    }
}
BENCHMARK(BM_SixBackwardLevels)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
