#include "services/analytics/AppsFlyerHelperScript.h"

#include "platform/analytics/ServiceReports.h"

namespace muster {

void AppsFlyerHelperScript::logEvent(const std::string& eventName, const Params& dicPrams) {
    engine::ServiceReports::attribution(eventName, dicPrams);
}

bool AppsFlyerHelperScript::checkSameSource(std::string_view) {
    return false;
}

}  // namespace muster
