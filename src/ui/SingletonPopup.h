#pragma once
// A popup base that keeps its last created instance in a static. Its creation step only
// records the instance; the popup's references are looked up at its first Show.

#include "platform/core/Handle.h"
#include "ui/BasePopup.h"

namespace muster::GamePlugins {

template <class T>
class SingletonPopup : public BasePopup {
  public:
    SingletonPopup() { skipBaseCreation_ = true; }
    // The last created instance; never creates one.
    static T* Instance() { return instanceRef().get(); }

    void awake() override { instanceRef() = engine::Handle<T>(static_cast<T*>(this)); }

  private:
    static engine::Handle<T>& instanceRef() {
        static engine::Handle<T> instance;
        return instance;
    }
};

}  // namespace muster::GamePlugins
