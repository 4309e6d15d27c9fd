#pragma once
// The rules of the fight's AI as pure functions: which target a unit picks, and when its attack
// timer starts a strike. Distances are world units in 3D, times seconds of game time.

#include <span>

#include "platform/math/Math.h"

namespace muster {

// Nothing at this distance or beyond is ever chosen.
inline constexpr float kTargetReach = 100;

// The position in `targets` of the nearest one strictly closer than `kTargetReach`; on equal
// distances the earlier wins. -1 when none is close enough.
int closestTarget(engine::Vec3 from, std::span<const engine::Vec3> targets);

// Whether a unit at `from` strikes at `target` rather than chasing it: at most `attackRange` away.
bool withinAttackRange(engine::Vec3 from, engine::Vec3 target, float attackRange);

struct AttackTick {
    float timer = 0;      // the timer after this frame
    bool strike = false;  // an attack starts in this frame
};

// One frame of the attack timer: it runs down by `deltaTime`; at 0 or below the unit strikes and
// the timer is set (not added) to `attackSpeed`, so that at most one attack starts in a frame.
AttackTick tickAttackTimer(float timer, float deltaTime, float attackSpeed);

}  // namespace muster
