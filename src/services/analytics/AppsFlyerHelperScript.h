#pragma once
// The attribution component of the services scene: in-app events with text parameters go to the
// attribution service. Its conversion-data handling joins it later; the scene already sets
// whether conversion data is asked for.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace muster {

class AppsFlyerHelperScript : public engine::Component {
  public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    bool getConversionData = false;

    // Sends an in-app event with its parameters (none: an empty set). Nothing reaches the
    // caller, whatever the service answers.
    static void logEvent(const std::string& eventName, const Params& dicPrams = {});
    // Whether the attribution's media source is the one the short code names ("ir", "fb", ...):
    // the code must be in the short-code map and the media source end with its full name
    // (case-sensitive). An unknown or empty code gives false; no map is loaded yet, so every
    // code is unknown for now.
    static bool checkSameSource(std::string_view sortSource);
};

}  // namespace muster
