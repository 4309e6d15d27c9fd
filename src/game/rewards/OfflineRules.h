#pragma once
// How many coins a time away is worth: whole hours (truncated, and none when the clock went
// back), at most 48 of them, times the normal level times 180. Computed wide and clamped to the
// int range.

#include <cstdint>

namespace muster::offline {

inline constexpr int kMaxHours = 48;
inline constexpr int kCoinsPerHourAndLevel = 180;

// Whole hours in `awayMillis`, truncated toward zero (negative when the clock went back).
int64_t wholeHours(int64_t awayMillis);
// The coins offered for `hours` away at `normalLevel`; 0 below one hour.
int reward(int64_t hours, int normalLevel);

}  // namespace muster::offline
