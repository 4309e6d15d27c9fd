/*
 * Ties a unit to its `Movement` and hands on to it the switching off and, while not paused, the
 * logic.
 */
#include "game/units/Core.h"

#include "game/units/Controller.h"
#include "game/units/Movement.h"
#include "platform/scene/GameObject.h"

namespace muster {

void Core::Initialize(Controller* owner) {
    controller = engine::Handle<Controller>(owner);
    movement = engine::Handle<Movement>(gameObject().getComponentInChildren<Movement>(true));
    // The owner is stored before this call, because `Movement` reads it back through the core to
    // find the agent and the body.
    if (Movement* m = movement.get()) m->Initialize(this);
    pause = false;
}

void Core::Active() {
    pause = false;
    gameObject().setActive(true);
}

void Core::Deactive() {
    gameObject().setActive(false);
    if (Movement* m = movement.get()) m->DisableMovement();
}

void Core::UpdateLogicCore() {
    if (pause) return;
    if (Movement* m = movement.get()) m->UpdateLogic();
}

}  // namespace muster
