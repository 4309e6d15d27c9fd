/*
 * Builds rotations from angles or directions, reads them back as Euler angles, and wraps, steps
 * and blends numbers and points. The functions keep no state. eulerFromQuat undoes quatFromEuler,
 * so a change to the rotation order in one must be made in the other.
 */
#include "platform/math/Math.h"

#include <cmath>

namespace engine {

// The axis may have any length but zero, which cannot be normalised.
Quat angleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(degrees * kDeg2Rad, glm::normalize(axis));
}

Quat quatFromEuler(Vec3 d) {
    // The rightmost factor acts first: roll, then pitch, then yaw.
    return angleAxis(d.y, vec3::up) * angleAxis(d.x, vec3::right) * angleAxis(d.z, vec3::forward);
}

float wrapAngle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay in
    // range.
    if (a >= 360.0f) a -= 360.0f;
    return a;
}

Vec3 eulerFromQuat(Quat q) {
    // Decompose R = Ry * Rx * Rz. With m the rotation matrix (column-major, m[col][row]):
    // m[2][1] = -sin(x); m[2][0] = cos(x) sin(y); m[2][2] = cos(x) cos(y);
    // m[0][1] = cos(x) sin(z); m[1][1] = cos(x) cos(z).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    // Rounding can carry the sine just past 1, where asin would give NaN.
    sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold roll into yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        // Near a pitch of ±90 yaw and roll turn about the same axis, so only their combination can
        // be recovered: pitch 90, yaw 30, roll 10 reads back as yaw 20, roll 0.
        z = 0;
    }
    return {wrapAngle(x * kRad2Deg), wrapAngle(y * kRad2Deg), wrapAngle(z * kRad2Deg)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
    float len = glm::length(forward);
    if (len < 1e-6f) return identityQuat();
    Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    // With `up` parallel to the view the cross product vanishes, so another axis that cannot be
    // parallel takes its place.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::fabs(f.y) < 0.9f ? vec3::up : vec3::right, f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

float repeat(float t, float length) {
    // floor, unlike fmod, wraps negatives upwards: repeat(-1, 360) is 359.
    return t - std::floor(t / length) * length;
}

// The short signed turn, in (-180, 180]: from 350 to 10 is 20, from 10 to 350 is 340 - 360 = -20.
float deltaAngle(float from, float to) {
    float d = repeat(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d = target - current;
    float dist = glm::length(d);
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

float clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
float lerp(float a, float b, float t) {
    return a + (b - a) * clamp01(t);
}
float inverseLerp(float a, float b, float v) {
    // The ends may be in falling order: inverseLerp(10, 0, 2.5) is 0.75. Equal ends give 0 instead
    // of dividing by zero.
    return a == b ? 0.0f : clamp01((v - a) / (b - a));
}

Vec3 normalizedOrZero(Vec3 v) {
    float len = glm::length(v);
    return len > 1e-6f ? v / len : Vec3(0);
}

}  // namespace engine
