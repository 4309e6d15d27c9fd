#include "platform/navigation/NavMeshAgent.h"

#include "platform/engine/Engine.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/GameObject.h"

namespace engine {

bool NavMeshAgent::setDestination(Vec3 target) {
    if (!isActiveAndEnabled()) return false;
    destination_ = target;
    hasPath_ = true;
    return true;
}

void NavMeshAgent::resetPath() {
    hasPath_ = false;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_) return 0;
    Vec3 p = transform().position();
    return glm::length(Vec2(destination_.x - p.x, destination_.z - p.z));
}

void NavMeshAgent::warp(Vec3 position) {
    transform().setPosition(position);
    velocity_ = Vec2(0);
}

void NavMeshAgent::awake() {
    NavigationWorld::of(Engine::current()).add(*this);
}

void NavMeshAgent::onDisable() {
    // Switched on again, an agent starts from a stand with no path.
    hasPath_ = false;
    velocity_ = Vec2(0);
}

void NavMeshAgent::onDestroy() {
    // Never makes a world: at teardown the engine's may be gone already.
    if (Engine* e = Engine::currentOrNull())
        if (auto* world = e->service<NavigationWorld>()) world->remove(*this);
}

}  // namespace engine
