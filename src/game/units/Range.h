#pragma once
// Weapons that fire projectiles: `Range` one arrow or ball that homes in on the target,
// `WideRange` and `HightRange` a volley of rockets, one from each spawn point, each with the
// impact sound of its own move set. A projectile carries the unit's full damage.

#include <string>
#include <vector>

#include "game/units/Weapon.h"
#include "platform/core/Handle.h"

namespace muster {

class Range : public Weapon {
  public:
    // A template whose root carries a `SimpleProjectile` (or `MagicBall`, `Thunder`).
    std::string projectile;
    engine::Handle<engine::GameObject> spawnPos;

    // Fires also without a target: the projectile then removes itself.
    void TriggerSkill(Controller* controller, Controller* target) override;
};

class WideRange : public Weapon {
  public:
    // A template whose root carries a `RocketProjectile`.
    std::string projectile;
    std::vector<engine::Handle<engine::GameObject>> spawnPos;

    void TriggerSkill(Controller* controller, Controller* target) override;
};

// The high-arcing volley: its rockets differ in their template alone.
class HightRange : public WideRange {};

}  // namespace muster
