#pragma once
// Smoothing towards a moving target. `smoothDamp` is a critically damped spring: it eases in and
// out, never overshoots the target, and keeps its velocity between calls in the caller's
// variable, so a camera that follows a crowd stays smooth when the crowd turns. `smoothTime` is
// roughly the seconds it takes to get there; `maxSpeed` (units per second) caps the approach.
// Rotation interpolation without clamping lets a factor above 1 run past the target.

#include <limits>

#include "platform/math/Math.h"

namespace engine {

constexpr float kNoSpeedLimit = std::numeric_limits<float>::infinity();

float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kNoSpeedLimit);
// Each axis on its own spring, the speed limit applying to the whole vector.
Vec3 smoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kNoSpeedLimit);

// The rotation `t` of the way from `from` to `to` (normalised, the short way round); `t` is not
// clamped to 0..1.
Quat lerpUnclamped(Quat from, Quat to, float t);

}  // namespace engine
