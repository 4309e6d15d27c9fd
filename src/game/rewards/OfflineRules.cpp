/*
 * Turns a time span into whole hours, and those into coins.
 */
#include "game/rewards/OfflineRules.h"

#include <algorithm>
#include <climits>

namespace muster::offline {

namespace {
constexpr int64_t kMillisPerHour = 3'600'000;
}

int64_t wholeHours(int64_t awayMillis) {
    return awayMillis / kMillisPerHour;
}

int reward(int64_t hours, int normalLevel) {
    if (hours < 1) return 0;
    // 50 hours at level 10 count as 48: 48 * 10 * 180 = 86,400 coins.
    int64_t amount = std::min<int64_t>(hours, kMaxHours) * int64_t(normalLevel) * kCoinsPerHourAndLevel;
    return int(std::clamp<int64_t>(amount, INT_MIN, INT_MAX));
}

}  // namespace muster::offline
