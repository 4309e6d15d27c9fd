#include "game/ImmortalObject.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace muster::Immortal {

engine::Handle<ImmortalObject>& ImmortalObject::registered() {
    static engine::Handle<ImmortalObject> instance;
    return instance;
}

ImmortalObject* ImmortalObject::Instance() {
    return registered().get();
}

void ImmortalObject::awake() {
    registered() = engine::Handle<ImmortalObject>(this);
    engine::Engine::current().dontDestroyOnLoad(gameObject());
}

void ImmortalObject::update() {
    if (OnUpdate.hasSubscribers()) OnUpdate.raise(engine::Time::deltaTime());
}

}  // namespace muster::Immortal
