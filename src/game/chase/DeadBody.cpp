/*
 * Throws the parts of a burst chaser and counts the bursts that are enabled. The first Active call
 * collects the rigid bodies and records their poses; every call, the first included, then restores
 * those poses, clears old motion and applies a fresh impulse, so one pooled object can burst again
 * and again.
 */
#include "game/chase/DeadBody.h"

#include "foundation/PerEngine.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
struct DeadBodyCount {
    long live = 0;
};
// The throw is applied this high above the burst's origin, so that parts above it tip back and
// parts below it kick forward: the figure comes apart instead of flying off whole.
constexpr float kPivotHeight = 1;
}  // namespace

long DeadBody::liveCount() {
    auto* e = engine::Engine::currentOrNull();
    auto* c = e ? e->service<DeadBodyCount>() : nullptr;
    return c ? c->live : 0;
}

void DeadBody::onEnable() {
    ++perEngine<DeadBodyCount>().live;
}

void DeadBody::onDisable() {
    // With no current engine, or no counter in it, there is nothing to count down.
    if (auto* e = engine::Engine::currentOrNull())
        if (auto* c = e->service<DeadBodyCount>()) --c->live;
}

void DeadBody::Active(float force, int direction) {
    // The poses must be read before the first throw moves the parts, or later bursts would start
    // from a tumbled heap. The three lists run in parallel, one index per part.
    if (!hasInit) {
        hasInit = true;
        std::vector<engine::RigidBody*> found;
        gameObject().getComponentsInChildren(found, true);
        for (auto* body : found) {
            bodyPart.emplace_back(body);
            originPositions.push_back(body->transform().localPosition());
            originEulers.push_back(body->transform().localEulerAngles());
            body->setKinematic(true);
        }
    }
    engine::Random& random = engine::Engine::current().random();
    engine::Vec3 pivot = transform().position() + engine::Vec3(0, kPivotHeight, 0);
    for (size_t i = 0; i < bodyPart.size(); ++i) {
        engine::RigidBody* body = bodyPart[i].get();
        if (!body) continue;
        body->transform().setLocalPosition(originPositions[i]);
        body->transform().setLocalEulerAngles(originEulers[i]);
        body->velocity = body->angularVelocity = engine::vec3::zero;
        body->setKinematic(false);
        // With `force` 2, direction 1 throws by x -3, y 3 and z between -2 and 2; direction 2
        // mirrors x, and any other value gives z -3 with x random.
        engine::Vec3 impulse{0, kLift, 0};
        if (direction == 1) {
            impulse.x = -kSideways;
            impulse.z = random.range(-force, force);
        } else if (direction == 2) {
            impulse.x = kSideways;
            impulse.z = random.range(-force, force);
        } else {
            impulse.x = random.range(-force, force);
            impulse.z = -kSideways;
        }
        body->addImpulseAtPosition(impulse, pivot);
    }
    std::vector<engine::ParticleSystem*> sparks;
    gameObject().getComponentsInChildren(sparks);
    for (auto* s : sparks) s->play(false);
}

}  // namespace muster
