#pragma once
// A cannon that fires its ball out of its back side every `repeatTime` seconds; 0.1 s before the
// next shot is due a fresh ball waits at the muzzle again.

#include <string>

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace muster {

class Obs_Cannon : public engine::Component {
  public:
    static constexpr float kReloadLead = 0.1f;
    static constexpr float kFirstShot = 0.01f;

    engine::Handle<engine::GameObject> bulletRef;
    // The template a fresh ball is built from.
    std::string bulletTemplate;
    float repeatTime = 2;
    float speedBullet = 20;
    engine::Handle<engine::GameObject> bulletCurr, bulletShoot;
    engine::Vec3 posSpawn{0};
    bool isActive = false;
    float countTime = 0;

    void start() override;
    void update() override;
    void Shoot();
};

}  // namespace muster
