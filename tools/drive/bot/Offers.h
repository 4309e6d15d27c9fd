#pragma once
// How keen the bot is on the optional offers, as chances from 0 to 1 drawn from its seed: an
// upgrade on the menu, the lucky wheel's free spin, the result's multiplier, more keys at the
// chest, twice the offline coins. Each policy draws once per showing of its screen.

#include "platform/time/Clocks.h"

namespace muster::bot::offers {

inline constexpr float kMultiplier = 0.35f;
inline constexpr float kMoreKeys = 0.5f;
inline constexpr float kOfflineDouble = 0.5f;
inline constexpr float kOpenSpin = 0.35f;
// Upgrades tried per menu visit: from none to this many.
inline constexpr int kMostUpgrades = 4;

// After asking for an offer's ad the bot lets the ad come up before it answers anything else on
// the screen (seconds).
inline constexpr double kAdComing = 2.0;

// A screen that was not seen for this long shows anew when it comes back (seconds).
inline constexpr double kAgain = 1.0;

// Whether the bot takes an offer it is this keen on.
inline bool takes(engine::Random& chance, float keenness) {
    return chance.value01() < keenness;
}

}  // namespace muster::bot::offers
