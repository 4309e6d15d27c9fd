#pragma once
// The localisation facade. This holds its initialisation, which the device facade asks for at
// its creation; the language tables and texts join it with the app shell.

#include <string>

namespace muster {

class MutilLanguage {
  public:
    MutilLanguage() = delete;
    // Loads the language resources for the device's language; nothing is loaded yet.
    static void initRes();
    // Switches the app's language: remembered as "mem_set_lang", then the resources reload.
    static void setLang(const std::string& lang);
};

}  // namespace muster
