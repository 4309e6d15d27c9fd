#pragma once
// A battle projectile that flies straight at its target as it moves, at `speed` units per
// second, and hits once it is within half a unit of it in the ground plane (height does not
// count). It is copied from a template when fired and destroyed after use: 2 s after the
// impact (while the impact effect plays), at the end of its life time, when the fight is over,
// or when the target's object has gone. A target that died but still exists (it rests in the
// pool) is flown to all the same and ignores the hit. `MagicBall` flies alike; `Thunder` strikes
// at once where the target stands.

#include <string>

#include "game/units/DamageInfo.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace muster {

class Controller;

class SimpleProjectile : public engine::Component {
  public:
    static constexpr float kHitDistance = 0.5f;

    bool isActive = false;
    std::string impactSound;
    engine::Handle<engine::GameObject> display;
    engine::Handle<engine::GameObject> impact;
    DamageInfo damageInfo;
    engine::Handle<Controller> target;
    float speed = 40;
    float lifeTime = 5;
    float rateTime = 0;

    virtual void Active(Controller* aimed, DamageInfo hit, const std::string& sound);
    virtual void Collision();
    virtual void AutoDestroy();

    void update() override;

  protected:
    bool destroying_ = false;
};

class MagicBall : public SimpleProjectile {};

class Thunder : public SimpleProjectile {
  public:
    static constexpr float kStrikeSeconds = 2;
    // Strikes at once; without a target that is alive it goes at once and hits nothing.
    void Active(Controller* aimed, DamageInfo hit, const std::string& sound) override;
};

}  // namespace muster
