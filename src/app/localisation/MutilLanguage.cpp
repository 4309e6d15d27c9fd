/*
 * Stores the chosen language and makes the registered text bindings apply their texts again.
 * Look-ups ignore the key and return the caller's default, cased by applyLetterCase(). Bindings
 * enter through add() and leave through remove(), and listTxt holds them as handles, which do not
 * keep them alive. setLang() writes the setting first and then walks the list.
 */
#include "app/localisation/MutilLanguage.h"

#include <algorithm>

#include "app/ShellKeys.h"
#include "app/localisation/TextMutil.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"
#include "platform/text/LetterCase.h"
#include "platform/ui/Text.h"

namespace muster {

// None, or a value outside the enum, returns the text unchanged.
std::string applyLetterCase(const std::string& text, StateCapText stateCap) {
    switch (stateCap) {
        case StateCapText::AllCap:
            return engine::upperCaseUtf8(text);
        case StateCapText::AllLow:
            return engine::lowerCaseUtf8(text);
        case StateCapText::FirstCap:
            return engine::upperFirstUtf8(text);
        case StateCapText::FirstCapOnly:
            return engine::capitaliseUtf8(text);
        case StateCapText::None:
            break;
    }
    return text;
}

MutilLanguage& MutilLanguage::Instance() {
    return perEngine<MutilLanguage>();
}

void MutilLanguage::initRes() {
    engine::Log::info("mysdk: mutil lang initRes 0");
    engine::ServiceReports::sdk("MutilLanguage", "initRes");
}

void MutilLanguage::reInitRes() {
    engine::Log::info("mysdk: mutil lang reInitRes 0");
}

std::string MutilLanguage::getStringWithKey(const std::string&, StateCapText stateCap, int,
                                            const std::string&, const std::string& defaulttxt) const {
    // The default "Play" with AllCap gives "PLAY", whatever the key.
    return applyLetterCase(defaulttxt, stateCap);
}

std::string MutilLanguage::getStringWithKeyNormal(const std::string&, const std::string& defaulttxt) const {
    return defaulttxt;
}

void MutilLanguage::setText(engine::Text* text, const std::string& defaulttxt) const {
    // Only an exact "0d0o" keeps the present text; an empty default clears it. A null text is
    // ignored.
    if (text && defaulttxt != kKeepText) text->text = defaulttxt;
}

void MutilLanguage::setTextWithKey(engine::Text* text, const std::string&,
                                   const std::string& defaulttxt) const {
    setText(text, defaulttxt);
}

void MutilLanguage::setLang(const std::string& lang) {
    // Stored before the walk, so code run by a binding already reads the new language.
    PlayerPrefsBase::Instance().set(shell_keys::kLanguage, lang);
    initRes();
    // A binding may go while the others re-apply: walk a snapshot.
    auto snapshot = listTxt;
    // A binding destroyed during the walk leaves an empty handle in the copy and is skipped;
    // changes to listTxt do not disturb the loop.
    for (auto& binding : snapshot)
        if (TextMutil* text = binding.get()) text->setText();
}

void MutilLanguage::add(TextMutil& text) {
    // Keeps each binding in the list once, so a language change applies its text once.
    if (std::none_of(listTxt.begin(), listTxt.end(), [&](const auto& h) { return h.get() == &text; }))
        listTxt.emplace_back(&text);
}

void MutilLanguage::remove(TextMutil& text) {
    auto found =
        std::find_if(listTxt.begin(), listTxt.end(), [&](const auto& h) { return h.get() == &text; });
    // An unknown binding ends the call here, before the sweep of empty handles.
    if (found == listTxt.end()) {
        engine::Log::info("mysdk: mutil lang remove: text not registered " + text.gameObject().name());
        return;
    }
    // Erased before the sweep, which may move elements and make the iterator invalid.
    listTxt.erase(found);
    // Bindings destroyed without a word leave empty handles behind.
    std::erase_if(listTxt, [](const auto& h) { return !h; });
}

}  // namespace muster
