#pragma once
// Whether a collapsible ad may show, as pure rules over the placement's rule and its counters.
// A collapsible native asked through the banner request keeps its collapse only while its rule
// lets the level in; a collapsible banner also passes a per-level count (at most `maxShow` + 1
// shows), a spacing of `delTime` seconds on the UTC clock and, with `apply_interval` 1, a number
// of collapsible requests between two shows. Both need bit value 4 of the policy's
// `fullFlagFor2vscl`.

#include <cstdint>
#include <vector>

#include "ads/core/contract/AdCfPlacement.h"
#include "ads/core/policy/ConditionRecords.h"

namespace muster::banner {

// The policy's switch for collapsible ads in `fullFlagFor2vscl`.
inline constexpr int kCollapsibleAllowedBit = 4;

// The collapse flag the banner request keeps: 0 when the rule refuses the level or switches the
// placement off, or the policy refuses collapsible ads. `lvShow` below 0 stands for
// `currentLevel`; without a rule the level is not checked.
int collapseFlagFor(int flagCollapse, const AdCfPlacement* rule, int lvShow, int currentLevel,
                    int fullFlagFor2vscl);

enum class CollapsibleVerdict {
    Show,
    FallBack,         // the normal banner instead
    HideAndFallBack,  // the collapsible banner is hidden too: the placement or policy refuses
};

// What the collapsible banner's rule says about a request at `level` (the count, spacing and
// interval rules). It moves the rule's level count to a new level and counts the request for the
// interval rule in `requestsSinceShow`.
CollapsibleVerdict collapsibleVerdict(AdCfPlacement* rule, int level, int64_t nowSeconds,
                                      int fullFlagFor2vscl,
                                      const std::vector<IntervalLevelShowfull>& intervals,
                                      int& requestsSinceShow);

// A collapsible banner was asked of the network: the counters of its rule move on.
void noteCollapsibleShown(AdCfPlacement& rule, int64_t nowSeconds, int& requestsSinceShow);

// The requests needed between two collapsible shows at `level`: the first record whose range
// holds it, else 1.
int requestsNeeded(const std::vector<IntervalLevelShowfull>& intervals, int level);

}  // namespace muster::banner
