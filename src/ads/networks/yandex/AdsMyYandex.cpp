#include "ads/networks/yandex/AdsMyYandex.h"

#include "platform/analytics/ServiceReports.h"

namespace muster {

void AdsMyYandex::initBanner() {
    engine::ServiceReports::sdk("AdsMyYandex", "initBanner");
}

void AdsMyYandex::initFull() {
    engine::ServiceReports::sdk("AdsMyYandex", "initFull");
}

void AdsMyYandex::initGift() {
    engine::ServiceReports::sdk("AdsMyYandex", "initGift");
}

}  // namespace muster
