#pragma once
// The languages the language gate offers: those the app's two fonts can draw, each named in its
// own script, with the country whose flag stands for it.

#include <span>
#include <string_view>

namespace muster {

struct LanguageChoice {
    std::string_view code;  // as the device reports it ("en")
    std::string_view name;  // in its own script
    std::string_view flag;  // lower-case country code of its flag
};

std::span<const LanguageChoice> gateLanguages();
// The entry of the list whose code the device language begins with ("pt-br" finds "pt"); the
// first (English) when none does.
const LanguageChoice& languageFor(std::string_view deviceLanguage);

}  // namespace muster
