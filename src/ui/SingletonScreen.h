#pragma once
// A screen base with one static instance per class: a screen placed in the scene is handed out
// first, then one from the reuse list, then a copy of a template. Neither lookup shows it.

#include "platform/core/Handle.h"
#include "ui/BaseScreen.h"
#include "ui/ScreenManager.h"

namespace muster::GamePlugins {

template <class T>
class SingletonScreen : public BaseScreen {
  public:
    static T* Instance() {
        if (T* live = instanceRef().get()) return live;
        ScreenManager* manager = ScreenManager::Instance();
        if (!manager) return nullptr;
        T* found = manager->CheckExistScreen<T>();
        if (!found) found = manager->CheckInstanceScreen<T>();
        instanceRef() = engine::Handle<T>(found);
        return found;
    }
    static T* CheckInstance() {
        if (T* live = instanceRef().get()) return live;
        ScreenManager* manager = ScreenManager::CheckInstance();
        T* found = manager ? manager->CheckExistScreen<T>() : nullptr;
        instanceRef() = engine::Handle<T>(found);
        return found;
    }

  private:
    static engine::Handle<T>& instanceRef() {
        static engine::Handle<T> instance;
        return instance;
    }
};

}  // namespace muster::GamePlugins
