/*
 * The functions keep no state: they take stored values and return new ones, so the caller must
 * write back what modeAfterWin, sweepStep and drawChestPrize hand out. The only outside effect is
 * that a chest draw advances the random source it is given.
 */
#include "game/rewards/ResultRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/SdkUtil.h"
#include "game/GameRandom.h"
#include "platform/time/Clocks.h"

namespace muster::rewards {

namespace {
constexpr int kWinPerLevel = 200;
constexpr int kWinBase = 100;
constexpr int kLossPerLevel = 100;
constexpr int kLossBase = 100;
constexpr int kRoadDeathReward = 100;
constexpr int kFirstMilestones[] = {1, 3, 5};
constexpr int kMilestoneFrom = 10;
constexpr int kMilestoneEvery = 5;
constexpr int kNormalWinsPerBackward = 3;
constexpr int kLosePerCoinLevel = 30;
constexpr int kLosePerLevel = 50;
constexpr float kLoseCountSeconds = 2;

constexpr float kZone5 = 35;
constexpr float kZone4 = 95;
constexpr float kZone3 = 155;
constexpr float kFastSpeed = 500;
constexpr float kSlowSpeed = 250;
}  // namespace

int clampToInt(int64_t value) {
    return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

ResultKind resultKind(bool isWin, bool deathOnRoad) {
    if (isWin) return ResultKind::Win;
    return deathOnRoad ? ResultKind::RoadDeath : ResultKind::BattleLoss;
}

int resultReward(ResultKind kind, float healthLeft, int level) {
    switch (kind) {
        case ResultKind::Win:
            return clampToInt(int64_t(kWinPerLevel) * level + kWinBase);
        case ResultKind::RoadDeath:
            return kRoadDeathReward;
        case ResultKind::BattleLoss:
            break;
    }
    // No number at all means no share of the army was beaten.
    float left = std::isnan(healthLeft) ? 1.0f : std::clamp(healthLeft, 0.0f, 1.0f);
    float beaten = 1.0f - left;
    // With a quarter of the health left at level 10, 0.75 * 1100 pays 825.
    double amount = double(beaten) * double(int64_t(kLossPerLevel) * level + kLossBase);
    // The clamp comes before the cast because converting a double outside the integer's range is
    // undefined.
    return clampToInt(int64_t(std::trunc(std::clamp(amount, double(INT_MIN), double(INT_MAX)))));
}

bool isMilestoneLevel(int level) {
    for (int m : kFirstMilestones)
        if (level == m) return true;
    // Together with the list above this matches 1, 3, 5, 10, 15, 20 and so on, but not 7.
    return level >= kMilestoneFrom && level % kMilestoneEvery == 0;
}

std::string milestoneEvent(int level) {
    return fmt::format("level_success_{:05}", level);
}

ModeAfterWin modeAfterWin(int currentModeGame, int countPlayNormal) {
    ModeAfterWin after;
    if (currentModeGame != 0) {
        // A win outside normal mode leaves the count of normal wins as it was.
        after.countPlayNormal = countPlayNormal;
        after.currentModeGame = 0;
        after.backwardLevelUp = true;
        return after;
    }
    // A stored count beyond the cycle (written by hand, or by an older build) starts a new one.
    int count = std::clamp(countPlayNormal, 0, kNormalWinsPerBackward - 1) + 1;
    // Stored counts 0 and 1 become 1 and 2 and stay in normal mode; 2 becomes 3, which resets the
    // count and switches to mode 1.
    if (count >= kNormalWinsPerBackward) {
        after.countPlayNormal = 0;
        after.currentModeGame = 1;
    } else {
        after.countPlayNormal = count;
        after.currentModeGame = 0;
    }
    return after;
}

int loseScreenCoins(int levelCoin, int normalLevel) {
    return clampToInt(int64_t(kLosePerCoinLevel) * levelCoin + int64_t(kLosePerLevel) * normalLevel);
}

int loseScreenShown(float elapsed, int totalCoins) {
    // Held between 0 and 1, so the label stops at the total: 500 coins show 250 after one second
    // and 500 from the second on.
    float share = std::min(1.0f, std::max(0.0f, elapsed) / kLoseCountSeconds);
    return int(share * float(totalCoins));
}

Zone zoneAt(float p, Zone current) {
    float a = std::fabs(p);
    // The inclusive bounds are tested from the centre outwards, so the order matters: 35 gives x5,
    // -36 and 95 give x4.
    if (a <= kZone5) return {5, kFastSpeed};
    if (a <= kZone4) return {4, kSlowSpeed};
    if (a <= kZone3) return {3, kSlowSpeed};
    if (a <= kBarEnd) return {2, kSlowSpeed};
    return current;
}

Sweep sweepStep(Sweep sweep, float deltaTime) {
    sweep.zone = zoneAt(sweep.position, sweep.zone);
    sweep.position += (sweep.isRight ? 1.0f : -1.0f) * sweep.zone.speed * deltaTime;
    // The position is not pulled back to the end. From 198 at speed 250, a 0.02 s frame reaches
    // 203 and flips the direction; the next call finds no zone there and keeps x2.
    if (sweep.position >= kBarEnd)
        sweep.isRight = false;
    else if (sweep.position <= -kBarEnd)
        sweep.isRight = true;
    return sweep;
}

int multiplied(int reward, int multiplier) {
    return clampToInt(int64_t(reward) * multiplier);
}

std::string bonusLabel(int reward, int multiplier) {
    return "+ " + SdkUtil::convertMoneyToString(multiplied(reward, multiplier));
}

int highPrize(int level, int r) {
    return clampToInt(int64_t(level) * r * 10);
}

PrizeRange chestPrizeRange(int level) {
    return {clampToInt((int64_t(10) * level + 100) / 2), clampToInt(int64_t(20) * level + 200)};
}

ChestDraw drawChestPrize(const ChestState& state, int level, int highestPrize, engine::Random& random) {
    ChestDraw draw;
    draw.after = state;
    PrizeRange range = chestPrizeRange(level);
    if (state.firstOpen == 1) {
        // The first chest ever pays the plain prize and makes the next one the high prize.
        draw.after.chance = kSureChance;
        draw.after.firstOpen = 2;
        draw.prize = rangeR(random, range.low, range.high);
    } else {
        int a = random.range(0, 100);
        // From a chance of 20 the first four draws pay the plain prize whatever the roll; the
        // fifth, at 60, is the first that can win the high one.
        if (a < state.chance && state.chance >= kChanceToWinHigh && !state.highWon) {
            draw.prize = highestPrize;
            draw.after.highWon = true;
        } else {
            draw.prize = rangeR(random, range.low, range.high);
        }
    }
    // Added after a high win too; highWon, not the chance, is what prevents a second one.
    draw.after.chance = clampToInt(int64_t(draw.after.chance) + kChanceStep);
    return draw;
}

}  // namespace muster::rewards
