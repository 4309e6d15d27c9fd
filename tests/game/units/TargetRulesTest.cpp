// The fight's AI rules: which target a unit picks, when it strikes rather than chases, and the
// attack timer.
#include <gtest/gtest.h>

#include <vector>

#include "game/units/TargetRules.h"

using engine::Vec3;
using muster::AttackTick;
using muster::closestTarget;
using muster::tickAttackTimer;
using muster::withinAttackRange;

// Checks three free functions with plain numbers, without an engine or units: the choice of a
// target by 3D distance, the test whether it is close enough to strike, and the countdown between
// strikes. The functions get all they need as arguments and keep no state between calls, so each
// case stands alone.
TEST(TargetRules, TheNearestUnderOneHundredWinsAndTheEarlierOnATie) {
    struct Case {
        const char* what;
        std::vector<Vec3> targets;
        int chosen;
    } cases[] = {
        {"none", {}, -1},
        {"the nearest", {{10, 0, 0}, {3, 0, 0}, {5, 0, 0}}, 1},
        {"a tie goes to the earlier", {{0, 0, 4}, {4, 0, 0}, {0, 0, -4}}, 0},
        {"one hundred away is never chosen", {{100, 0, 0}, {0, 100, 0}}, -1},
        {"just under one hundred is", {{100, 0, 0}, {0, 0, 99.9f}}, 1},
        {"height counts: 3D distance", {{0, 8, 1}, {5, 0, 0}}, 1},
    };
    // In the height case the first target is about 8.06 away, the root of 64 + 1, so the one at 5
    // wins; measured on the ground it would be 1 away and win instead.
    for (const Case& c : cases) EXPECT_EQ(closestTarget({0, 0, 0}, c.targets), c.chosen) << c.what;
}

TEST(TargetRules, ATargetExactlyAtTheRangeIsAttacked) {
    // The offsets 3 and 4 give a distance of exactly 5, which pins the comparison as inclusive.
    EXPECT_TRUE(withinAttackRange({0, 0, 0}, {3, 0, 4}, 5));
    EXPECT_FALSE(withinAttackRange({0, 0, 0}, {3, 0, 4.01f}, 5));
    EXPECT_FALSE(withinAttackRange({0, 0, 0}, {0, 6, 0}, 5)) << "height counts";
}

TEST(TargetRules, TheTimerIsResetToTheAttackSpeedNotIncreased) {
    struct Case {
        const char* what;
        float timer, delta, speed;
        AttackTick after;
    } cases[] = {
        {"a new state strikes in its first frame", 0, 1.0f / 60, 1.5f, {1.5f, true}},
        {"running down", 1, 0.25f, 1.5f, {0.75f, false}},
        {"exactly at zero strikes", 0.25f, 0.25f, 1.5f, {1.5f, true}},
        {"far below zero: one strike, reset, not increased", -3, 0.25f, 1.5f, {1.5f, true}},
        {"attack speed 0 strikes every frame", 0, 0.016f, 0, {0, true}},
    };
    for (const Case& c : cases) {
        // From -3 the timer falls to -3.25 and is set to 1.5. Adding the speed instead would leave
        // -1.75 and cause another strike in the next frame.
        AttackTick t = tickAttackTimer(c.timer, c.delta, c.speed);
        EXPECT_FLOAT_EQ(t.timer, c.after.timer) << c.what;
        EXPECT_EQ(t.strike, c.after.strike) << c.what;
    }
}
