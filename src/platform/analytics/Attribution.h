#pragma once
// The outside attribution service, as far as cross-promotion goes: an impression of another of
// the maker's games shown in a promo tile, and a click on one. Each names the promoted app, a
// campaign and text parameters. The host installs one as a service of the engine (the sandbox's
// stand-in prints them as records); without one, nothing is reported. Main thread only.

#include <string>
#include <string_view>

#include "platform/analytics/ServiceReports.h"

namespace engine {

class Attribution {
  public:
    virtual ~Attribution() = default;

    virtual void crossPromotionImpression(std::string_view promotedAppId, std::string_view campaign,
                                          const ServiceArgs& params) = 0;
    virtual void crossPromotionClick(std::string_view promotedAppId, std::string_view campaign,
                                     const ServiceArgs& params) = 0;

    // The running engine's attribution service, or null.
    static Attribution* currentOrNull();
};

}  // namespace engine
