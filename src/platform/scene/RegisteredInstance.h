#pragma once
// The registered instance of a component class: the one that the class's `Instance()` hands out.
// An instance claims the place in its creation step; what happens to a second instance while the
// first one lives is the class's explicit `SecondInstance` policy. The place holds a weak handle,
// so it empties by itself when the registered instance is destroyed, and nothing else clears it
// (`release` only when the one leaving is the registered one). The engine's teardown destroys
// every object, which empties it as well: a second launch in the same process starts with none.
//
// The whole use, in a class with a static `Instance()`:
//
//     class AdsHelper : public engine::Component {
//       public:
//         static AdsHelper* Instance() { return Registration::get(); }
//         void awake() override {
//             if (!Registration::claim(*this)) return;  // a second one, destroyed
//             ...
//         }
//       private:
//         using Registration = engine::RegisteredInstance<AdsHelper,
//         engine::SecondInstance::DestroyComponent>;
//     };
//
// A class whose `Instance()` also finds or makes one (a scene search, a template) registers what
// it found with `adopt`.

#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"

namespace engine {

// What a second instance does while the registered one lives.
enum class SecondInstance {
    DestroyComponent,  // it destroys its own component and stays unregistered; its object lives on
    DestroyObject,     // it destroys its whole object
    TakeOver,          // it becomes the registered one; the earlier one lives on, unregistered
    StayInert,         // it stays unregistered and alive; its creation step does nothing more
};

template <class T, SecondInstance policy>
class RegisteredInstance {
  public:
    RegisteredInstance() = delete;

    // The registered instance, or null when none lives.
    static T* get() { return place().get(); }

    // The creation step's claim of `self`: true when `self` is now the registered one. False for
    // a second instance under the other policies: a destroying policy has then destroyed it (at
    // the frame's end); an inert one is left as it is. Either way its creation step returns at once.
    static bool claim(T& self) {
        Handle<T>& registered = place();
        if constexpr (policy != SecondInstance::TakeOver) {
            if (registered && registered.get() != &self) {
                if constexpr (policy == SecondInstance::DestroyComponent)
                    GameObject::destroy(&self);
                else if constexpr (policy == SecondInstance::DestroyObject)
                    GameObject::destroy(&self.gameObject());
                return false;
            }
        }
        registered = Handle<T>(&self);
        return true;
    }

    // Registers an instance that a lookup found or made (null leaves none registered); returns it.
    static T* adopt(T* found) {
        place() = Handle<T>(found);
        return found;
    }

    // A destruction step: empties the place only when `self` is the registered one.
    static void release(T& self) {
        if (place().rawPointer() == &self) place().reset();
    }

  private:
    static Handle<T>& place() {
        static Handle<T> registered;
        return registered;
    }
};

}  // namespace engine
