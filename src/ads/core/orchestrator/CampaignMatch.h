#pragma once
// Which held campaign policies apply to the attribution campaign. A held policy's key lists one
// or more selectors joined by ","; a selector is "prefix[_second[_source]]", lower case, where a
// second piece "any" widens the prefix to the first piece alone and "cany" matches every
// campaign. A selector matches when the campaign starts with its prefix and "_". A selector
// without a source applies its policy once; one with a source applies it when the attribution
// media source is that source, or else whenever the campaign's own third piece equals it (then
// the walk goes on with the key's next selector, which may apply the policy again).

#include <functional>
#include <string_view>

namespace muster {

// Whether the attribution media source is the given one.
using SameSource = std::function<bool(std::string_view source)>;

// How many times the policy held under `key` applies to `campaign` (lower case, longer than 3
// characters): 0 when no selector matches.
int campaignApplications(std::string_view key, std::string_view campaign, const SameSource& isSameSource);

}  // namespace muster
