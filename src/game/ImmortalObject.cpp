/*
 * Claims the shared registration when the host is created, then passes each frame's step on,
 * skipping the raise while nobody listens.
 */
#include "game/ImmortalObject.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace muster::Immortal {

void ImmortalObject::awake() {
    Registration::claim(*this);  // the newest one takes over
    engine::Engine::current().dontDestroyOnLoad(gameObject());
}

void ImmortalObject::update() {
    if (OnUpdate.hasSubscribers()) OnUpdate.raise(engine::Time::deltaTime());
}

}  // namespace muster::Immortal
