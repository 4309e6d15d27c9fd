#pragma once
// The special condition in force: a record of the policy's special list, picked by the session
// count (special type 0) or the total play time in seconds (any other type), that swaps the
// interstitial and rewarded step lists and may change the interstitial interval while the
// measure lies in its range (start included, end not). When no record holds any more, the
// policy's common step lists come back.

#include <optional>

namespace muster {

struct ObjectAdsCf;

class SpecialConditions {
  public:
    // Re-selects the record for `measured` (none when the start-up controller is missing) and
    // re-parses the policy's step lists when the record is new or the condition ended. True when
    // it parsed step lists. `isForceNew` makes any record count as new.
    bool check(ObjectAdsCf& config, std::optional<int> measured, bool isForceNew);

    int specialTypeCurr = 0;
    int specialStartCurr = 0;
    int specialEndCurr = 0;
    int fullDeltalTimeCurr = 0;  // ms: the interstitial interval in force
    bool isApplySpec = false;
};

}  // namespace muster
