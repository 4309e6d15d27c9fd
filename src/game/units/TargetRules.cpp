/*
 * Picks targets and times strikes from the arguments alone, keeping no state, so the caller must
 * store the returned timer for the next frame.
 */
#include "game/units/TargetRules.h"

namespace muster {

int closestTarget(engine::Vec3 from, std::span<const engine::Vec3> targets) {
    float best = kTargetReach;
    int found = -1;
    for (size_t i = 0; i < targets.size(); ++i) {
        float d = glm::length(targets[i] - from);
        if (d < best) {
            best = d;
            found = int(i);
        }
    }
    return found;
}

bool withinAttackRange(engine::Vec3 from, engine::Vec3 target, float attackRange) {
    return glm::length(target - from) <= attackRange;
}

AttackTick tickAttackTimer(float timer, float deltaTime, float attackSpeed) {
    float left = timer - deltaTime;
    // With 0.01 s left and a frame of 0.016 s the unit strikes, and the 0.006 s overrun is
    // dropped.
    if (left <= 0) return {attackSpeed, true};
    return {left, false};
}

}  // namespace muster
