#pragma once
// The normalised names that every ad adapter puts into its revenue reports and into the event
// log: the ad format of an ad-kind code, and the ad network behind a mediation's source text.
// Both are table lookups; the tables sit beside them in AdRevenueNames.cpp.

#include <optional>
#include <string>
#include <string_view>

namespace muster {

// The format name of an adapter's ad-kind code ("banner", "interstitial", ...); a code the
// table does not hold gives "unknow_" followed by the code.
std::string adFormatName(int code);

// Which mediation's naming a source text is normalised for: the AdMob mediation's, the
// ironSource and MAX mediations' (one rule set), or the social network's.
enum class AdSourceRules { Admob, IronMax, Fb };

// The network of a source text: the first rule of the table whose substring the lower-cased text
// holds, else the lower-cased text itself; no text gives "adsource_null".
std::string adSourceName(std::optional<std::string_view> source, AdSourceRules rules);

}  // namespace muster
