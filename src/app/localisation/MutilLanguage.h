#pragma once
// The localisation facade of the services layer. It carries no string table: every look-up gives
// the caller's default text in the letter case asked for, and the chosen language is only stored
// ("mem_set_lang") and pushed to the live text bindings (TextMutil), which re-apply their texts.
// The shared instance belongs to the running engine and is made on first use.

#include <map>
#include <string>
#include <vector>

#include "app/localisation/StateCapText.h"
#include "platform/core/Handle.h"

namespace engine {
class Text;
}

namespace muster {

class TextMutil;

// The record shapes of a string table; no table is read or written here.
struct ItemStringCountry {
    std::string key;
    std::string value;
};
struct ListStringCountry {
    std::vector<ItemStringCountry> list;
};

class MutilLanguage {
  public:
    // A default text equal to this leaves the text as it is.
    static constexpr const char* kKeepText = "0d0o";

    static MutilLanguage& Instance();

    std::vector<engine::Handle<TextMutil>> listTxt;
    // Languages whose texts would use the start-up controller's substitute font.
    std::vector<std::string> listCountryChangeFont{"vi", "th", "ja", "ko"};
    std::map<std::string, std::string> dicStringCurr;
    // Whether texts use the substitute font; nothing here turns it on.
    bool isChangeFont = false;
    std::string languageCode4mutil;
    std::string langDefault;
    bool isConvertCountryCode2Lang = false;

    // Loads the language resources (there are none to load) and reports it.
    void initRes();
    void reInitRes();

    // The default text in the letter case asked for; key and format arguments are not used.
    std::string getStringWithKey(const std::string& key, StateCapText stateCap, int stateFormat,
                                 const std::string& objectFormat, const std::string& defaulttxt) const;
    std::string getStringWithKeyNormal(const std::string& key, const std::string& defaulttxt) const;
    // Sets the text's content to the default text, unless that is the keep-as-is sentinel.
    void setText(engine::Text* text, const std::string& defaulttxt) const;
    void setTextWithKey(engine::Text* text, const std::string& key, const std::string& defaulttxt) const;
    // Stores the language, reloads, and re-applies every live binding.
    void setLang(const std::string& lang);

    // The bindings' registration (their first frame and their destruction). Removing one that
    // was never added only logs.
    void add(TextMutil& text);
    void remove(TextMutil& text);
};

// The letter-case rule on its own: what `getStringWithKey` does to its default text.
std::string applyLetterCase(const std::string& text, StateCapText stateCap);

}  // namespace muster
