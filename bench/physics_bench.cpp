// The trigger step of a running crowd: 500 capsules moving along a track through 200 box
// triggers, once in the engine's trigger world and once in a general collision library with a
// dynamic-tree broadphase, on the same motion. Counters report the contacts found per step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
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

void BM_TriggerWorldStep(benchmark::State& state) {
    Log::setQuiet(true);
    Scene scene;
    Engine engine;
    GameObject& track = GameObject::create("Track");
    for (auto& b : scene.boxes) {
        GameObject& o = GameObject::create("Box", &track);
        o.transform().setLocalPosition(b.centre);
        o.transform().setLocalEulerAngles({0, b.yaw, 0});
        auto& box = o.addComponent<BoxCollider>();
        box.setSize(b.size);
        box.setTrigger(true);
        o.addComponent<Counter>();
    }
    GameObject& crowd = GameObject::create("Crowd");
    std::vector<Transform*> runners;
    for (int i = 0; i < kRunners; ++i) {
        GameObject& o = GameObject::create("Runner", &crowd);
        auto& capsule = o.addComponent<CapsuleCollider>();
        capsule.setRadius(kRunnerRadius);
        capsule.setHeight(kRunnerHeight);
        o.addComponent<Counter>();
        runners.push_back(&o.transform());
    }
    PhysicsWorld& world = PhysicsWorld::current();
    int step = 0;
    int64_t contacts = 0;
    std::vector<float> sway;
    for (auto _ : state) {
        crowd.transform().setPosition({0, 0, Scene::crowdZ(step)});
        scene.sways(step, sway);
        for (int i = 0; i < kRunners; ++i)
            runners[size_t(i)]->setLocalPosition(scene.slots[size_t(i)] + Vec3(sway[size_t(i)], 0, 0));
        world.step();
        contacts += world.contactCount();
        ++step;
    }
    state.counters["contacts"] = benchmark::Counter(double(contacts) / double(std::max(1, step)));
    Log::reset();
}
BENCHMARK(BM_TriggerWorldStep)->Unit(benchmark::kMicrosecond);

#ifdef MUSTER_HAVE_BULLET
void BM_BulletCollisionStep(benchmark::State& state) {
    Scene scene;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    world.setForceUpdateAllAabbs(false);
    constexpr int kRunnerGroup = 1, kTriggerGroup = 2;

    btCapsuleShape capsule(kRunnerRadius, kRunnerHeight - 2 * kRunnerRadius);
    std::vector<std::unique_ptr<btBoxShape>> boxShapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    for (auto& b : scene.boxes) {
        boxShapes.push_back(
            std::make_unique<btBoxShape>(btVector3(b.size.x / 2, b.size.y / 2, b.size.z / 2)));
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(boxShapes.back().get());
        btQuaternion q(btVector3(0, 1, 0), b.yaw * kDeg2Rad);
        o->setWorldTransform(btTransform(q, btVector3(b.centre.x, b.centre.y, b.centre.z)));
        o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        o->setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(o.get(), kTriggerGroup, kRunnerGroup);
        objects.push_back(std::move(o));
    }
    std::vector<btCollisionObject*> runners;
    for (int i = 0; i < kRunners; ++i) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&capsule);
        o->setActivationState(DISABLE_DEACTIVATION);
        world.addCollisionObject(o.get(), kRunnerGroup, kTriggerGroup);
        runners.push_back(o.get());
        objects.push_back(std::move(o));
    }
    std::vector<uint64_t> previous, now;
    int step = 0;
    int64_t contacts = 0;
    std::vector<float> sway;
    for (auto _ : state) {
        float z = Scene::crowdZ(step);
        scene.sways(step, sway);
        for (int i = 0; i < kRunners; ++i) {
            Vec3 p = scene.slots[size_t(i)] + Vec3(sway[size_t(i)], 0, z);
            runners[size_t(i)]->getWorldTransform().setOrigin(btVector3(p.x, p.y, p.z));
        }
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
    for (auto& o : objects) world.removeCollisionObject(o.get());
}
BENCHMARK(BM_BulletCollisionStep)->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
