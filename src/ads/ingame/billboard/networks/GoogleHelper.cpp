#include "ads/ingame/billboard/networks/GoogleHelper.h"

#include "platform/analytics/ServiceReports.h"

namespace muster {

void GoogleHelper::awake() {
    Registration::claim(*this);
}

void GoogleHelper::onDestroy() {
    Registration::release(*this);
}

void GoogleHelper::initListIds(const std::string& text) {
    engine::ServiceReports::sdk("GoogleHelper", "initListIds", {{"text", text}});
}

}  // namespace muster
