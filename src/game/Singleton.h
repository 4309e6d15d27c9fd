#pragma once
// The base of the game's scene managers: each manager class T has one registered instance,
// reached through `T::Instance()`. A component registers itself at its creation (a later one of
// the same class takes over) and leaves at its destruction. With none registered, `Instance`
// looks for an active one in the loaded scenes, and logs "Instance doesn't exist" when there is none.

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Component.h"

namespace muster {

template <class T>
class Singleton : public engine::Component {
  public:
    static T* Instance() {
        if (T* live = registered().get()) return live;
        if (engine::Engine* e = engine::Engine::currentOrNull())
            if (T* found = e->findObjectOfType<T>()) {
                registered() = engine::Handle<T>(found);
                return found;
            }
        engine::Log::error("Instance doesn't exist");
        return nullptr;
    }

    void awake() override { registered() = engine::Handle<T>(static_cast<T*>(this)); }
    void onDestroy() override {
        if (registered().rawPointer() == static_cast<T*>(this)) registered().reset();
    }

  private:
    static engine::Handle<T>& registered() {
        static engine::Handle<T> instance;
        return instance;
    }
};

}  // namespace muster
