#pragma once
// The air-support plane: after two lost battles in a row it patrols above the board during the
// preparation, carrying a strong melee unit. A tap on it offers the unit for a rewarded ad;
// accepted, the plane flies over a free tile and drops the unit there, and it fights with the
// player's units for this battle only. Starting the fight lands a unit still on its way at once
// and sends the plane off.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/physics/ColliderPresses.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace muster {

class AICharacter;
class BattleController;

class AirSupport : public engine::Component, public engine::ColliderPressListener {
  public:
    static constexpr float kLoopSeconds = 20;
    static constexpr float kTurnSeconds = 1;
    static constexpr float kCarryDepth = 2;
    static constexpr float kFlightHeight = 12;
    static constexpr float kLeaveX = 35;
    static constexpr float kLeaveSeconds = 2;
    static constexpr float kDropSeconds = 1;

    std::vector<engine::Handle<engine::GameObject>> point;
    // Units per second of the flight to the drop point.
    float speed = 10;
    engine::Handle<engine::ParticleSystem> fx;
    engine::Tween tween;
    engine::Handle<AICharacter> character;
    engine::Handle<engine::GameObject> p;
    engine::Vec3 pos{0};
    // The unit has landed.
    bool complete = false;
    engine::Handle<BattleController> battleController;
    // Taps count.
    bool isActive = false;

    void Partrol(AICharacter* unit, BattleController* board);
    void SendSupport(engine::Vec3 position);
    void Complete();
    void MoveOut();

    void awake() override;
    void onColliderPressed(const engine::RaycastHit& hit) override;

  private:
    void DropDown();
    void leave();
    void turnTowards(engine::Vec3 target, float seconds);
};

}  // namespace muster
