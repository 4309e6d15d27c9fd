#include "ads/admob/AdsAdmobMy.h"

#include "platform/analytics/ServiceReports.h"

namespace muster {

void AdsAdmobMy::checkFloorInitRemote() {
    engine::ServiceReports::sdk("AdsAdmobMy", "checkFloorInitRemote");
}

}  // namespace muster
