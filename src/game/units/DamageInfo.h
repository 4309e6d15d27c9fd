#pragma once
// One hit of the battle: the health it takes and the sound the target plays when it lands. The
// battle fills in `damage` alone; projectiles carry a whole record and deliver it unchanged.

#include <string>

#include "platform/core/Handle.h"
#include "platform/math/Math.h"

namespace muster {

class Controller;

struct DamageInfo {
    float damage = 0;
    int idSender = 0;
    engine::Vec3 hitDirection{0};
    float stunForce = 0;
    float stunTime = 0;
    // A clip name of the game's effects; empty plays nothing.
    std::string impactSound;
    engine::Handle<Controller> owner;
};

}  // namespace muster
