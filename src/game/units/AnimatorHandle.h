#pragma once
// The animation side of a unit: named parameters and the states it plays, passed to the engine's
// animator on the same object (the unit's rig and clips). Figures without a rig (traps, buttons)
// carry only the handle and move by `onState`. The unit's idle is one of three, chosen by
// "CountIdle". Hiding the character hides `model` (the figure), or the handle's own object when
// it has none.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace muster {

class Controller;

class AnimatorHandle : public engine::Component {
  public:
    static constexpr float kDefaultFade = 0.1f;

    engine::Handle<Controller> controller;
    engine::Handle<engine::GameObject> model;
    // Told the name of every state played.
    std::function<void(const std::string&)> onState;
    // Raised by clips through `SendEvent`.
    std::function<void(const std::string&)> OnEvent;

    engine::Animator* animator();
    virtual void Initialize(Controller* unit);
    // Back to the start pose and state, parameters cleared.
    virtual void ResetAnimator();
    virtual void UpdateLogic() {}
    virtual void PauseAnimator();
    virtual void ResumeAnimator();
    virtual void DeactiveCharacter();
    void ShowCharacter();

    void SetFloat(const std::string& name, float value);
    void SetBool(const std::string& name, bool value);
    float GetFloat(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    // Cross-fades to a state ("Jump", "Attack", ...) over a share of the present state's length,
    // on `layer` (-1: the first that has it). `isInteracting` is not used.
    void PlayAnimation(const std::string& state, float normalizedTransitionDuration = kDefaultFade,
                       int layer = -1, bool isInteracting = false);
    void SendEvent(const std::string& eventName);
    const std::string& state() const { return state_; }

    bool receiveMessage(std::string_view method, std::string_view argument) override;

  private:
    engine::GameObject& figure();
    engine::Handle<engine::Animator> animator_;
    bool looked_ = false;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, bool> bools_;
    std::string state_;
};

}  // namespace muster
