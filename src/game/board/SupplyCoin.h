#pragma once
// The supply flyer: offered about every third level from level 6, it swings left and right above
// the board during the preparation, its hand bobbing; a tap opens the battle screen's supply
// panel and hides it. When the fight starts it flies off. Presses that began over the UI are not
// its.

#include "platform/core/Handle.h"
#include "platform/physics/ColliderPresses.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace muster {

class BattleController;

class SupplyCoin : public engine::Component, public engine::ColliderPressListener {
  public:
    static constexpr float kSwingX = 20;
    static constexpr float kLeaveX = 35;
    static constexpr float kSwingSeconds = 10;
    static constexpr float kTurnSeconds = 1;

    engine::Handle<engine::GameObject> hand;
    engine::Handle<engine::GameObject> targetRotate;
    engine::Handle<BattleController> battleController;
    // Taps count.
    bool active = false;
    engine::Tween tween;

    void Active(BattleController* board);
    void MoveOut();
    void Deactive();

    void awake() override;
    void onColliderPressed(const engine::RaycastHit& hit) override;

  private:
    void Move();
    void Back();
    void turn(float yaw);
};

}  // namespace muster
