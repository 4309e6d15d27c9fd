#include "ads/core/full/FullGates.h"

#include "ads/core/policy/ObjectAdsCf.h"

namespace muster {

namespace {
// A day rule's call count from which interstitials are off on its days.
constexpr int kCallsSwitchedOff = 1'000'000;
// A day rule's interval applies only above this; above the second bound it switches them off.
constexpr int kDayIntervalFloorMs = 1'000;
constexpr int kDayIntervalOffMs = 99'999'999;
// A splash or resume interstitial needs more than this since the last one.
constexpr int64_t kSplashGapMs = 5'000;
}  // namespace

std::optional<int> fullCallThreshold(const ObjectAdsCf& policy, int level, bool withDayRule) {
    if (withDayRule)
        if (const DayActiveCondition* day = policy.getDayImpact(); day && day->deltaCall >= 1) {
            if (day->deltaCall >= kCallsSwitchedOff) return std::nullopt;
            return day->deltaCall;
        }
    for (const IntervalLevelShowfull& entry : policy.fullListIntervalShow)
        if (entry.startlevel <= level && level <= entry.endLevel) return entry.deltal4Show;
    return policy.fullDefaultNumover;
}

bool LossRule::pass(int level, int countLose, int deltaLose) {
    if (countLose < 1 || deltaLose < 2) {
        fullMemLv4CountLose = level;
        fullStoreCountLose = 0;
        return true;
    }
    if (level != fullMemLv4CountLose) {
        fullMemLv4CountLose = level;
        fullStoreCountLose = 0;
    }
    const int r = countLose % deltaLose == 0 ? deltaLose : countLose % deltaLose;
    if (fullStoreCountLose + r < deltaLose) return false;
    fullStoreCountLose = deltaLose;
    return true;
}

FullTiming fullTiming(const ObjectAdsCf& policy, const FullTimingInputs& in) {
    if (in.isSplash) return in.now - in.tFullShow > kSplashGapMs ? FullTiming::Show : FullTiming::NotYet;
    if (in.sessions < policy.fullSessionStart || in.level < policy.fullLevelStart ||
        in.sinceFirstOpen < policy.fullTimeStart)
        return FullTiming::NotYet;
    if (in.leftToday <= 0) return FullTiming::NotToday;
    if (!in.isCheckDeltaTime) return FullTiming::Show;
    int64_t interval = in.interval;
    if (const DayActiveCondition* day = policy.getDayImpact(); day && day->deltaTime > kDayIntervalFloorMs) {
        interval = day->deltaTime;
        if (interval > kDayIntervalOffMs) return FullTiming::NotToday;
    }
    if (in.now - in.tFullShow >= interval) return FullTiming::Show;
    return in.now - in.tFullImgShow >= policy.fullImgDeltatime ? FullTiming::Image : FullTiming::LoadOnly;
}

}  // namespace muster
