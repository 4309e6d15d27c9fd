#pragma once
// The show rules of the placements by full placement name ("full_continue_win", "cl_default"),
// and the one JSON text that sets them: each member names one or more placements joined by ","
// and holds any of "flag", "lv", "num", "del_time", "over", "apply_interval" and "type_ad", each
// a number or a text holding an integer. Key order is the order of merging. Rules are made by a
// merge or on demand and never removed; their counters live as long as the process.
//
//   {"full_continue_win,full_continue_lose": {"flag": 1}, "cl_menu": {"lv": 5, "num": 2}}
//
// Pure functions over the map the orchestrator keeps. Main thread only.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ads/core/contract/AdCfPlacement.h"

namespace muster::policy {

using PlacementRules = std::map<std::string, AdCfPlacement, std::less<>>;

// Merges a rules text into `rules`, member by member: the first name of a member takes the
// member's keys on its rule (made with the defaults when new); each later name without a rule
// gets a copy of the first name's rule, and one with a rule keeps it as it is. Counters of rules
// that existed stay. A text that is no JSON object, a member value that is no object, or a value
// that is no 32-bit integer stops the merge there: the error's text, what came before staying
// merged.
std::optional<std::string> mergePlacementRules(PlacementRules& rules, std::string_view data);
// The rules text to merge: the stored one, or the built-in one when the stored one is empty;
// none when the chosen text has 3 characters or fewer.
std::optional<std::string_view> placementRulesText(std::string_view stored, std::string_view builtIn);
// The rule of `placement`; without one, a new default rule with `flagShow` = `defaultFlag` when
// that is 0 or more, else null.
AdCfPlacement* placementRule(PlacementRules& rules, std::string_view placement, int defaultFlag);
// Every rule's show count back to 0.
void resetPlacementCounts(PlacementRules& rules);

}  // namespace muster::policy
