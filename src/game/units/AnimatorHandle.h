#pragma once
// The animation side of a unit: named parameters and the state it plays, passed to the engine's
// animator on the same object (the unit's rig and clips). Figures without a rig (traps, buttons)
// carry only the handle and move by `onState`. The unit's idle is one of three, chosen by
// "CountIdle".

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

namespace muster {

class Controller;

class AnimatorHandle : public engine::Component {
  public:
    // Told the name of every state played.
    std::function<void(const std::string&)> onState;

    void Initialize(Controller* unit);
    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value);
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    // Cross-fades to a state ("Jump", "Attack", ...) over `fade` seconds.
    void PlayAnimation(const std::string& state, float fade = 0.1f);
    void ResetAnimator();
    const std::string& state() const { return state_; }

  protected:
    engine::Handle<Controller> unit_;

  private:
    engine::Animator* animator();
    engine::Handle<engine::Animator> animator_;
    bool looked_ = false;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, bool> bools_;
    std::string state_;
};

}  // namespace muster
