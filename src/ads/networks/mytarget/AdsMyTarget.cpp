#include "ads/networks/mytarget/AdsMyTarget.h"

#include "platform/analytics/ServiceReports.h"

namespace muster {

void AdsMyTarget::initBanner() {
    engine::ServiceReports::sdk("AdsMyTarget", "initBanner");
}

void AdsMyTarget::initFull() {
    engine::ServiceReports::sdk("AdsMyTarget", "initFull");
}

void AdsMyTarget::initGift() {
    engine::ServiceReports::sdk("AdsMyTarget", "initGift");
}

}  // namespace muster
