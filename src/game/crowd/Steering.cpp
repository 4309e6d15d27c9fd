/*
 * Turns a pending sideways offset into a speed ramp and a lean. It keeps no state, so the caller
 * carries speed and lean from frame to frame.
 */
#include "game/crowd/Steering.h"

#include <algorithm>
#include <cmath>

namespace muster::steering {

Ramp rampFor(float pending) {
    float u = std::fabs(pending);
    if (u <= kSmallOffset) return {kSmallLimit, kSmallIncrement};
    if (u >= kLargeOffset) return {kLargeLimit, kLargeIncrement};
    // Blends linearly between the two ends: an offset of 0.525 gives t = 0.5, so limit 13.5 and
    // increment 1.3.
    float t = (u - kSmallOffset) / (kLargeOffset - kSmallOffset);
    return {kSmallLimit + (kLargeLimit - kSmallLimit) * t,
            kSmallIncrement + (kLargeIncrement - kSmallIncrement) * t};
}

float increaseSpeed(float speed, Ramp ramp, float speedFactor) {
    float cap = speedFactor * ramp.maxSpeed;
    // A speed already above the cap is kept, not pulled down.
    if (speed >= cap) return speed;
    // Softens the start of a strong ramp: at limit 16 and increment 1.8, speeds below 4 gain 1.44.
    float step = speed < ramp.maxSpeed / 4 && ramp.increment >= 1 ? 0.8f * ramp.increment : ramp.increment;
    return std::min(speed + step, cap);
}

float targetLean(float pending) {
    if (std::fabs(pending) <= kDeadZone) return 0;
    float lean = std::clamp(kLeanPerUnit * pending, -kMaxLean, kMaxLean);
    // An offset of 0.1 asks for 6 degrees and gets 25.
    if (pending > 0) return std::max(lean, kMinLean);
    return std::min(lean, -kMinLean);
}

float changeLean(float current, float target, float dt) {
    if (current > target) {
        // The faster rate lasts until the lean passes upright.
        float rate = target < 0 && 0 < current ? kLeanFlipRate : kLeanRate;
        return std::max(current - rate * dt, target);
    }
    if (current < target) {
        float rate = current < 0 && 0 < target ? kLeanFlipRate : kLeanRate;
        return std::min(current + rate * dt, target);
    }
    return current;
}

float decreaseLean(float current, float dt) {
    if (current > 0) return std::max(0.0f, current - kLeanDecayRate * dt);
    if (current < 0) return std::min(0.0f, current + kLeanDecayRate * dt);
    return 0;
}

}  // namespace muster::steering
