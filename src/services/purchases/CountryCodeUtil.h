#pragma once
// Country codes for purchases: the catalogue's country key for a stored code, and a language
// for a country (the first culture of a fixed list that names it).

#include <string>
#include <string_view>

namespace muster::CountryCodeUtil {

// Lower case, with a few language-like codes mapped to their country ("vi" to "vn", ...).
std::string convertToCountryCode(std::string_view code);
// The language of the first culture name ("en-US") that contains the code in upper case, or
// "default" when none does or the code is empty.
std::string getLanguageCodeFromCountryCode(std::string_view countryCode);

}  // namespace muster::CountryCodeUtil
