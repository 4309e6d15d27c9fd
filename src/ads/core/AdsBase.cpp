#include "ads/core/AdsBase.h"

#include <fmt/format.h>

#include "platform/analytics/ServiceReports.h"

namespace muster {

bool AdsBase::showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack /*cb*/) {
    engine::ServiceReports::sdk("AdsBase", "showFull",
                                {{"placement", placement},
                                 {"timeDelay", fmt::format("{}", timeDelay)},
                                 {"isShow2", isShow2 ? "true" : "false"}});
    return false;
}

}  // namespace muster
