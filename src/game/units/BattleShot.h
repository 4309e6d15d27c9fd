#pragma once
// What the battle's homing projectiles share: the arrival, which stops the flight, plays the
// impact sound, delivers the hit (a target that is no longer active ignores it), swaps the body
// for the impact effect and lets the object go 2 s later while the effect plays.

#include <string>

#include "game/units/DamageInfo.h"

namespace engine {
class GameObject;
}

namespace muster {

class Controller;

inline constexpr float kImpactSeconds = 2;

void landShot(engine::GameObject& shot, Controller* target, const DamageInfo& hit, const std::string& sound,
              engine::GameObject* display, engine::GameObject* impact);

}  // namespace muster
