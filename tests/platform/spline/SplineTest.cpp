// Splines: evaluation by percent and distance, following the object, and projection.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/Spline.h"

using namespace engine;

namespace {

// Compares the distance between the two points, so the tolerance is a radius and not a limit per
// axis.
void expectNear(Vec3 a, Vec3 b, float tolerance, const char* what) {
    EXPECT_NEAR(glm::length(a - b), 0, tolerance) << what << ": (" << a.x << ", " << a.y << ", " << a.z
                                                  << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

class SplineTest : public ::testing::Test {
  protected:
    // The engine must stay the first member: members are initialised in declaration order, and the
    // object and its spline are created by the initialisers below.
    Engine engine;
    GameObject& object = GameObject::create("track");
    Spline& spline = object.addComponent<Spline>();
};

TEST_F(SplineTest, StraightSplineEvaluatesAndProjectsInWorldSpace) {
    object.transform().setPosition({5, 0, 0});
    // The middle point is off centre on purpose. Percent goes by length, so 0.5 gives z 5, where
    // halving by point index would give z 4. The points are local, and the object's position adds
    // 5 to x.
    spline.setPoints({{0, 0, 0}, {0, 0, 4}, {0, 0, 10}}, CurveKind::Linear);
    EXPECT_FLOAT_EQ(spline.length(), 10);
    SplineSample mid = spline.evaluate(0.5);
    expectNear(mid.position, {5, 0, 5}, 1e-5f, "middle");
    expectNear(mid.forward, vec3::forward, 1e-5f, "forward");
    expectNear(mid.right, vec3::right, 1e-5f, "right");
    expectNear(spline.evaluateAtDistance(7).position, {5, 0, 7}, 1e-5f, "by distance");

    struct Case {
        Vec3 point;
        double percent;
        Vec3 onSpline;
    };
    // Percent is z over the length of 10, so z 4 gives 0.4. The points at z -3 and 14 clamp to the
    // ends, while 0.01 and 9.99 lie just inside and must not snap to them.
    const Case cases[] = {
        {{7, 3, 4}, 0.4, {5, 0, 4}},           {{5, 0, 0}, 0.0, {5, 0, 0}},
        {{5, 0, 10}, 1.0, {5, 0, 10}},         {{4, 1, -3}, 0.0, {5, 0, 0}},
        {{6, 0, 14}, 1.0, {5, 0, 10}},         {{5, 0, 0.01f}, 0.001, {5, 0, 0.01f}},
        {{5, 0, 9.99f}, 0.999, {5, 0, 9.99f}},
    };
    for (const Case& c : cases) {
        SplineSample s = spline.project(c.point);
        EXPECT_NEAR(s.percent, c.percent, 1e-5) << c.point.z;
        expectNear(s.position, c.onSpline, 1e-4f, "projection");
    }
}

TEST_F(SplineTest, CurvedSplineProjectsPointsBackToTheirPercent) {
    spline.setPoints({{0, 0, 0}, {2, 0, 5}, {-1, 0, 10}, {4, 0, 16}, {4, 0, 20}}, CurveKind::CatmullRom);
    for (double percent : {0.0, 0.0005, 0.01, 0.2, 0.37, 0.5, 0.81, 0.999, 1.0}) {
        SplineSample on = spline.evaluate(percent);
        // From the curve, and from a point off to the side of it.
        for (float offset : {0.0f, 0.3f}) {
            // A small step along right leaves the curve at a right angle, so the nearest point on
            // it is still the one it started from.
            SplineSample s = spline.project(on.position + on.right * offset);
            EXPECT_NEAR(s.percent, percent, 2e-3) << percent << " offset " << offset;
            expectNear(s.position, on.position, 0.02f, "curved projection");
        }
    }
    // Beyond either end it clamps.
    EXPECT_EQ(spline.project({0, 0, -5}).percent, 0.0);
    EXPECT_EQ(spline.project({4, 0, 30}).percent, 1.0);
}

TEST_F(SplineTest, FollowsItsObjectAndMeasuresBezierSegments) {
    // Four evenly spaced control points in a line form one segment that runs at an even pace, so
    // half its length lies at z 1.5. Scaled by 2 and turned onto +x, that becomes x 3.
    spline.setPoints({{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}, CurveKind::CubicBezier);
    EXPECT_NEAR(spline.length(), 3, 1e-3);
    object.transform().setLocalScale(Vec3(2));
    object.transform().setEulerAngles({0, 90, 0});  // +z turns onto +x
    // The length was read once before the move, so a table kept from then would still say 3.
    EXPECT_NEAR(spline.length(), 6, 1e-3) << "the table is rebuilt when the object moves";
    SplineSample s = spline.evaluate(0.5);
    expectNear(s.position, {3, 0, 0}, 1e-3f, "turned and scaled");
    expectNear(s.forward, vec3::right, 1e-3f, "turned forward");
    EXPECT_NEAR(spline.project({3, 5, 0}).percent, 0.5, 1e-3);
}

}  // namespace
