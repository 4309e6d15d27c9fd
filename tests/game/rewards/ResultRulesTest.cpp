// The arithmetic of results: rewards, milestones, the mode cycle, the multiplier's zones and
// sweep, the key chest's prizes and the panel's buttons.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "game/rewards/ChestRewardPanel.h"
#include "game/rewards/ResultRules.h"
#include "platform/time/Clocks.h"

using namespace muster::rewards;

TEST(ResultRules, RewardsByResultAndLevel) {
    struct Case {
        ResultKind kind;
        float healthLeft;
        int level;
        int reward;
    } cases[] = {
        {ResultKind::Win, 0, 1, 300},
        {ResultKind::Win, 0.9f, 10, 2100},
        {ResultKind::BattleLoss, 0.25f, 4, 375},
        {ResultKind::BattleLoss, 1, 4, 0},
        {ResultKind::BattleLoss, 0.5f, 4, 250},  // a lost defence
        {ResultKind::BattleLoss, 0.3f, 4, 350},  // the share is taken in single precision
        {ResultKind::RoadDeath, 0.7f, 4, 100},
        // Overkill leaves the board's sum below 0: a loss never pays more than beating it all.
        {ResultKind::BattleLoss, -0.4f, 4, 500},
        {ResultKind::BattleLoss, std::nanf(""), 4, 0},
        // Far levels saturate instead of wrapping into a negative payment.
        {ResultKind::Win, 0, INT_MAX / 10, INT_MAX},
        {ResultKind::BattleLoss, 0, INT_MAX / 10, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultReward(c.kind, c.healthLeft, c.level), c.reward)
            << int(c.kind) << " " << c.healthLeft << " " << c.level;
    EXPECT_EQ(resultKind(true, true), ResultKind::Win);
    EXPECT_EQ(resultKind(false, true), ResultKind::RoadDeath);
    EXPECT_EQ(resultKind(false, false), ResultKind::BattleLoss);
}

TEST(ResultRules, MilestonesAtOneThreeFiveAndEveryFifthFromTen) {
    std::set<int> expected = {1, 3, 5, 10, 15, 20, 25, 30, 35, 40};
    for (int level = -1; level <= 42; ++level)
        EXPECT_EQ(isMilestoneLevel(level), expected.count(level) == 1) << level;
    EXPECT_EQ(milestoneEvent(1), "level_success_00001");
    EXPECT_EQ(milestoneEvent(10), "level_success_00010");
    EXPECT_EQ(milestoneEvent(123456), "level_success_123456");
}

TEST(ResultRules, EveryThirdNormalWinIsFollowedByABackwardLevel) {
    int mode = 0, count = 0, backwardLevels = 0;
    std::vector<int> modes;
    for (int win = 0; win < 8; ++win) {
        ModeAfterWin next = modeAfterWin(mode, count);
        mode = next.currentModeGame;
        count = next.countPlayNormal;
        backwardLevels += next.backwardLevelUp;
        modes.push_back(mode);
    }
    EXPECT_EQ(modes, (std::vector<int>{0, 0, 1, 0, 0, 0, 1, 0}));
    EXPECT_EQ(backwardLevels, 2);
    // Any stored non-zero mode is a backward level; the normal count is left as it was.
    ModeAfterWin after = modeAfterWin(2, 1);
    EXPECT_EQ(after.currentModeGame, 0);
    EXPECT_EQ(after.countPlayNormal, 1);
    EXPECT_TRUE(after.backwardLevelUp);
    // A stored count outside the cycle does not stop it for good.
    EXPECT_EQ(modeAfterWin(0, 7).currentModeGame, 1);
    EXPECT_EQ(modeAfterWin(0, -5).countPlayNormal, 1);
}

TEST(ResultRules, TheSimplerLossScreenCountsItsCoinsOverTwoSeconds) {
    EXPECT_EQ(loseScreenCoins(1, 1), 80);
    EXPECT_EQ(loseScreenCoins(3, 10), 590);
    EXPECT_EQ(loseScreenCoins(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(loseScreenShown(0, 80), 0);
    EXPECT_EQ(loseScreenShown(1, 80), 40);
    EXPECT_EQ(loseScreenShown(5, 80), 80);
}

TEST(ResultRules, MultiplierZonesAndTheirSpeeds) {
    struct Case {
        float p;
        int multiplier;
        float speed;
    } cases[] = {{0, 5, 500},       {35, 5, 500},   {-35, 5, 500},    {35.01f, 4, 250},
                 {-35.01f, 4, 250}, {95, 4, 250},   {95.01f, 3, 250}, {-155, 3, 250},
                 {155.01f, 2, 250}, {-200, 2, 250}, {200, 2, 250}};
    Zone before{3, 123};
    for (const Case& c : cases) {
        Zone z = zoneAt(c.p, before);
        EXPECT_EQ(z.multiplier, c.multiplier) << c.p;
        EXPECT_EQ(z.speed, c.speed) << c.p;
    }
    // Past an end the zone it came from holds.
    EXPECT_EQ(zoneAt(200.5f, before).multiplier, 3);
    EXPECT_EQ(zoneAt(-210, before).speed, 123);
}

TEST(ResultRules, TheArrowSweepsTurnsAtTheEndsAndCrossesTheMiddleTwiceAsFast) {
    Sweep s;  // a new bar: at the centre, moving left
    s = sweepStep(s, 0.01f);
    EXPECT_FLOAT_EQ(s.position, -5);
    EXPECT_EQ(s.zone.multiplier, 5);
    s.position = -199;
    s = sweepStep(s, 0.01f);  // x2 at 250 units a second
    EXPECT_FLOAT_EQ(s.position, -201.5f);
    EXPECT_TRUE(s.isRight) << "it passes the end by one frame's move and turns";
    s = sweepStep(s, 0.01f);
    EXPECT_FLOAT_EQ(s.position, -199);
    s.position = 200;
    s.isRight = true;
    s = sweepStep(s, 0.001f);
    EXPECT_FALSE(s.isRight);
    // A full sweep from end to end: 70 units fast, 330 slow.
    Sweep run{-200, true, {2, 250}};
    int frames = 0;
    while (!(run.position >= 200) && frames < 1000) {
        run = sweepStep(run, 1.0f / 60);
        ++frames;
    }
    EXPECT_NEAR(frames, 60 * (330.0f / 250 + 70.0f / 500), 3);
}

TEST(ResultRules, TheBonusLabelIsThePlusSignASpaceAndTheMoneyForm) {
    EXPECT_EQ(bonusLabel(300, 5), "+ 1500");
    EXPECT_EQ(bonusLabel(3000, 5), "+ 15K");
    EXPECT_EQ(multiplied(300, 5), 1500);
    EXPECT_EQ(multiplied(INT_MAX, 5), INT_MAX);
}

TEST(ResultRules, ChestPrizeRangesAndTheHighPrize) {
    EXPECT_EQ(chestPrizeRange(10).low, 100);
    EXPECT_EQ(chestPrizeRange(10).high, 400);
    EXPECT_EQ(chestPrizeRange(1).low, 55);
    EXPECT_EQ(highPrize(10, 99), 9900);
    EXPECT_EQ(highPrize(10, 109), 10900);
    EXPECT_EQ(highPrize(INT_MAX, 109), INT_MAX);
}

TEST(ResultRules, ChestDrawsPayTheHighPrizeOnlyFromSixtyPercentAndOncePerPanel) {
    engine::Random random(3);
    std::set<int> plain;
    bool sawHigh = false;
    for (int i = 0; i < 400; ++i) {
        // Below 60 % the high prize is never paid, whatever the draw.
        ChestDraw low = drawChestPrize({50, false, 2}, 10, 12345, random);
        EXPECT_NE(low.prize, 12345);
        EXPECT_GE(low.prize, 100);
        EXPECT_LT(low.prize, 400) << "the top of the range is left out";
        plain.insert(low.prize);
        EXPECT_EQ(low.after.chance, 60);
        // Once won, never again in that panel.
        EXPECT_NE(drawChestPrize({100, true, 2}, 10, 12345, random).prize, 12345);
        ChestDraw likely = drawChestPrize({90, false, 2}, 10, 12345, random);
        if (likely.prize == 12345) {
            sawHigh = true;
            EXPECT_TRUE(likely.after.highWon);
        }
    }
    EXPECT_TRUE(sawHigh);
    EXPECT_GT(plain.size(), 150u) << "the plain prize is spread over its range";

    // The first chest ever pays the plain prize and makes the next one sure.
    ChestDraw first = drawChestPrize({20, false, 1}, 10, 999, random);
    EXPECT_GE(first.prize, 100);
    EXPECT_LT(first.prize, 400);
    EXPECT_EQ(first.after.firstOpen, 2);
    ChestDraw second = drawChestPrize(first.after, 10, 999, random);
    EXPECT_EQ(second.prize, 999);
}

TEST(ResultRules, ThePanelAlwaysOffersAWayOn) {
    using State = muster::ChestPanelButtons::State;
    struct Case {
        int keys, chests;
        State state;
    } cases[] = {{3, 9, State::Opening}, {0, 6, State::OutOfKeys}, {2, 6, State::Opening},
                 {0, 0, State::AllOpen}, {0, 1, State::OutOfKeys}, {1, 0, State::AllOpen}};
    for (const Case& c : cases)
        EXPECT_EQ(muster::ChestPanelButtons::of(c.keys, c.chests).state, c.state)
            << c.keys << " " << c.chests;
}

TEST(ResultRules, OnlyAnOddChestCountOfAtLeastThreeEndsWithNothingLeftOver) {
    struct Case {
        int chests;
        bool works;
    } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, false}, {5, true}, {8, false}, {9, true}};
    for (const Case& c : cases) EXPECT_EQ(muster::rewards::chestCountWorks(c.chests), c.works) << c.chests;
}
