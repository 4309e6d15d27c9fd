#pragma once
// The attribution component of the services scene: in-app events with text parameters go to the
// attribution service. Its conversion-data handling joins it later; the scene already sets
// whether conversion data is asked for.

#include <string>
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
};

}  // namespace muster
