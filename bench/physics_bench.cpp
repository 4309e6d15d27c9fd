// The trigger step and the queries of a running crowd: 500 capsules moving along a track through
// 200 box triggers, once in the engine's trigger world and once in a general collision library
// with a dynamic-tree broadphase, on the same motion. Counters report the contacts found per
// step; the query benchmarks time only the queries of each frame (in CPU time) and report their
// median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/GameObject.h"

#ifdef MUSTER_HAVE_BULLET
#include <btBulletCollisionCommon.h>
#endif

using namespace engine;

namespace {

constexpr int kRunners = 500;
constexpr int kBoxes = 200;
constexpr float kTrackLength = 400;
constexpr float kCrowdSpeed = 17.0f / 60;  // units per step
constexpr float kRunnerRadius = 0.3f;
constexpr float kRunnerHeight = 1.8f;
constexpr float kSlotSpacing = 0.4f;
constexpr float kGoldenAngle = 2.39996323f;
constexpr int kRunnerLayer = 8, kBoxLayer = 9;
// Each frame's queries: a sphere around every runner (neighbours and what it touches), and rays
// ahead from every fifth runner that look for obstacles only.
constexpr int kOverlaps = 500;
constexpr float kOverlapRadius = 1.0f;
constexpr int kRays = 100;
constexpr float kRayLength = 30;

// The same scene for both worlds.
struct Scene {
    std::vector<Vec3> slots;                // runner offsets from the crowd centre
    std::vector<float> phaseSin, phaseCos;  // of each runner's sway
    struct Box {
        Vec3 centre, size;
        float yaw;
    };
    std::vector<Box> boxes;

    Scene() {
        for (int i = 0; i < kRunners; ++i) {
            float r = kSlotSpacing * std::sqrt(float(i));
            float a = float(i) * kGoldenAngle;
            slots.push_back({r * std::cos(a), kRunnerHeight / 2, r * std::sin(a)});
            phaseSin.push_back(std::sin(float(i)));
            phaseCos.push_back(std::cos(float(i)));
        }
        Random random(7);
        for (int i = 0; i < kBoxes; ++i) {
            Vec3 size{random.range(1.0f, 4.0f), 1, random.range(0.5f, 2.0f)};
            Vec3 centre{random.range(-5.0f, 5.0f), 0.5f, kTrackLength * float(i) / kBoxes};
            boxes.push_back({centre, size, random.range(0.0f, 90.0f)});
        }
    }
    // The crowd's centre at a step, and where each runner sways: 0.1 sin(step / 10 + runner).
    static float crowdZ(int step) { return std::fmod(float(step) * kCrowdSpeed, kTrackLength); }
    void sways(int step, std::vector<float>& out) const {
        float s = std::sin(float(step) * 0.1f), c = std::cos(float(step) * 0.1f);
        out.resize(slots.size());
        for (size_t i = 0; i < slots.size(); ++i) out[i] = 0.1f * (s * phaseCos[i] + c * phaseSin[i]);
    }
};

struct Counter : Component, TriggerListener {
    int events = 0;
    void onTriggerEnter(Collider&) override { ++events; }
    void onTriggerStay(Collider&) override { ++events; }
    void onTriggerExit(Collider&) override { ++events; }
};

// Per-frame times of the timed part, for the median beside the mean. They are the thread's CPU
// time, so that a busy machine that takes the core away now and then does not count.
struct FrameTimes {
    std::vector<double> seconds;
    double started = 0;
    static double now() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    }
    void start() { started = now(); }
    double stop() {
        double s = now() - started;
        seconds.push_back(s);
        return s;
    }
    double medianMicros() {
        if (seconds.empty()) return 0;
        auto mid = seconds.begin() + std::ptrdiff_t(seconds.size() / 2);
        std::nth_element(seconds.begin(), mid, seconds.end());
        return *mid * 1e6;
    }
};

// The scene in the engine's world; runners are plain colliders on their own layer, or triggers.
struct EngineScene {
    Scene scene;
    Engine engine;
    GameObject* crowd = nullptr;
    std::vector<Transform*> runners;
    std::vector<float> sway;

    explicit EngineScene(bool runnerTriggers = false) {
        GameObject& track = GameObject::create("Track");
        for (auto& b : scene.boxes) {
            GameObject& o = GameObject::create("Box", &track);
            o.setLayer(kBoxLayer);
            o.transform().setLocalPosition(b.centre);
            o.transform().setLocalEulerAngles({0, b.yaw, 0});
            auto& box = o.addComponent<BoxCollider>();
            box.setSize(b.size);
            box.setTrigger(true);
            o.addComponent<Counter>();
        }
        crowd = &GameObject::create("Crowd");
        for (int i = 0; i < kRunners; ++i) {
            GameObject& o = GameObject::create("Runner", crowd);
            o.setLayer(kRunnerLayer);
            auto& capsule = o.addComponent<CapsuleCollider>();
            capsule.setRadius(kRunnerRadius);
            capsule.setHeight(kRunnerHeight);
            capsule.setTrigger(runnerTriggers);
            o.addComponent<Counter>();
            runners.push_back(&o.transform());
        }
    }
    void moveTo(int step) {
        crowd->transform().setPosition({0, 0, Scene::crowdZ(step)});
        scene.sways(step, sway);
        for (int i = 0; i < kRunners; ++i)
            runners[size_t(i)]->setLocalPosition(scene.slots[size_t(i)] + Vec3(sway[size_t(i)], 0, 0));
    }
};

void runTriggerSteps(benchmark::State& state, EngineScene& s) {
    PhysicsWorld& world = PhysicsWorld::current();
    int step = 0;
    int64_t contacts = 0;
    for (auto _ : state) {
        s.moveTo(step);
        world.step();
        contacts += world.contactCount();
        ++step;
    }
    state.counters["contacts"] = benchmark::Counter(double(contacts) / double(std::max(1, step)));
}

void BM_TriggerWorldStep(benchmark::State& state) {
    Log::setQuiet(true);
    EngineScene s;
    runTriggerSteps(state, s);
    Log::reset();
}
BENCHMARK(BM_TriggerWorldStep)->Unit(benchmark::kMicrosecond);

// Runners whose own colliders are triggers, as the game's are: packed, they overlap their
// neighbours. Argument 1 keeps the crowd's layer from pairing with itself.
void BM_TriggerWorldStepCrowdOfTriggers(benchmark::State& state) {
    Log::setQuiet(true);
    EngineScene s(true);
    if (state.range(0)) PhysicsWorld::current().setLayersPair(kRunnerLayer, kRunnerLayer, false);
    runTriggerSteps(state, s);
    Log::reset();
}
BENCHMARK(BM_TriggerWorldStepCrowdOfTriggers)
    ->ArgName("crowd_apart")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// A frame's queries after the step: only the queries are timed, including whatever they measure
// again. The world moves every frame, as in a run.
void BM_TriggerWorldQueries(benchmark::State& state) {
    Log::setQuiet(true);
    EngineScene s;
    PhysicsWorld& world = PhysicsWorld::current();
    FrameTimes times;
    int step = 0;
    int64_t overlaps = 0, hits = 0;
    std::vector<Collider*> found;  // one list for every overlap, as the game keeps it
    for (auto _ : state) {
        s.moveTo(step);
        world.step();
        times.start();
        for (int i = 0; i < kOverlaps; ++i) {
            world.overlapSphere(s.runners[size_t(i)]->position(), kOverlapRadius, found);
            overlaps += int64_t(found.size());
        }
        for (int i = 0; i < kRays; ++i)
            if (world.raycast(s.runners[size_t(i * 5)]->position(), vec3::forward, kRayLength,
                              layerBit(kBoxLayer)))
                ++hits;
        state.SetIterationTime(times.stop());
        ++step;
    }
    state.counters["median_us"] = times.medianMicros();
    state.counters["overlaps"] = benchmark::Counter(double(overlaps) / double(std::max(1, step)));
    state.counters["ray_hits"] = benchmark::Counter(double(hits) / double(std::max(1, step)));
    Log::reset();
}
BENCHMARK(BM_TriggerWorldQueries)->UseManualTime()->Unit(benchmark::kMicrosecond);

#ifdef MUSTER_HAVE_BULLET
constexpr int kRunnerGroup = 1, kTriggerGroup = 2;

// The same scene in the collision library: boxes static, runners moved by hand each step.
struct BulletScene {
    Scene scene;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    btCapsuleShape capsule{kRunnerRadius, kRunnerHeight - 2 * kRunnerRadius};
    std::vector<std::unique_ptr<btBoxShape>> boxShapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btCollisionObject*> runners;
    std::vector<float> sway;

    BulletScene() {
        world.setForceUpdateAllAabbs(false);
        for (auto& b : scene.boxes) {
            boxShapes.push_back(
                std::make_unique<btBoxShape>(btVector3(b.size.x / 2, b.size.y / 2, b.size.z / 2)));
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(boxShapes.back().get());
            btQuaternion q(btVector3(0, 1, 0), b.yaw * kDeg2Rad);
            o->setWorldTransform(btTransform(q, btVector3(b.centre.x, b.centre.y, b.centre.z)));
            o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                 btCollisionObject::CF_NO_CONTACT_RESPONSE);
            o->setActivationState(ISLAND_SLEEPING);
            world.addCollisionObject(o.get(), kTriggerGroup, kRunnerGroup);
            objects.push_back(std::move(o));
        }
        for (int i = 0; i < kRunners; ++i) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(&capsule);
            o->setActivationState(DISABLE_DEACTIVATION);
            world.addCollisionObject(o.get(), kRunnerGroup, kTriggerGroup);
            runners.push_back(o.get());
            objects.push_back(std::move(o));
        }
    }
    ~BulletScene() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
    Vec3 runnerAt(int i) const {
        btVector3 p = runners[size_t(i)]->getWorldTransform().getOrigin();
        return {p.x(), p.y(), p.z()};
    }
    void moveTo(int step) {
        float z = Scene::crowdZ(step);
        scene.sways(step, sway);
        for (int i = 0; i < kRunners; ++i) {
            Vec3 p = scene.slots[size_t(i)] + Vec3(sway[size_t(i)], 0, z);
            runners[size_t(i)]->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
        }
    }
};

void BM_BulletCollisionStep(benchmark::State& state) {
    BulletScene s;
    btCollisionWorld& world = s.world;
    btCollisionDispatcher& dispatcher = s.dispatcher;
    std::vector<uint64_t> previous, now;
    int step = 0;
    int64_t contacts = 0;
    for (auto _ : state) {
        s.moveTo(step);
        world.performDiscreteCollisionDetection();
        // The same bookkeeping as the trigger world: touching pairs, sorted, against the last step.
        now.clear();
        int manifolds = dispatcher.getNumManifolds();
        for (int m = 0; m < manifolds; ++m) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            bool touching = false;
            for (int c = 0; c < manifold->getNumContacts(); ++c)
                touching = touching || manifold->getContactPoint(c).getDistance() <= 0;
            if (!touching) continue;
            auto a = uint64_t(reinterpret_cast<uintptr_t>(manifold->getBody0()));
            auto b = uint64_t(reinterpret_cast<uintptr_t>(manifold->getBody1()));
            now.push_back(std::min(a, b) * 1315423911u ^ std::max(a, b));
        }
        std::sort(now.begin(), now.end());
        std::vector<uint64_t> changed;
        std::set_symmetric_difference(previous.begin(), previous.end(), now.begin(), now.end(),
                                      std::back_inserter(changed));
        benchmark::DoNotOptimize(changed.data());
        previous.swap(now);
        contacts += int64_t(previous.size());
        ++step;
    }
    state.counters["contacts"] = benchmark::Counter(double(contacts) / double(std::max(1, step)));
}
BENCHMARK(BM_BulletCollisionStep)->Unit(benchmark::kMicrosecond);

// The same queries through the library's contact test and ray test, after its bounds are
// brought up to date (untimed, as the trigger step does it for the engine's world).
void BM_BulletQueries(benchmark::State& state) {
    BulletScene s;
    btSphereShape sphere(kOverlapRadius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    // Touching objects, each once.
    struct Overlaps : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* self = nullptr;
        std::vector<const btCollisionObject*> found;
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            if (point.getDistance() > 0) return 0;
            const btCollisionObject* other =
                a->getCollisionObject() == self ? b->getCollisionObject() : a->getCollisionObject();
            found.push_back(other);
            return 0;
        }
    };
    FrameTimes times;
    int step = 0;
    int64_t overlaps = 0, hits = 0;
    Overlaps result;  // one list for every overlap, as on the engine's side
    result.self = &probe;
    result.m_collisionFilterGroup = kRunnerGroup | kTriggerGroup;
    result.m_collisionFilterMask = kRunnerGroup | kTriggerGroup;
    for (auto _ : state) {
        s.moveTo(step);
        s.world.updateAabbs();
        times.start();
        for (int i = 0; i < kOverlaps; ++i) {
            Vec3 p = s.runnerAt(i);
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
            result.found.clear();
            s.world.contactTest(&probe, result);
            std::sort(result.found.begin(), result.found.end());
            overlaps += std::unique(result.found.begin(), result.found.end()) - result.found.begin();
        }
        for (int i = 0; i < kRays; ++i) {
            Vec3 p = s.runnerAt(i * 5);
            btVector3 from(p.x, p.y, p.z), to(p.x, p.y, p.z + kRayLength);
            btCollisionWorld::ClosestRayResultCallback result(from, to);
            result.m_collisionFilterGroup = kRunnerGroup | kTriggerGroup;
            result.m_collisionFilterMask = kTriggerGroup;
            s.world.rayTest(from, to, result);
            if (result.hasHit()) ++hits;
        }
        state.SetIterationTime(times.stop());
        ++step;
    }
    state.counters["median_us"] = times.medianMicros();
    state.counters["overlaps"] = benchmark::Counter(double(overlaps) / double(std::max(1, step)));
    state.counters["ray_hits"] = benchmark::Counter(double(hits) / double(std::max(1, step)));
}
BENCHMARK(BM_BulletQueries)->UseManualTime()->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
