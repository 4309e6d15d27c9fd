#pragma once
// The lucky wheel's rules, apart from the wheel on screen: the angles of its slots, the coin
// amounts and weights, the unit prize, which slots can be won today, the weighted draw, where
// the wheel stops, the ticks of its turn and the daily reset of the spin counters. Angles are
// degrees; a slot's view stands turned clockwise by its index times the slot angle.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/rewards/WheelPiece.h"

namespace muster::wheel {

inline constexpr int kFirstCoinAmount = 212;
inline constexpr int kCoinAmountStep = 200;  // per coin slot and normal level
inline constexpr int kFirstCoinChance = 50;
inline constexpr int kCoinChanceStep = 10;
inline constexpr int kMaxCoinPieces = 5;
inline constexpr int kRolledUnitPiece = 2;  // the third unit slot (counted from 0)
inline constexpr int kRolledUnitChance = 30;
inline constexpr int kRolledUnitAdSpins = 2;
inline constexpr int kMinUnitLevel = 2;
inline constexpr float kFullTurns = 2160;  // six turns beyond the landing angle
inline constexpr float kTurnSeconds = 4.75f;
inline constexpr int kFreeSpinCooldownSeconds = 5 * 60;

struct Angles {
    float piece = 0;             // 360 / slots, in whole degrees
    float half = 0;              // half a slot
    float halfWithPaddings = 0;  // three quarters of half a slot: how far off centre it may stop
};
Angles anglesFor(int pieces);

int coinAmount(int coinIndex, int normalLevel);
int coinChance(int coinIndex);

// The rolled unit slot's levels: the best level of each kind on the saved board less 1 or 2
// (`meleeDrop`, `rangerDrop`), never below 2; 2 and 2 with no saved board.
struct UnitLevels {
    int melee = kMinUnitLevel;
    int ranger = kMinUnitLevel;
};
UnitLevels unitLevels(std::optional<int> bestMelee, std::optional<int> bestRanger, int meleeDrop,
                      int rangerDrop);

// Sets the coin slots' amounts and weights for `normalLevel` and rolls the third unit slot
// (`kindRoll` 0..99: 50 and up a ranger); other unit slots keep their values.
void refresh(std::vector<WheelPiece>& pieces, int normalLevel, UnitLevels levels, int kindRoll);

// The slots that can be won with today's counts, in wheel order.
std::vector<int> candidates(const std::vector<WheelPiece>& pieces, int spinCount, int adSpinCount);
// The sum of the candidates' weights (weights below 0 count as 0).
int64_t weightSum(const std::vector<WheelPiece>& pieces, const std::vector<int>& candidates);
// The candidate whose share of [0, sum) holds `roll`; -1 when none does.
int pick(const std::vector<WheelPiece>& pieces, const std::vector<int>& candidates, int64_t roll);

// The two bounds the landing angle is drawn between, for the slot at `index`.
struct Landing {
    float low = 0, high = 0;
};
Landing landingBounds(int index, const Angles& angles);
// The wheel's final turn for a landing angle.
inline float turnTarget(float landingAngle) {
    return -(landingAngle + kFullTurns);
}
// The slot under the pointer for a wheel turned by `wheelDegrees`.
int slotUnderPointer(float wheelDegrees, int pieces);

// One tick per slot of travel: fed the wheel's unwrapped angle on every update of the turn, it
// counts every change of floor(angle / pieceAngle), however many slots pass in one update.
class Ticker {
  public:
    Ticker(float startAngle, float pieceAngle);
    // How many ticks this update sounds.
    int update(float presentAngle);

  private:
    float piece_;
    int64_t slot_;
};

// Whether the daily counters reset: the local calendar day (year, month and day) changed.
bool newDay(int64_t storedLocalMillis, int64_t nowLocalMillis);

// "mm:ss" of a wait in seconds (negative waits read 00:00).
std::string minutesSeconds(int64_t seconds);

}  // namespace muster::wheel
