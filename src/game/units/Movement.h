#pragma once
// How a unit moves: its navigation agent walks it across the board towards a target, and its
// character controller (the body it is pushed by) can move it by a motion vector. Either may be
// missing; every battle unit has an agent. `CoreComponent` is the base of what hangs on a
// unit's core.

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class CharacterController;
class NavMeshAgent;
}  // namespace engine

namespace muster {

class Core;

class CoreComponent : public engine::Component {
  public:
    engine::Handle<Core> core;
    virtual void Initialize(Core* owner);
};

class Movement : public CoreComponent {
  public:
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::CharacterController> characterController;

    // Takes the agent and the body of the core's unit; the agent starts switched off.
    void Initialize(Core* owner) override;
    // Switches the agent on and walks it to `position`.
    void SetTarget(engine::Vec3 position);
    // Clears the agent's path and switches it off.
    void StopAgent();
    void DisableMovement();
    void SetMotion(engine::Vec3 motion);
    void UpdateLogic() {}
};

}  // namespace muster
