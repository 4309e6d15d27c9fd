#pragma once
// A popup base that keeps its last created instance in a static. Its creation step only
// records the instance; the popup's references are looked up at its first Show.

#include "platform/scene/RegisteredInstance.h"
#include "ui/BasePopup.h"

namespace muster::GamePlugins {

template <class T>
class SingletonPopup : public BasePopup {
    using Registration = engine::RegisteredInstance<T, engine::SecondInstance::TakeOver>;

  public:
    SingletonPopup() { skipBaseCreation_ = true; }
    // The last created instance; never creates one.
    static T* Instance() { return Registration::get(); }

    void awake() override { Registration::claim(*static_cast<T*>(this)); }
};

}  // namespace muster::GamePlugins
