#pragma once
// The track's trigger zones: trap buttons, gaps and edges that kill, a bridge lowered by its
// button, jump pads and lane-switch ramps. The runner tests what it touches and calls some of
// them; the others test for runners themselves.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/graphics/DrawList.h"
#include "platform/physics/TriggerListener.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace muster {

class AnimatorHandle;

namespace trapColours {
constexpr engine::Colour ready{0.1058824f, 0.6117647f, 0.1762751f, 1};
constexpr engine::Colour pressed{0.6132076f, 0.1070221f, 0.1070221f, 1};
}  // namespace trapColours

// A one-use button that fires its traps. The template binds `OnButtonTriggered` to a runner
// stepping on it.
class TriggerButton : public engine::Component, public engine::TriggerListener {
  public:
    int32_t trapAnimatorIndex = -1;
    engine::Handle<AnimatorHandle> buttonAnimator, obstacleAnimator;
    // The trap members it fires (components that also are `Obstacle_Trigger_Interface`).
    std::vector<engine::Handle<engine::Component>> trapElements;
    bool usingScript = false;
    bool buttonEnabled = true;

    void start() override;
    void OnButtonTriggered();
    // The template's binding: a runner's entry presses the button.
    void onTriggerEnter(engine::Collider& other) override;
};

// A gap: a runner falls in, straight ahead, to the height and depth of `PosEnd`.
class TriggerDeath : public engine::Component {
  public:
    engine::Handle<engine::GameObject> PosEnd;
};

// An edge: a runner falls off the side, to the x and height of `PosEnd`.
class TriggerEdge : public engine::Component {
  public:
    engine::Handle<engine::GameObject> PosEnd;
};

class TriggerBridge : public engine::Component {
  public:
    engine::Handle<engine::GameObject> Bridge1, Bridge2, BntUpBridge;
    engine::Handle<engine::GameObject> TriggerDeath;
    void start() override;
    void StartBridge();
};

class JumperTrigger : public engine::Component, public engine::TriggerListener {
  public:
    bool isTrigged = false;
    void onTriggerEnter(engine::Collider& other) override;

  private:
    engine::Routine resumeMusic(float seconds);
};

class TriggerSideOn : public engine::Component, public engine::TriggerListener {
  public:
    bool isTrigged = false;
    bool isEndJump = false;
    engine::Handle<engine::GameObject> PosEndJump, ObjSideOn;
    void onTriggerEnter(engine::Collider& other) override;

  private:
    engine::Routine resumeMusic(float seconds);
};

class DestroyableObstacleFxPos : public engine::Component {
  public:
    std::vector<engine::Handle<engine::GameObject>> destructionFxPos;
};

class FragileObstacle : public engine::Component, public engine::TriggerListener {
  public:
    void onTriggerEnter(engine::Collider&) override {}
};

// Sets a renderer's tint at once, or tweens it.
void setTint(engine::GameObject* object, engine::Colour colour);
void tweenTint(engine::GameObject* object, engine::Colour colour, float seconds);

}  // namespace muster
