// The crowd's pure rules: the hexagonal formation and the steering ramp and lean.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/crowd/Formation.h"
#include "game/crowd/Steering.h"

using namespace muster;

TEST(FormationTest, RingsAndCentreRowHoldTheCrowd) {
    struct Case {
        int runners, rings;
    };
    // A hexagon of r rings holds 1 + 3r(r - 1) runners: 1, 7, 19, 37 and so on. The cases sit on
    // both sides of those limits, so 19 fits in 3 rings and 20 needs a fourth. For 500, 13 rings
    // hold only 469 and 14 hold 547.
    for (Case c : {Case{1, 1}, Case{7, 2}, Case{8, 3}, Case{19, 3}, Case{20, 4}, Case{500, 14}})
        EXPECT_EQ(formation::ringsFor(c.runners), c.rings) << c.runners;

    auto one = formation::slots(1, 0, 0);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_FLOAT_EQ(one[0].x, -0.5f) << "the only slot lies half a unit left of the centre runner";

    auto seven = formation::slots(7, 0, 0);
    std::vector<float> centreRow;
    for (auto& s : seven)
        if (s.z == 0) centreRow.push_back(s.x);
    // Slots come nearest first, not left to right, so the row is sorted before it is compared.
    std::sort(centreRow.begin(), centreRow.end());
    EXPECT_EQ(centreRow, (std::vector<float>{-1.5f, -0.5f, 0.5f}));
}

TEST(FormationTest, RowsLieAboutTheCentreRunnerWhereverItStands) {
    // A subtracting gate leaves the centre runner off z 0: rows must still sit one unit apart
    // around it, with no two runners on one slot.
    for (float cz : {-1.0f, 0.0f, 1.0f, 3.5f}) {
        // Nineteen runners fill three rings exactly, in rows of 3, 4, 5, 4 and 3. The outer rows
        // therefore lie two units from the centre runner, which is the bound checked below.
        auto slots = formation::slots(19, 2, cz);
        ASSERT_EQ(slots.size(), 19u);
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_LE(std::abs(slots[i].z - cz), 2.0f) << "cz " << cz;
            for (size_t j = i + 1; j < slots.size(); ++j)
                EXPECT_FALSE(slots[i].x == slots[j].x && slots[i].z == slots[j].z)
                    << "cz " << cz << " stacks a slot";
        }
        // Nearest first.
        for (size_t i = 1; i < slots.size(); ++i)
            EXPECT_LE(glm::length(slots[i - 1] - glm::vec3(2, 0, cz)),
                      glm::length(slots[i] - glm::vec3(2, 0, cz)) + 1e-5f);
    }
}

TEST(SteeringTest, LateralSpeedRampsByFrameUpToItsLimit) {
    struct Case {
        float pending, firstStep, limit;
    };
    // Small offsets add 0.8 a frame up to 11; large ones 1.44 while slow, then 1.8 up to 16.
    for (Case c : {Case{0.05f, 0.8f, 11}, Case{2.0f, 1.44f, 16}}) {
        auto ramp = steering::rampFor(c.pending);
        float speed = steering::increaseSpeed(0, ramp, 1);
        EXPECT_NEAR(speed, c.firstStep, 1e-5f);
        // A hundred frames are far more than either ramp needs. The large one goes 1.44, 2.88,
        // 4.32 and then gains 1.8 a frame, reaching 16 on the tenth; the last step is cut so that
        // it does not overshoot.
        for (int i = 0; i < 100; ++i) speed = steering::increaseSpeed(speed, ramp, 1);
        EXPECT_FLOAT_EQ(speed, c.limit);
    }
    // A quarter of the limit of 16 is 4, so a speed of 5 already gets the full step: 5 + 1.8 =
    // 6.8.
    EXPECT_NEAR(steering::increaseSpeed(5, steering::rampFor(2), 1), 6.8f, 1e-5f)
        << "1.8 once past a quarter";
    // This offset lies between the small and large cases and gets values halfway between theirs:
    // 13.5 between 11 and 16, and 1.3 between 0.8 and 1.8.
    auto mid = steering::rampFor(0.525f);
    EXPECT_NEAR(mid.maxSpeed, 13.5f, 1e-4f);
    EXPECT_NEAR(mid.increment, 1.3f, 1e-4f);
}

TEST(SteeringTest, LeanTargetsTurnsAndDecays) {
    struct Case {
        float pending, lean;
    };
    // The values fit 60 degrees per unit of offset, held between 25 and 70 with the sign kept: 0.8
    // gives 48, 0.2 would give 12 and is raised to 25, 1.5 would give 90 and is cut to 70. A tiny
    // offset such as 0.004 gives no lean.
    for (Case c : {Case{0.2f, 25}, Case{1.5f, 70}, Case{-0.1f, -25}, Case{0.004f, 0}, Case{-0.8f, -48}})
        EXPECT_FLOAT_EQ(steering::targetLean(c.pending), c.lean) << c.pending;
    const float dt = 1.0f / 60;
    // In one frame of a sixtieth of a second, 120 degrees a second is 2 degrees and 360 is 6, so
    // 10 turns to 4 on its way to -25. From 24.5 a full step would reach 26.5, so it is cut at 25.
    EXPECT_FLOAT_EQ(steering::changeLean(0, 25, dt), 2) << "120 degrees a second";
    EXPECT_FLOAT_EQ(steering::changeLean(10, -25, dt), 4) << "360 a second across zero";
    EXPECT_FLOAT_EQ(steering::changeLean(24.5f, 25, dt), 25) << "stops at the target";
    // The decay is 2.5 degrees in this frame, as -10 going to -7.5 shows. A lean of 2 is smaller
    // than that step and ends at 0 instead of swinging to the other side.
    EXPECT_FLOAT_EQ(steering::decreaseLean(2, dt), 0);
    EXPECT_FLOAT_EQ(steering::decreaseLean(-10, dt), -7.5f);
}
