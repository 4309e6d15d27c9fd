#pragma once
// A screen base with one static instance per class: a screen placed in the scene is handed out
// first, then one from the reuse list, then a copy of a template. Neither lookup shows it.

#include "platform/scene/RegisteredInstance.h"
#include "ui/BaseScreen.h"
#include "ui/ScreenManager.h"

namespace muster::GamePlugins {

template <class T>
class SingletonScreen : public BaseScreen {
    // Only the lookups register a screen; the screen's own creation step does not.
    using Registration = engine::RegisteredInstance<T, engine::SecondInstance::TakeOver>;

  public:
    static T* Instance() {
        if (T* live = Registration::get()) return live;
        ScreenManager* manager = ScreenManager::Instance();
        if (!manager) return nullptr;
        T* found = manager->CheckExistScreen<T>();
        if (!found) found = manager->CheckInstanceScreen<T>();
        return Registration::adopt(found);
    }
    // The registered screen, else one placed in the scene or on the reuse list; never makes one.
    static T* CheckInstance() {
        if (T* live = Registration::get()) return live;
        ScreenManager* manager = ScreenManager::CheckInstance();
        return Registration::adopt(manager ? manager->CheckExistScreen<T>() : nullptr);
    }
};

}  // namespace muster::GamePlugins
