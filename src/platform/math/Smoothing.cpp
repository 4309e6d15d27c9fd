#include "platform/math/Smoothing.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Below this a smoothing time would divide by almost nothing.
constexpr float kMinSmoothTime = 0.0001f;

// The spring's decay over one step: a close polynomial fit of exp(-x) for the step's x.
float decay(float omega, float deltaTime) {
    float x = omega * deltaTime;
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}
}  // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    float omega = 2.0f / smoothTime;
    float k = decay(omega, deltaTime);
    float goal = target;
    float maxChange = maxSpeed * smoothTime;
    float change = std::clamp(current - target, -maxChange, maxChange);
    target = current - change;
    float pull = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * pull) * k;
    float result = target + (change + pull) * k;
    // Never past the goal: land on it and keep the speed that got it there.
    if ((goal - current > 0) == (result > goal)) {
        result = goal;
        velocity = (result - goal) / deltaTime;
    }
    return result;
}

Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(kMinSmoothTime, smoothTime);
    float omega = 2.0f / smoothTime;
    float k = decay(omega, deltaTime);
    Vec3 goal = target;
    Vec3 change = current - target;
    float maxChange = maxSpeed * smoothTime;
    float length = glm::length(change);
    if (length > maxChange) change *= maxChange / length;
    target = current - change;
    Vec3 pull = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * pull) * k;
    Vec3 result = target + (change + pull) * k;
    if (glm::dot(goal - current, result - goal) > 0) {
        result = goal;
        velocity = (result - goal) / deltaTime;
    }
    return result;
}

Quat lerpUnclamped(Quat from, Quat to, float t) {
    // q and -q are one rotation: take the one nearer `from`, so the blend goes the short way.
    if (glm::dot(from, to) < 0) to = -to;
    Quat q = from * (1 - t) + to * t;
    float length = glm::length(q);
    return length > 1e-6f ? q / length : to;
}

}  // namespace engine
