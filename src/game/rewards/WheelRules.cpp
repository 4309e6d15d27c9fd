/*
 * After refresh has rewritten the slots, candidates filters them by spin counts, weightSum gives
 * the span for a roll and pick maps the roll to a slot. Both must get the same list, with a roll
 * from 0 up to but excluding the sum. The angle functions tie slots to the wheel's turn, and
 * Ticker counts the slot borders it passes.
 */
#include "game/rewards/WheelRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/DateTime.h"

namespace muster::wheel {

Angles anglesFor(int pieces) {
    Angles a;
    if (pieces <= 0) return a;
    // 8 slots give 45 degrees, a half of 22.5 and 16.875 with paddings.
    a.piece = float(360 / pieces);
    a.half = a.piece * 0.5f;
    a.halfWithPaddings = a.half - 0.25f * a.half;
    return a;
}

int coinAmount(int coinIndex, int normalLevel) {
    // coinIndex counts coin slots from 0, so the first one pays kFirstCoinAmount at every level.
    int64_t amount = int64_t(kCoinAmountStep) * coinIndex * normalLevel + kFirstCoinAmount;
    return int(std::clamp<int64_t>(amount, INT_MIN, INT_MAX));
}

int coinChance(int coinIndex) {
    return kFirstCoinChance - kCoinChanceStep * coinIndex;
}

UnitLevels unitLevels(std::optional<int> bestMelee, std::optional<int> bestRanger, int meleeDrop,
                      int rangerDrop) {
    UnitLevels levels;
    if (bestMelee) levels.melee = std::max(kMinUnitLevel, *bestMelee - meleeDrop);
    if (bestRanger) levels.ranger = std::max(kMinUnitLevel, *bestRanger - rangerDrop);
    return levels;
}

void refresh(std::vector<WheelPiece>& pieces, int normalLevel, UnitLevels levels, int kindRoll) {
    int coins = 0, units = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        WheelPiece& p = pieces[i];
        p.index = int(i);
        if (p.rewardType == RewardType::COIN) {
            p.amount = coinAmount(coins, normalLevel);
            p.chanceRate = coinChance(coins);
            p.requreAdCount = p.requreSpinCount = 0;
            ++coins;
            continue;
        }
        // Counted among unit slots alone, from 0; the other unit slots keep their table values
        // apart from index.
        if (units++ != kRolledUnitPiece) continue;
        bool ranger = kindRoll >= 50;
        p.chessType = ranger ? ChessType::RANGER : ChessType::MELEE;
        p.level = ranger ? levels.ranger : levels.melee;
        p.amount = 1;
        p.chanceRate = kRolledUnitChance;
        p.requreAdCount = kRolledUnitAdSpins;
        p.requreSpinCount = 0;
    }
}

std::vector<int> candidates(const std::vector<WheelPiece>& pieces, int spinCount, int adSpinCount) {
    std::vector<int> out;
    for (size_t i = 0; i < pieces.size(); ++i)
        if (spinCount >= pieces[i].requreSpinCount && adSpinCount >= pieces[i].requreAdCount)
            out.push_back(int(i));
    return out;
}

int64_t weightSum(const std::vector<WheelPiece>& pieces, const std::vector<int>& chosen) {
    int64_t sum = 0;
    for (int i : chosen) sum += std::max(0, pieces[size_t(i)].chanceRate);
    return sum;
}

int pick(const std::vector<WheelPiece>& pieces, const std::vector<int>& chosen, int64_t roll) {
    int64_t start = 0;
    for (int i : chosen) {
        int64_t weight = std::max(0, pieces[size_t(i)].chanceRate);
        // Weights 50, 0 and 30 give rolls 0 to 49 to the first slot and 50 to 79 to the third; a
        // roll of 80 ends at -1.
        if (start <= roll && roll < start + weight) return i;
        start += weight;
    }
    return -1;
}

Landing landingBounds(int index, const Angles& angles) {
    // Slot 2 of 8 gives -73.125 and -106.875. slotUnderPointer has the opposite sign: it finds
    // slot 2 at +90, not at -90.
    const float b = -angles.piece * float(index);
    const float p = angles.halfWithPaddings;
    return {std::fmod(b + p, 360.0f), std::fmod(b - p, 360.0f)};
}

int slotUnderPointer(float wheelDegrees, int pieces) {
    Angles a = anglesFor(pieces);
    if (a.piece <= 0) return -1;
    // Slot i stands turned clockwise by i slots; the wheel's counter-clockwise turn brings it up.
    float turn = std::fmod(wheelDegrees, 360.0f);
    if (turn < 0) turn += 360;
    // The added half centres each slot on its angle: at 350 degrees with 8 slots this gives 8,
    // which the modulo wraps to slot 0.
    int slot = int(std::floor((turn + a.half) / a.piece));
    return slot % pieces;
}

namespace {
int64_t slotOf(float angle, float piece) {
    // Floor, not truncation: with 45-degree slots -10 is slot -1, where truncation would give 0
    // and lose the tick at zero.
    return piece > 0 ? int64_t(std::floor(double(angle) / double(piece))) : 0;
}
}  // namespace

Ticker::Ticker(float startAngle, float pieceAngle)
    : piece_(pieceAngle), slot_(slotOf(startAngle, pieceAngle)) {}

int Ticker::update(float present) {
    int64_t slot = slotOf(present, piece_);
    // Counts borders in either direction: a frame from 40 to 140 degrees with 45-degree slots goes
    // from slot 0 to 3, three ticks.
    int64_t ticks = slot > slot_ ? slot - slot_ : slot_ - slot;
    slot_ = slot;
    return int(std::min<int64_t>(ticks, INT32_MAX));
}

bool newDay(int64_t storedLocalMillis, int64_t nowLocalMillis) {
    DateTime a = DateTime::fromUnixMillis(storedLocalMillis, DateTimeKind::Local);
    DateTime b = DateTime::fromUnixMillis(nowLocalMillis, DateTimeKind::Local);
    return a.year() != b.year() || a.month() != b.month() || a.day() != b.day();
}

std::string minutesSeconds(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    // Minutes do not roll over into hours: 3725 seconds read 62:05.
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace muster::wheel
