#pragma once
// A gun pickup on the track: it turns on its pad by a fixed step every frame, and the first
// runner that touches it gives the whole crowd its gun, then it hides.

#include "game/crowd/WeaponItem.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"

namespace muster {

class GroundWeapon : public engine::Component, public engine::TriggerListener {
  public:
    // Per frame, not per second.
    static constexpr float kDegreesPerFrame = 5;

    WeaponTemplate weaponItem;

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace muster
