#include "host/sandbox/AttributionStandIn.h"

namespace host {

namespace {
void report(std::string_view event, std::string_view appId, std::string_view campaign,
            const engine::ServiceArgs& params) {
    engine::ServiceArgs args{{"appid", std::string(appId)}, {"campaign", std::string(campaign)}};
    args.insert(args.end(), params.begin(), params.end());
    engine::ServiceReports::attribution(event, args);
}
}  // namespace

void AttributionStandIn::crossPromotionImpression(std::string_view promotedAppId, std::string_view campaign,
                                                  const engine::ServiceArgs& params) {
    report("cross_promotion_impression", promotedAppId, campaign, params);
}

void AttributionStandIn::crossPromotionClick(std::string_view promotedAppId, std::string_view campaign,
                                             const engine::ServiceArgs& params) {
    report("cross_promotion_click", promotedAppId, campaign, params);
}

}  // namespace host
