#include "foundation/RoutineHost.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster {

RoutineHost& RoutineHost::instance() {
    static engine::Handle<RoutineHost> host;
    if (RoutineHost* existing = host.get()) return *existing;
    auto& object = engine::GameObject::create("RoutineHost");
    host = engine::Handle<RoutineHost>(&object.addComponent<RoutineHost>());
    return *host;
}

void RoutineHost::awake() {
    engine::Engine::current().dontDestroyOnLoad(gameObject());
}

void RoutineHost::run(engine::Routine routine) {
    instance().startRoutine(std::move(routine));
}

}  // namespace muster
