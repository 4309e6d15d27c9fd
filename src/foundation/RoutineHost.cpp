/*
 * Passes a routine to the registered host; when there is none, current creates a scene object,
 * adds the component and adopts it, and awake keeps that object across scene loads.
 */
#include "foundation/RoutineHost.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster {

RoutineHost& RoutineHost::current() {
    if (RoutineHost* existing = Registration::get()) return *existing;
    auto& object = engine::GameObject::create("RoutineHost");
    return *Registration::adopt(&object.addComponent<RoutineHost>());
}

void RoutineHost::awake() {
    engine::Engine::current().dontDestroyOnLoad(gameObject());
}

void RoutineHost::run(engine::Routine routine) {
    current().startRoutine(std::move(routine));
}

}  // namespace muster
