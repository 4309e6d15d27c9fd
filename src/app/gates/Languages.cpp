/*
 * Keeps the fixed table of languages and matches a language tag against it in table order.
 */
#include "app/gates/Languages.h"

#include <array>

namespace muster {

namespace {
// The first entry is also the fallback, so its place matters. The array is static, so spans and
// references into it stay valid.
constexpr std::array kLanguages = {
    LanguageChoice{"en", "English", "gb"},          LanguageChoice{"fr", "Français", "fr"},
    LanguageChoice{"de", "Deutsch", "de"},          LanguageChoice{"es", "Español", "es"},
    LanguageChoice{"pt", "Português", "br"},        LanguageChoice{"it", "Italiano", "it"},
    LanguageChoice{"ru", "Русский", "ru"},          LanguageChoice{"tr", "Türkçe", "tr"},
    LanguageChoice{"id", "Bahasa Indonesia", "id"}, LanguageChoice{"ja", "日本語", "jp"},
    LanguageChoice{"ko", "한국어", "kr"},           LanguageChoice{"zh", "中文", "sg"},
};
}  // namespace

std::span<const LanguageChoice> gateLanguages() {
    return kLanguages;
}

const LanguageChoice& languageFor(std::string_view deviceLanguage) {
    // The code must end the tag or be followed by '-' or '_': "es_mx" finds "es", but "est" falls
    // through to "en". The comparison is case-sensitive.
    for (const LanguageChoice& choice : kLanguages)
        if (deviceLanguage.substr(0, choice.code.size()) == choice.code &&
            (deviceLanguage.size() == choice.code.size() || deviceLanguage[choice.code.size()] == '-' ||
             deviceLanguage[choice.code.size()] == '_'))
            return choice;
    return kLanguages.front();
}

}  // namespace muster
