#pragma once
// The country's revenue tier and the one country where ads are switched off. The tier (0 for
// the first group of countries, 1 for the second, 2 for the rest) picks the revenue chunk of the
// revenue reporting unless remote configuration set one. Ads go off for good in the run when the
// device facade's country is "cn" at a check.

#include <string>
#include <string_view>

namespace muster {

// The tier of an upper-case country code: 0 when the first group's list holds it as a substring
// (an empty code always), 1 for the second group's, else 2.
int countryTierOf(std::string_view upperCode);

// Sets the tier of `countrycode` and, unless the chunk came from remote configuration, the revenue
// chunk of that tier.
void checkGroupTier(std::string_view countrycode);

// Clears the ads orchestrator's place when the device facade's country is "cn"; true then.
bool switchAdsOffForCountry();

}  // namespace muster
