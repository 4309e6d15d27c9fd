#pragma once
// Country-flag pictures by country code, from the app's resources ("Flags/{cc}", one SVG a
// country), and the list of codes the manager supports, which starts as {"us"}. Created on first
// use under a process-wide lock, so two threads asking at once get the same manager; lookups
// take no lock. A picture is handed out as its resource path, which a UI image shows.

#include <mutex>
#include <string>
#include <vector>

namespace muster {

class FlagManager {
  public:
    static FlagManager& Instance();

    std::vector<std::string> listFlagSuport;

    static constexpr const char* kFolder = "Flags/";

    // Exact comparison with the supported list: "US" is not "us".
    bool hasFlag(const std::string& contrycode) const;
    // A supported code, uniformly at random.
    std::string getRanDomFlagSuport() const;
    // The flag of `countryCode`, else that of `defaultcode`; empty when neither exists. A code that
    // is not a plain lower-case name (a path, "..") finds nothing.
    std::string getFlagTexture(const std::string& countryCode, const std::string& defaultcode) const;
    std::string getFlagSprite(const std::string& countryCode, const std::string& defaultcode) const;

  private:
    FlagManager();
    static std::mutex& obSynch();
    static std::string pathOf(const std::string& code);
};

}  // namespace muster
