#pragma once
// The retired attribution reporter: callers still name their events through it, and it sends
// nothing.

#include <string>
#include <utility>
#include <vector>

namespace muster {

enum class AdjustEventName {
    AdsFull = 0,
    AdsGift = 1,
    AdsTotal = 2,
    Inapp = 3,
    LevelFail = 4,
    LevelPass = 5,
    ResGet = 6,
    ResSpend = 7,
    Retention = 8,
    LevelPlay = 9
};

class AdjustHelper {
  public:
    AdjustHelper() = delete;
    // Parameters in the order the caller gave them.
    using Params = std::vector<std::pair<std::string, std::string>>;
    static void LogEvent(AdjustEventName, const Params* = nullptr) {}
};

}  // namespace muster
