#pragma once
// The show rule of one placement, as the placement-rule JSON gives it, with its counters.
// `flagShow` 0 or less switches the placement off; for interstitials n above 0 means on, with
// image type n - 1. `delTime` is in seconds, `timeShow` a UTC time in milliseconds.

#include <cstdint>
#include <string>

namespace muster {

struct AdCfPlacement {
    AdCfPlacement() = default;
    // A rule for another name that shares this one's values and counters. The ad type is not
    // taken: a copy starts at type 0.
    AdCfPlacement(const AdCfPlacement& other)
        : placement(other.placement),
          flagShow(other.flagShow),
          lvStart(other.lvStart),
          maxShow(other.maxShow),
          delTime(other.delTime),
          numOver(other.numOver),
          apply_interval(other.apply_interval),
          timeShow(other.timeShow),
          lv4countShow(other.lv4countShow),
          countshow(other.countshow) {}
    AdCfPlacement& operator=(const AdCfPlacement&) = default;

    std::string placement;
    int flagShow = 2;
    int lvStart = -1;
    int maxShow = 100;
    int delTime = 5;
    int numOver = 1;
    int apply_interval = 0;
    int64_t timeShow = 0;
    int lv4countShow = -1;
    int countshow = 0;
    int typeAd = 0;
};
using AdPlacementRule = AdCfPlacement;

}  // namespace muster
