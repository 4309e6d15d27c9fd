#pragma once
// The attribution service in the sandbox: it sends nothing anywhere and reports each
// cross-promotion impression and click as an `attribution` record, "cross_promotion_impression"
// or "cross_promotion_click", with the promoted app as `appid`, the `campaign` and the call's
// own parameters after them.

#include "platform/analytics/Attribution.h"

namespace host {

class AttributionStandIn final : public engine::Attribution {
  public:
    void crossPromotionImpression(std::string_view promotedAppId, std::string_view campaign,
                                  const engine::ServiceArgs& params) override;
    void crossPromotionClick(std::string_view promotedAppId, std::string_view campaign,
                             const engine::ServiceArgs& params) override;
};

}  // namespace host
