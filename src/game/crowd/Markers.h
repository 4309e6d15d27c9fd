#pragma once
// Small track components that act on runners or decorate the track: the obstacle marker that a
// runner dies on, the inert boost marker, the spinning fan, and the animation-state behaviour
// that sets a bool parameter when its state is entered.

#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"

namespace muster {

// A collider that kills the runner touching it.
class ObstacleCollider : public engine::Component {};

// A boost zone that does nothing: the crowd has no boost.
class BoostingTrigger : public engine::Component, public engine::TriggerListener {
  public:
    void onTriggerEnter(engine::Collider&) override {}
};

// Turns its object by a fixed 20 degrees about its vertical axis every frame.
class FanRotate : public engine::Component {
  public:
    static constexpr float kDegreesPerFrame = 20;
    void update() override;
};

// Tells an animator, when the state that carries it is entered, to set a bool parameter.
class ResetStatus : public engine::StateBehaviour {
  public:
    std::string parameterName;
    bool status = false;
    void onStateEnter(engine::Animator& animator, int layer) override;
};

}  // namespace muster
