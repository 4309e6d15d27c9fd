#pragma once
// The animation side of a unit: named float and bool parameters and the state it plays. The
// unit's figure is a rig of rigid parts under a "Model" node (body, head, arms, legs); the
// handle poses them each frame from its parameters and state: idles chosen by "CountIdle", a run
// when "MoveAmount" is set, a tucked jump, a strike.

#include <functional>
#include <string>
#include <unordered_map>

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Transform;
}

namespace muster {

class Controller;

class AnimatorHandle : public engine::Component {
  public:
    void Initialize(Controller* unit);
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    // Cross-fades to a state ("Jump", "Attack", ...) over `fade` seconds.
    void PlayAnimation(const std::string& state, float fade = 0.1f);
    void ResetAnimator();
    const std::string& state() const { return state_; }
    // Told the name of every state played: figures without a rig (traps, buttons) move by it.
    std::function<void(const std::string&)> onState;

    void update() override;

  protected:
    engine::Handle<Controller> unit_;

  private:
    void bind();
    struct Part {
        engine::Transform* node = nullptr;
        engine::Vec3 rest{0};
    };
    bool bound_ = false;
    Part body_, head_, armL_, armR_, legL_, legR_;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, bool> bools_;
    std::string state_;
    float stateTime_ = 0;
    float phase_ = 0;
};

}  // namespace muster
