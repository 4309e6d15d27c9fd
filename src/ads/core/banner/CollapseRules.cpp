/*
 * Weighs a collapsible request against the placement's rule, the level and the policy flag, with
 * the clock and request counter supplied by the caller. A Show verdict records nothing about the
 * show: noteCollapsibleShown must follow it, or spacing, count and interval keep running from the
 * show before.
 */
#include "ads/core/banner/CollapseRules.h"

namespace muster::banner {

namespace {
bool collapsibleAllowed(int fullFlagFor2vscl) {
    return (fullFlagFor2vscl & kCollapsibleAllowedBit) != 0;
}
}  // namespace

int collapseFlagFor(int flagCollapse, const AdCfPlacement* rule, int lvShow, int currentLevel,
                    int fullFlagFor2vscl) {
    if (flagCollapse <= 0) return flagCollapse;
    if (rule) {
        if (rule->flagShow <= 0) return 0;
        const int level = lvShow < 0 ? currentLevel : lvShow;
        if (level < rule->lvStart) return 0;
    }
    return collapsibleAllowed(fullFlagFor2vscl) ? flagCollapse : 0;
}

CollapsibleVerdict collapsibleVerdict(AdCfPlacement* rule, int level, int64_t nowSeconds,
                                      int fullFlagFor2vscl,
                                      const std::vector<IntervalLevelShowfull>& intervals,
                                      int& requestsSinceShow) {
    // A collapsible banner is off only at 0, unlike the collapsible native of a banner request.
    if (!rule || rule->flagShow == 0 || !collapsibleAllowed(fullFlagFor2vscl))
        return CollapsibleVerdict::HideAndFallBack;
    if (level < rule->lvStart) return CollapsibleVerdict::FallBack;
    if (level != rule->lv4countShow) {
        rule->lv4countShow = level;
        // A new level starts from zero and skips the limit for this request. With maxShow 2,
        // counts 0, 1 and 2 pass, and 3 falls back until the level changes.
        rule->countshow = 0;
    } else if (rule->countshow > rule->maxShow) {
        return CollapsibleVerdict::FallBack;
    }
    if (nowSeconds - rule->timeShow < rule->delTime) return CollapsibleVerdict::FallBack;
    if (rule->apply_interval == 1) {
        // Only requests that passed the level, count and spacing checks are counted: with 3
        // needed, two fall back and the third shows.
        ++requestsSinceShow;
        if (requestsSinceShow < requestsNeeded(intervals, level)) return CollapsibleVerdict::FallBack;
    }
    return CollapsibleVerdict::Show;
}

void noteCollapsibleShown(AdCfPlacement& rule, int64_t nowSeconds, int& requestsSinceShow) {
    requestsSinceShow = 0;
    rule.timeShow = nowSeconds;
    ++rule.countshow;
}

int requestsNeeded(const std::vector<IntervalLevelShowfull>& intervals, int level) {
    // The end level is exclusive: with ranges 1 to 5 and 5 to 9, level 5 takes the second.
    for (const IntervalLevelShowfull& record : intervals)
        if (record.startlevel <= level && level < record.endLevel) return record.deltal4Show;
    return 1;
}

}  // namespace muster::banner
