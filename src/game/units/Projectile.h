#pragma once
// The base of the pooled projectiles that the crowd's guns fire on the track: taken from the
// pool "Projectile", started with a direction and a hit, they fly straight on at `speed` units
// per second until told how long they have left (`Deactive`), then go back to the pool. What a
// contact does is the subclass's.

#include "game/units/DamageInfo.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace muster {

class Projectile : public engine::Component, public engine::TriggerListener {
  public:
    static constexpr const char* kPool = "Projectile";

    float speed = 0;
    engine::Handle<engine::GameObject> display;
    engine::Handle<engine::GameObject> impact;
    bool isActive = false;
    // Back in the pool; guards against a second return.
    bool isPooled = false;
    DamageInfo damageInfo;
    engine::Vec3 direction{0};
    // Seconds left; 0 is no limit.
    float lifeTimer = 0;

    // Flying, with no limit on its life.
    virtual void Initialize(engine::Vec3 heading, DamageInfo hit);
    virtual void UpdateLogic();
    virtual void Move();
    // Lives `time` seconds more; at 0 or less it returns to the pool at once.
    void Deactive(float time);
    // Every collider that enters the projectile's trigger.
    virtual void OnContact(engine::Collider& other) = 0;

    void update() override;
    void onTriggerEnter(engine::Collider& other) override { OnContact(other); }

  private:
    void ReturnToPool();
};

}  // namespace muster
