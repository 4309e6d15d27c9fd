#pragma once
// The banner's load health, as the adapters report it, and one pass of the health loop that
// rebuilds a banner that never loaded in this process. A success older than a minute counts as
// unknown again; a failure standing for 20 s with no banner ever loaded asks for the rebuild.
// Times are device-local milliseconds.

#include <cstdint>

#include "ads/core/banner/BannerState.h"

namespace muster::banner {

// Seconds between two passes of the health loop (game time).
inline constexpr double kHealthPassSeconds = 20;
inline constexpr int64_t kLoadedStaleMs = 60'000;
inline constexpr int64_t kFailureStandsMs = 19'999;

inline constexpr int kHealthLoaded = 1;
inline constexpr int kHealthFailed = -1;
inline constexpr int kHealthUnknown = 0;

void noteLoadOk(BannerState& state, int64_t now);
void noteLoadFail(BannerState& state, int64_t now);

// One pass with the device's reachability: true when the banner wanted on screen is to be
// destroyed and asked for again.
bool healthPassRebuilds(BannerState& state, bool reachable, int64_t now);

}  // namespace muster::banner
