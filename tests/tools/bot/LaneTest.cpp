// The bot's reading of gates and its choice of a line across the road.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "bot/Arithmetic.h"
#include "bot/Lane.h"

namespace muster::bot {
namespace {

// A label that isn't a sign followed by a plain whole number reads as nullopt, which differs from
// 0, the answer when a gate takes the last runner: "-10" on 4 stops at 0 instead of going to -6.
// Division drops the remainder, so "/2" on 7 leaves 3.
TEST(LaneTest, GateLabelsReadAsArithmeticOnTheCrowd) {
    struct Case {
        const char* label;
        int crowd;
        std::optional<int> after;
    };
    // One literal is split before its 3 because a hex escape takes in the hex digits that follow
    // it, and the 3 would become part of the second escape.
    const Case cases[] = {
        {"+10", 5, 15},
        {"-10", 25, 15},
        {"-10", 4, 0},
        {"x3", 7, 21},
        {"X2", 7, 14},
        {"/2", 7, 3},
        {"\xc3\xb7"
         "3",
         9, 3},
        {"/0", 7, std::nullopt},
        {"x", 7, std::nullopt},
        {"", 7, std::nullopt},
        {"+1a", 7, std::nullopt},
        {"?4", 7, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(afterGate(c.label, c.crowd), c.after) << c.label << " on " << c.crowd;
}

// Both left and right pairs get the same span; a test that needs a moving thing sets sweepLeft and
// sweepRight afterwards.
Ahead gate(const char* label, float left, float right, float at = 20) {
    return {"gate", label, at, at + 0.8f, left, right, left, right};
}
Ahead thing(const char* kind, float left, float right, float at, float length = 1) {
    return {kind, "", at, at + length, left, right, left, right};
}
// A hazard whose lowest part is `above` units over the crowd's feet.
Ahead hanging(float left, float right, float at, float above) {
    // The lift is set after the call because thing() has no parameter for it.
    Ahead a = thing("hazard", left, right, at, 3);
    a.above = above;
    return a;
}

TEST(LaneTest, TheLineGoesThroughTheBetterGateAndAroundDanger) {
    struct Case {
        const char* what;
        std::vector<Ahead> ahead;
        int crowd;
        // A range, not one offset, since several lines across the road can be equally good; both
        // ends are allowed.
        float low, high;  // where the chosen line may lie
    };
    // The gate cases turn on the crowd's size: for 10 runners x3 gives 30 against 20, while for 2
    // runners it gives 6 against 12. With the hazard before x2, none of the 3 runners is left to
    // double, so the +1 side wins with 4.
    const Case cases[] = {
        {"x3 beats +10 for a crowd of 10", {gate("x3", -7, 0), gate("+10", 0, 7)}, 10, -6.2f, -0.75f},
        {"+10 beats x3 for a crowd of 2", {gate("x3", -7, 0), gate("+10", 0, 7)}, 2, 0.75f, 6},
        {"the lesser loss", {gate("-20", -7, 0), gate("-5", 0, 7)}, 30, 0.75f, 6},
        {"the whole crowd passes the better gate", {gate("+2", -7, 0.2f), gate("x2", 0.5f, 7)}, 10, 0.95f, 6},
        {"a hazard before the better gate pushes the line aside",
         {gate("x3", -7, 0), gate("+1", 0, 7), thing("hazard", -7, -3.5f, 8)},
         10,
         -2.1f,
         -0.75f},
        {"a gate multiplies only the runners that come through the hazard before it",
         {gate("x2", -7, 0), gate("+1", 0, 7), thing("hazard", -7, 0, 8)},
         3,
         0.9f,
         6},
        {"with no gate in sight the crowd keeps out of an enemy's reach",
         {thing("enemy", -3, 3, 10)},
         5,
         -7,
         -4.4f},
        {"a spawner on the way is taken", {thing("spawner", 3, 4.6f, 10)}, 5, 2.2f, 5.4f},
        {"a key on the way is taken", {thing("key", -4, -3, 10)}, 5, -4.9f, -2.1f},
        {"the trigger before a barrier is the way past it",
         {thing("trigger", 2.5f, 5.5f, 10, 3), thing("hazard", -6.6f, 6.6f, 20)},
         8,
         2.5f,
         5.5f},
        {"the trigger before a crusher overhead drops it: the line keeps off the trigger and passes beneath",
         {thing("trigger", -4, -1, 10, 3), hanging(-5, 5, 25, 7)},
         8,
         0.5f,
         6},
        {"a hazard overhead with no trigger before it is still shunned", {hanging(-7, 3, 10, 5)}, 5, 4.5f, 7},
        {"a trigger with nothing beyond it is left alone",
         {thing("trigger", 2.5f, 5.5f, 10, 3)},
         8,
         -0.5f,
         0.5f},
        {"what lies beyond the next gate pair does not count yet",
         {gate("+5", -7, 0), gate("+1", 0, 7), thing("hazard", -7, 0, 30)},
         10,
         -6.2f,
         -0.75f},
    };
    for (const Case& c : cases) {
        // The last three arguments are the same in each case, so only the things ahead and the
        // crowd's size decide the line.
        LaneChoice choice = chooseLane(c.ahead, c.crowd, 0.8f, 0, 0);
        EXPECT_GE(choice.offset, c.low) << c.what;
        EXPECT_LE(choice.offset, c.high) << c.what;
    }
}

TEST(LaneTest, TheWorthIsTheCrowdAfterTheChosenGate) {
    LaneChoice choice = chooseLane({gate("x3", -7, 0), gate("+10", 0, 7)}, 10, 0.8f, 0, 0);
    // 10 runners through x3 make 30, against 20 through +10. With nothing ahead, the worth is the
    // crowd as it stands.
    EXPECT_EQ(choice.worth, 30);
    EXPECT_EQ(chooseLane({}, 10, 0.8f, 0, 0).worth, 10);
}

TEST(LaneTest, AMovingHazardIsShunnedWhereItWillBeAndALittleOverItsSweep) {
    // Where it will be counts in full, though it sweeps the whole road.
    Ahead coming = thing("hazard", -1, 1, 6);
    // The sweep covers the span the gates of these tests fill, so no line there is outside it. The
    // body at -1 to 1 must still push the line to at least 2.4 on either side, hence the absolute
    // value.
    coming.sweepLeft = -7;
    coming.sweepRight = 7;
    EXPECT_GE(std::fabs(chooseLane({coming}, 5, 0.8f, 0, 0).offset), 2.4f);
    // Between two lines that are both clear of it, the one outside its sweep wins.
    Ahead away = thing("hazard", 3, 4, 6);
    // A line near 0 would clear the body at 3 to 4 but lie inside the sweep, so the choice has to
    // go past -4 with room to spare.
    away.sweepLeft = -4;
    away.sweepRight = 4;
    EXPECT_LT(chooseLane({away}, 5, 0.8f, 0, 0).offset, -5.3f);
}

TEST(LaneTest, TheBotsLeaningDecidesBetweenLinesOfEqualWorth) {
    // The hazard is centred on the road, so passing left or right is worth the same. Only the last
    // argument differs between the two calls, and its sign picks the side.
    std::vector<Ahead> ahead{thing("hazard", -1, 1, 10)};
    EXPECT_LT(chooseLane(ahead, 10, 0.8f, 0, -3).offset, -2.3f);
    EXPECT_GT(chooseLane(ahead, 10, 0.8f, 0, 3).offset, 2.3f);
}

}  // namespace
}  // namespace muster::bot
