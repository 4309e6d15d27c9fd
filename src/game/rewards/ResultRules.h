#pragma once
// The arithmetic of what a level's result pays and what it changes: the result reward, the
// attribution milestones, the mode cycle (every third normal win is followed by a backward
// level), the simpler loss screen's coins, the multiplier bar's zones and sweep, and the key
// chest's prizes. Pure functions: the screens that show them hold the state. Sums are computed
// wide and clamped to the int range, so a far level or a stored counter out of range never
// wraps into a negative payment.

#include <cstdint>
#include <string>

namespace engine {
class Random;
}

namespace muster::rewards {

// Clamps a wide sum into the int range.
int clampToInt(int64_t value);

// ---- the result ----
enum class ResultKind { Win, BattleLoss, RoadDeath };
// The coins a result pays at normal level `level` (the level before the result). A battle or
// defence loss pays for the share of enemy health beaten; the share is clamped to 0..1 first
// (overkill can leave the board's sum below 0, and an empty army gives no number at all).
int resultReward(ResultKind kind, float healthLeft, int level);
ResultKind resultKind(bool isWin, bool deathOnRoad);
// Whether a win at this level sends the numbered attribution milestone.
bool isMilestoneLevel(int level);
// "level_success_00010" for level 10.
std::string milestoneEvent(int level);

// What a win does to the mode: a backward win returns to normal play; the third normal win in a
// row of normal wins (losses in between do not count) makes the next level a backward one.
struct ModeAfterWin {
    int countPlayNormal = 0;
    int currentModeGame = 0;  // 0 normal, 1 backward
    bool backwardLevelUp = false;
};
ModeAfterWin modeAfterWin(int currentModeGame, int countPlayNormal);

// The simpler loss screen: 30 per coin-upgrade level and 50 per normal level, paid at once.
int loseScreenCoins(int levelCoin, int normalLevel);
// What its label shows `elapsed` seconds into its two-second count.
int loseScreenShown(float elapsed, int totalCoins);

// ---- the multiplier bar ----
// The arrow's travel in the bar's local units: 0 is the centre, the ends lie at ±200.
constexpr float kBarEnd = 200;
struct Zone {
    int multiplier;
    float speed;  // units per second while the arrow is in it
};
// The zone under position p: x5 over the middle, x4, x3 and x2 towards both ends; beyond the
// ends the previous zone holds (`current`).
Zone zoneAt(float p, Zone current);

struct Sweep {
    float position = 0;
    bool isRight = false;
    Zone zone{5, 150};
};
// One frame of the arrow: the zone of the position before the move sets the multiplier and the
// speed, then it moves, turning at either end (it may pass an end by one frame's move).
Sweep sweepStep(Sweep sweep, float deltaTime);
// The multiplied amount, and its label ("+ 1500", "+ 15K").
int multiplied(int reward, int multiplier);
std::string bonusLabel(int reward, int multiplier);

// ---- the key chest ----
constexpr int kChestKeys = 3;
constexpr int kKeysPerAd = 2;
constexpr int kFirstHighPrize = 999;
constexpr int kStartChance = 20;
constexpr int kSureChance = 101;
constexpr int kChanceToWinHigh = 60;
constexpr int kChanceStep = 10;
// The high prize for a draw r of 99 to 109 inclusive: level × r × 10.
int highPrize(int level, int r);
// The plain prize's range: from (10 L + 100) / 2 up to but excluding 20 L + 200.
struct PrizeRange {
    int low = 0, high = 0;
};
PrizeRange chestPrizeRange(int level);
// Keys come as 3 and then 2 per ad, so only an odd number of chests, at least 3, ends with
// every chest open and no key left over.
constexpr bool chestCountWorks(int chests) {
    return chests >= kChestKeys && chests % 2 == 1;
}

// One tap's prize and what it changes: the panel's chance, whether the high prize is won, and
// the persistent first-chest mark ("focrw": 1 before the first chest ever, then 2).
struct ChestState {
    int chance = kStartChance;
    bool highWon = false;
    int firstOpen = 0;
};
struct ChestDraw {
    int prize = 0;
    ChestState after;
};
ChestDraw drawChestPrize(const ChestState& state, int level, int highestPrize, engine::Random& random);

}  // namespace muster::rewards
