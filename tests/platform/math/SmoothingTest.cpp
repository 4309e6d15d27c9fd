// Critically damped smoothing and unclamped rotation blends.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Smoothing.h"

namespace engine {
namespace {

constexpr float kStep = 1.0f / 60;

TEST(SmoothDamp, ApproachesWithoutOvershootAndSettles) {
    struct Case {
        float from, to, smoothTime;
    };
    for (Case c : {Case{0, 10, 0.2f}, Case{5, -3, 0.1f}, Case{-1, -1.5f, 0.5f}}) {
        float x = c.from, velocity = 0, last = c.from;
        for (int frame = 0; frame < 240; ++frame) {
            x = smoothDamp(x, c.to, velocity, c.smoothTime, kStep);
            // Monotonic towards the target and never past it.
            EXPECT_LE(std::abs(c.to - x), std::abs(c.to - last) + 1e-6f) << c.from << " frame " << frame;
            EXPECT_GE((c.to - x) * (c.to - c.from), -1e-6f) << c.from << " frame " << frame;
            last = x;
        }
        EXPECT_NEAR(x, c.to, 1e-3f) << c.from;
    }
}

TEST(SmoothDamp, KeepsItsVelocityAcrossCallsAndHonoursTheSpeedLimit) {
    // Starting at rest the first step is slow; with the kept velocity later steps are faster.
    float x = 0, velocity = 0;
    float first = smoothDamp(x, 10, velocity, 0.3f, kStep);
    EXPECT_GT(velocity, 0);
    float second = smoothDamp(first, 10, velocity, 0.3f, kStep);
    EXPECT_GT(second - first, first);
    // Forgetting the velocity (a fresh 0 each call) lags behind the kept one.
    float forgetful = first, none = 0;
    forgetful = smoothDamp(forgetful, 10, none, 0.3f, kStep);
    EXPECT_LT(forgetful, second);

    float limited = 0, v = 0;
    for (int frame = 0; frame < 30; ++frame) limited = smoothDamp(limited, 100, v, 0.5f, kStep, 2);
    EXPECT_LE(limited, 2 * 30 * kStep + 1e-4f);
    EXPECT_LE(v, 2 + 1e-4f);
}

TEST(SmoothDamp, VectorFormFollowsEachAxisLikeTheFloatForm) {
    Vec3 p(0), velocity(0);
    float x = 0, vx = 0, z = 4, vz = 0;
    for (int frame = 0; frame < 20; ++frame) {
        p = smoothDamp(p, Vec3(3, 0, 0), velocity, 0.2f, kStep);
        x = smoothDamp(x, 3, vx, 0.2f, kStep);
    }
    EXPECT_NEAR(p.x, x, 1e-5f);
    EXPECT_NEAR(velocity.x, vx, 1e-5f);
    // A zero step changes nothing.
    EXPECT_EQ(smoothDamp(z, 9, vz, 0.2f, 0), 4);
    EXPECT_EQ(smoothDamp(p, Vec3(9), velocity, 0.2f, 0), p);
}

TEST(LerpUnclamped, BlendsTheShortWayAndRunsPastTheTarget) {
    Quat a = identityQuat();
    Quat b = quatFromEuler({0, 90, 0});
    EXPECT_NEAR(eulerFromQuat(lerpUnclamped(a, b, 0.5f)).y, 45, 1e-3f);
    // -b is the same rotation: the blend must not take the long way round.
    EXPECT_NEAR(eulerFromQuat(lerpUnclamped(a, -b, 0.5f)).y, 45, 1e-3f);
    EXPECT_NEAR(eulerFromQuat(lerpUnclamped(a, b, 1)).y, 90, 1e-3f);
    Quat small = quatFromEuler({0, 30, 0});
    float beyond = eulerFromQuat(lerpUnclamped(a, small, 2)).y;
    EXPECT_GT(beyond, 45);
    EXPECT_LT(beyond, 70);
    EXPECT_NEAR(glm::length(lerpUnclamped(a, b, -0.7f)), 1, 1e-5f);
}

}  // namespace
}  // namespace engine
