#pragma once
// The engine's vector maths. Space is left-handed with y up: +z is forward, +x right. Angles in
// the engine's interface are degrees. Euler angles compose as yaw (y) of pitch (x) of roll (z),
// so yaw 90 turns +z onto +x and a positive pitch looks down; read back, they lie in [0, 360).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

namespace vec3 {
constexpr Vec3 zero{0, 0, 0};
constexpr Vec3 one{1, 1, 1};
constexpr Vec3 up{0, 1, 0};
constexpr Vec3 down{0, -1, 0};
constexpr Vec3 forward{0, 0, 1};
constexpr Vec3 back{0, 0, -1};
constexpr Vec3 right{1, 0, 0};
constexpr Vec3 left{-1, 0, 0};
}  // namespace vec3

inline Quat identityQuat() {
    return Quat(1, 0, 0, 0);
}

// Rotation from Euler angles in degrees (pitch x, yaw y, roll z).
Quat quatFromEuler(Vec3 degrees);
// Euler angles in degrees, each in [0, 360).
Vec3 eulerFromQuat(Quat q);
// Rotation that looks along `forward` with `up` as near as possible above; a zero direction
// gives the identity.
Quat lookRotation(Vec3 forward, Vec3 up = vec3::up);
Quat angleAxis(float degrees, Vec3 axis);

float repeat(float t, float length);
// Angle in degrees wrapped into [0, 360).
float wrapAngle(float degrees);
float deltaAngle(float from, float to);
float moveTowards(float current, float target, float maxDelta);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta);
float clamp01(float v);
float lerp(float a, float b, float t);
float inverseLerp(float a, float b, float v);
// Length-safe normalisation: a zero vector stays zero.
Vec3 normalizedOrZero(Vec3 v);

}  // namespace engine
