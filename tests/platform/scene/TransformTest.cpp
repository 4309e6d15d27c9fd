// Cached world poses: every reader sees the pose computed from the local poses of the chain, right
// after any change of a local pose, of a parent's, or of the parent itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

using namespace engine;

namespace {

// The world matrix from the local poses up the chain, with no cache.
Mat4 fromLocals(const Transform& t) {
    Mat4 m = t.localMatrix();
    for (const Transform* p = t.parent(); p; p = p->parent()) m = p->localMatrix() * m;
    return m;
}

// Poses drift far over hundreds of random changes: compare relative to the matrix's size.
float toleranceFor(const Mat4& m) {
    float size = 1;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) size = std::max(size, std::abs(m[c][r]));
    return 1e-4f * size;
}

void expectNear(const Mat4& a, const Mat4& b, const std::string& where) {
    float tolerance = toleranceFor(b);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            ASSERT_NEAR(a[c][r], b[c][r], tolerance) << where << " [" << c << "][" << r << "]";
}

// Every world reader of `t` against the chain of locals.
void expectWorldOf(const Transform& t, const std::string& where) {
    Mat4 truth = fromLocals(t);
    expectNear(t.localToWorldMatrix(), truth, where + " matrix");
    float tolerance = toleranceFor(truth);
    Vec3 p = t.position();
    for (int i = 0; i < 3; ++i) ASSERT_NEAR(p[i], truth[3][i], tolerance) << where << " position";
    Quat q{1, 0, 0, 0};
    Vec3 s{1};
    for (const Transform* a = &t; a; a = a->parent()) {
        q = a->localRotation() * q;
        s *= a->localScale();
    }
    ASSERT_NEAR(std::abs(glm::dot(t.rotation(), q)), 1, 1e-4f) << where << " rotation";
    for (int i = 0; i < 3; ++i) ASSERT_NEAR(t.lossyScale()[i], s[i], 1e-4f) << where << " scale";
    Vec3 probe{0.5f, -1, 2};
    Vec3 moved = t.transformPoint(probe), expected = Vec3(truth * Vec4(probe, 1));
    for (int i = 0; i < 3; ++i) ASSERT_NEAR(moved[i], expected[i], 4 * tolerance) << where << " point";
}

class TransformTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::setQuiet(true); }
    void TearDown() override { Log::reset(); }
    Engine engine;
};

TEST_F(TransformTest, RandomChangesAndReadsAgreeWithTheChainOfLocals) {
    Random random(5);
    std::vector<Transform*> all;
    for (int i = 0; i < 24; ++i) {
        GameObject* parent = i < 3 ? nullptr : &all[size_t(random.range(0, i))]->gameObject();
        all.push_back(&GameObject::create("n" + std::to_string(i), parent).transform());
    }
    auto vec = [&](float lo, float hi) {
        return Vec3{random.range(lo, hi), random.range(lo, hi), random.range(lo, hi)};
    };
    for (int step = 0; step < 600; ++step) {
        Transform& t = *all[size_t(random.range(0, int(all.size())))];
        int op = random.range(0, 10);
        switch (op) {
            case 0:
                t.setLocalPosition(vec(-5, 5));
                break;
            case 1:
                t.setLocalEulerAngles(vec(0, 360));
                break;
            case 2:
                t.setLocalScale(vec(0.5f, 2));
                break;
            case 3:
                t.setPosition(vec(-5, 5));
                break;
            case 4:
                t.setRotation(quatFromEuler(vec(0, 360)));
                break;
            case 5:
                t.translate(vec(-1, 1));
                break;
            case 6:
                t.rotate(vec(-30, 30));
                break;
            case 7:
                t.lookAt(vec(-9, 9));
                break;
            default: {
                // Re-parent, keeping the world pose or the local one; sometimes to a root.
                Transform* to =
                    random.range(0, 5) == 0 ? nullptr : all[size_t(random.range(0, int(all.size())))];
                Mat4 before = fromLocals(t);
                bool keep = random.range(0, 2) == 0;
                t.setParent(to, keep);
                if (keep && t.parent() == to) {
                    Vec3 p = t.position();
                    for (int i = 0; i < 3; ++i)
                        ASSERT_NEAR(p[i], before[3][i], toleranceFor(before)) << "kept pose at " << step;
                }
                break;
            }
        }
        // Read the changed one at once, then a few others, leaving the rest cached or stale.
        expectWorldOf(t, "changed at step " + std::to_string(step));
        for (int k = 0; k < 3; ++k)
            expectWorldOf(*all[size_t(random.range(0, int(all.size())))],
                          "other at step " + std::to_string(step));
    }
    for (Transform* t : all) expectWorldOf(*t, "at the end");
}

TEST_F(TransformTest, AParentsChangeReachesChildrenReadBeforeIt) {
    GameObject& body = GameObject::create("body");
    GameObject& arm = GameObject::create("arm", &body);
    GameObject& hand = GameObject::create("hand", &arm);
    GameObject& other = GameObject::create("other");
    other.transform().setPosition({0, 10, 0});
    arm.transform().setLocalPosition({1, 0, 0});
    hand.transform().setLocalPosition({0, 1, 0});
    EXPECT_EQ(hand.transform().position(), Vec3(1, 1, 0));
    uint32_t seen = hand.transform().worldVersion();

    body.transform().setPosition({0, 0, 5});  // a grandparent moves
    EXPECT_NE(hand.transform().worldVersion(), seen);
    EXPECT_EQ(hand.transform().position(), Vec3(1, 1, 5));

    // Moved under another parent: its local pose stays, so its world pose follows the new parent.
    arm.transform().setParent(&other.transform(), false);
    EXPECT_EQ(hand.transform().position(), Vec3(1, 11, 0));
    // And back, keeping the world pose.
    arm.transform().setParent(&body.transform(), true);
    EXPECT_EQ(arm.transform().localPosition(), Vec3(1, 10, -5));
    EXPECT_EQ(hand.transform().position(), Vec3(1, 11, 0));
    seen = hand.transform().worldVersion();
    other.transform().setPosition({3, 3, 3});  // no longer a parent
    EXPECT_EQ(hand.transform().worldVersion(), seen);
    EXPECT_EQ(hand.transform().position(), Vec3(1, 11, 0));
}

}  // namespace
