/*
 * Two lookups over constant tables, with no state kept between calls. One lowers a stored code and
 * swaps it when the pair list knows it; the other raises a country code and searches the culture
 * names from the top. Neither reports a failure: an unknown code comes back in lower case from the
 * first and as "default" from the second.
 */
#include "services/purchases/CountryCodeUtil.h"

#include <array>
#include <utility>

#include "platform/core/Log.h"
#include "platform/text/Strings.h"

namespace muster::CountryCodeUtil {

namespace {
// Codes that are a language's rather than a country's, and the catalogue key they stand for.
constexpr std::pair<std::string_view, std::string_view> kCountryOf[] = {
    {"vi", "vn"}, {"sq", "al"}, {"ca", "ad"}, {"hy", "am"},
    {"ar", "ae"}, {"ps", "af"}, {"fa", "af"}, {"zh-hans", "cn"},
};

// Culture names in the order they are searched; repeats are part of it, and the first match
// wins, so a country listed under several languages gets the first.
constexpr std::array<std::string_view, 160> kCultures = {
    "af-ZA", "ar-AE", "ar-BH", "ar-DZ", "ar-EG", "ar-IQ", "ar-JO",  "ar-KW", "ar-LB",  "ar-LY", "ar-MA",
    "ar-OM", "ar-QA", "ar-SA", "ar-SY", "ar-TN", "ar-YE", "az-AZ",  "az-AZ", "be-BY",  "bg-BG", "bs-BA",
    "ca-ES", "cs-CZ", "cy-GB", "da-DK", "de-AT", "de-CH", "de-DE",  "de-LI", "de-LU",  "dv-MV", "el-GR",
    "en-AU", "en-BZ", "en-CA", "en-CB", "en-GB", "en-IE", "en-JM",  "en-NZ", "en-PH",  "en-TT", "en-US",
    "en-ZA", "en-ZW", "es-AR", "es-BO", "es-CL", "es-CO", "es-CR",  "es-DO", "es-EC",  "es-ES", "es-ES",
    "es-GT", "es-HN", "es-MX", "es-NI", "es-PA", "es-PE", "es-PR",  "es-PY", "es-SV",  "es-UY", "es-VE",
    "et-EE", "eu-ES", "fa-IR", "fi-FI", "fo-FO", "fr-BE", "fr-CA",  "fr-CH", "fr-FR",  "fr-LU", "fr-MC",
    "gl-ES", "gu-IN", "he-IL", "hi-IN", "hr-BA", "hr-HR", "hu-HU",  "hy-AM", "id-ID",  "is-IS", "it-CH",
    "it-IT", "ja-JP", "ka-GE", "kk-KZ", "kn-IN", "ko-KR", "kok-IN", "ky-KG", "lt-LT",  "lv-LV", "mi-NZ",
    "mk-MK", "mn-MN", "mr-IN", "ms-BN", "ms-MY", "mt-MT", "nb-NO",  "nl-BE", "nl-NL",  "nn-NO", "ns-ZA",
    "pa-IN", "pl-PL", "ps-AR", "pt-BR", "pt-PT", "qu-BO", "qu-EC",  "qu-PE", "ro-RO",  "ru-RU", "sa-IN",
    "se-FI", "se-FI", "se-FI", "se-NO", "se-NO", "se-NO", "se-SE",  "se-SE", "se-SE",  "sk-SK", "sl-SI",
    "sq-AL", "sr-BA", "sr-BA", "sr-SP", "sr-SP", "sv-FI", "sv-SE",  "sw-KE", "syr-SY", "ta-IN", "te-IN",
    "th-TH", "tl-PH", "tn-ZA", "tr-TR", "tt-RU", "uk-UA", "ur-PK",  "uz-UZ", "uz-UZ",  "vi-VN", "xh-ZA",
    "zh-CN", "zh-HK", "zh-MO", "zh-SG", "zh-TW", "zu-ZA",
};
}  // namespace

std::string convertToCountryCode(std::string_view code) {
    std::string key = engine::toLower(code);
    // The whole lowered code must equal the left side, and a mapped result is not looked up again:
    // "zh-Hans" becomes "zh-hans" and gives "cn", while "US" matches no pair and returns as "us".
    for (const auto& [from, to] : kCountryOf)
        if (key == from) return std::string(to);
    return key;
}

std::string getLanguageCodeFromCountryCode(std::string_view countryCode) {
    if (countryCode.empty()) return "default";
    // Upper case ties the search to the country half, because the language half of each culture is
    // in lower case: "BE" passes over "be-BY" and stops at "fr-BE", giving "fr".
    const std::string upper = engine::toUpper(countryCode);
    // The order of the table is part of the answer: "CH" meets "de-CH" before "fr-CH" and "it-CH",
    // so it gives "de". A three-letter "USA" is contained in no culture and falls through to
    // "default".
    for (std::string_view culture : kCultures) {
        if (culture.find(upper) == std::string_view::npos) continue;
        std::string language(culture.substr(0, culture.find('-')));
        engine::Log::info("mysdk: getLanguageCodeFromCountryCode countryCode=" + std::string(countryCode) +
                          ", re=" + language);
        return language;
    }
    return "default";
}

}  // namespace muster::CountryCodeUtil
