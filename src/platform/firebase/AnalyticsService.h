#pragma once
// The outside analytics service: named events with ordered parameters (texts or doubles), user
// properties, and the service's standard names, which its reports treat specially. This is not
// the engine's own analytics channel (analytics/Analytics.h), which every event also reaches: the
// two are told apart on purpose, as each gets different events. Installed by the host as a
// service of the engine; without one, nothing is sent. Main thread only.

#include <string>
#include <string_view>

#include "platform/analytics/Analytics.h"

namespace engine {

class AnalyticsService {
  public:
    // The service's standard event and parameter names.
    static constexpr const char* kEventLogin = "login";
    static constexpr const char* kEventAdImpression = "ad_impression";
    static constexpr const char* kParamAdPlatform = "ad_platform";
    static constexpr const char* kParamAdSource = "ad_source";
    static constexpr const char* kParamAdUnitName = "ad_unit_name";
    static constexpr const char* kParamAdFormat = "ad_format";
    static constexpr const char* kParamValue = "value";
    static constexpr const char* kParamCurrency = "currency";

    virtual ~AnalyticsService() = default;
    virtual void logEvent(std::string_view name, const AnalyticsParams& params = {}) = 0;
    virtual void setUserProperty(std::string_view name, std::string_view value) = 0;

    // The running engine's analytics service, or null.
    static AnalyticsService* currentOrNull();
};

}  // namespace engine
