#include "ads/admob/AdsAdmobMyLow.h"

#include "platform/analytics/ServiceReports.h"

namespace muster {

void AdsAdmobMyLow::initIdLow(const std::string& entries) {
    engine::ServiceReports::sdk("AdsAdmobMyLow", "initIdLow", {{"entries", entries}});
}

}  // namespace muster
