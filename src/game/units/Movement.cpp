/*
 * Switches and steers the unit's agent and body, which `Initialize` fetches through the core's
 * controller, so the core must have its controller by then. `SetTarget` and `StopAgent` turn the
 * agent on and off, and `DisableMovement` turns off both.
 */
#include "game/units/Movement.h"

#include "game/units/Controller.h"
#include "game/units/Core.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/GameObject.h"

namespace muster {

void CoreComponent::Initialize(Core* owner) {
    core = engine::Handle<Core>(owner);
}

void Movement::Initialize(Core* owner) {
    CoreComponent::Initialize(owner);
    Controller* unit = owner ? owner->controller.get() : nullptr;
    // A missing unit or component leaves an empty handle, and the methods below then skip that
    // part.
    agent = engine::Handle<engine::NavMeshAgent>(unit ? unit->getComponent<engine::NavMeshAgent>() : nullptr);
    if (engine::NavMeshAgent* a = agent.get()) a->setEnabled(false);
    characterController = engine::Handle<engine::CharacterController>(
        unit ? unit->getComponent<engine::CharacterController>() : nullptr);
}

void Movement::SetTarget(engine::Vec3 position) {
    engine::NavMeshAgent* a = agent.get();
    if (!a) return;
    // The agent is off after `Initialize`, `StopAgent` or `DisableMovement`, so every new target
    // switches it on first.
    a->setEnabled(true);
    a->setDestination(position);
}

void Movement::StopAgent() {
    engine::NavMeshAgent* a = agent.get();
    if (!a) return;
    a->resetPath();
    a->setEnabled(false);
}

void Movement::DisableMovement() {
    if (engine::NavMeshAgent* a = agent.get()) a->setEnabled(false);
    // A later `SetTarget` brings back the agent alone; no method here switches the body on again.
    if (engine::CharacterController* body = characterController.get()) body->setEnabled(false);
}

void Movement::SetMotion(engine::Vec3 motion) {
    if (engine::CharacterController* body = characterController.get()) body->move(motion);
}

}  // namespace muster
