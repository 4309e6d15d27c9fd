#pragma once
// The base of the game's scene managers: each manager class T has one registered instance,
// reached through `T::Instance()`. A component registers itself at its creation (a later one of
// the same class takes over) and leaves at its destruction. With none registered, `Instance`
// looks for an active one in the loaded scenes, and logs "Instance doesn't exist" when there is none.

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

template <class T>
class Singleton : public engine::Component {
    using Registration = engine::RegisteredInstance<T, engine::SecondInstance::TakeOver>;

  public:
    static T* Instance() {
        if (T* live = Registration::get()) return live;
        if (engine::Engine* e = engine::Engine::currentOrNull())
            if (T* found = e->findObjectOfType<T>()) return Registration::adopt(found);
        engine::Log::error("Instance doesn't exist");
        return nullptr;
    }

    void awake() override { Registration::claim(*static_cast<T*>(this)); }
    void onDestroy() override { Registration::release(*static_cast<T*>(this)); }
};

}  // namespace muster
