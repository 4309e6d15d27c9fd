#include "ads/core/GameAdsHelperBridge.h"

#include "foundation/PerEngine.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"

namespace muster {

namespace {
struct ConsentEvent {
    StaticEvent<int, std::string> event{"GameAdsHelperBridge.CBRequestGDPR"};
};
}  // namespace

StaticEvent<int, std::string>& GameAdsHelperBridge::CBRequestGDPR() {
    return perEngine<ConsentEvent>().event;
}

void GameAdsHelperBridge::onCMPNotShown() {
    engine::Log::info("mysdk: GameAdsHelperBridge onCMPNotShown");
    engine::ServiceReports::sdk("GameAdsHelperBridge", "onCMPNotShown");
    auto& event = CBRequestGDPR();
    if (event.hasSubscribers()) event.raise(0, "0");
}

}  // namespace muster
