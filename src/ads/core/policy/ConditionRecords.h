#pragma once
// The records that the ad policy's condition texts become: an interstitial step list for a level
// range, a call-count interval for a level range, a rule for a range of active days (the count
// of calendar days with a launch) and one special condition. Times are milliseconds unless a
// name says seconds. The parsers that build them live in ConditionTexts.h.

#include <string>
#include <string_view>
#include <vector>

namespace muster {

// The interstitial rotation and fallback lists that apply from `startlevel` to `endLevel`, both
// inclusive.
struct StepLevelShowfull {
    int startlevel = 0;
    int endLevel = 0;
    std::vector<int> fullStepShowCircle;
    std::vector<int> fullStepShowRe;
};

// Every `deltal4Show`-th call shows from `startlevel` to `endLevel`, both inclusive; -1 marks a
// record that did not read.
struct IntervalLevelShowfull {
    int startlevel = 0;
    int endLevel = 0;
    int deltal4Show = -1;
};

// The pacing of one range of active days: at least `deltaTime` ms and `deltaCall` calls between
// two interstitials from `dayStart` to `dayEnd`, both inclusive.
struct DayActiveCondition {
    int dayStart = 0;
    int dayEnd = 0;
    int deltaTime = 0;
    int deltaCall = 0;

    // `dt` is in seconds; the product wraps at 32 bits rather than overflowing.
    void setDeltaTime(int dt);
    // Takes the four values of `other`; nothing when it is null.
    void fromOther(const DayActiveCondition* other);
    // "first,last,seconds,calls"; any other count of fields gives the all-zero rule, and a field
    // that is no integer reads 0.
    void fromStringData(std::string_view data);
    // The stored text, empty for a rule without days. A `deltaTime` under a second is set to 0
    // first: the rule itself changes.
    std::string toString();
};

// One special condition: from `startCon` up to (not including) `endCon` of the measure that the
// policy's `specialType` names, interstitials pace at `deltal4Show` ms and walk the step lists
// `stepFull` and `stepGift`.
struct SpecialConditionShow {
    int startCon = 0;
    int endCon = 0;
    int deltal4Show = 0;
    std::string stepFull;
    std::string stepGift;

    // One compact JSON object: start, end, delta, then full and gift when longer than 3
    // characters.
    std::string toJsonOb() const;
};

}  // namespace muster
