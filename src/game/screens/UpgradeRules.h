#pragma once
// The menu's stat upgrades as rules: each level of power, coin income or health costs 200 coins
// per current level, and the stat that was last bought with coins can be raised once for free
// after a rewarded ad when the coins fall short of its next cost.

#include <climits>
#include <cstdint>

namespace muster::upgrade {

inline constexpr int kCoinsPerLevel = 200;

enum Stat : int { None = 0, Power = 1, Coin = 2, Health = 3 };

// 200 × level, computed wide and clamped to the int range.
inline int cost(int level) {
    int64_t c = int64_t(kCoinsPerLevel) * level;
    return c > INT_MAX ? INT_MAX : c < INT_MIN ? INT_MIN : int(c);
}
// Whether `stat`'s button shows the free offer now.
inline bool freeOffer(int lastPaidStat, int stat, int64_t gold, int statCost) {
    return lastPaidStat == stat && gold < statCost;
}

}  // namespace muster::upgrade
