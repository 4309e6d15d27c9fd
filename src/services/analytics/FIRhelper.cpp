#include "services/analytics/FIRhelper.h"

#include "app/promo/PromoGameOb.h"
#include "foundation/GameHelper.h"
#include "foundation/PerEngine.h"
#include "foundation/device/StoreLinks.h"
#include "platform/analytics/Attribution.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Strings.h"
#include "services/promotion/PromoSelection.h"

namespace muster {

namespace {
struct PendingEvent {
    std::string name;
    engine::AnalyticsParams params;
};
struct WaitList {
    std::vector<PendingEvent> events;
};
struct RevenueTier {
    int index = 0;
};
constexpr int kTierOne = 0;
constexpr int kTierOther = 2;
constexpr const char* kPromoCampaign = "cross_promo_campaign";
constexpr size_t kShortestLink = 10;
}  // namespace

void FIRhelper::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed
}

void FIRhelper::logEvent(std::string_view name) {
    logEvent(name, {});
}

void FIRhelper::logEvent(std::string_view name, const engine::AnalyticsParams& params) {
    engine::Analytics::send(name, params);
    FIRhelper* helper = Instance();
    if (helper && helper->analyticsReady_) return;  // the outside service takes it from the channel
    perEngine<WaitList>().events.push_back({std::string(name), params});
}

size_t FIRhelper::waitingEvents() {
    return perEngine<WaitList>().events.size();
}

void FIRhelper::checkGroupTier(std::string countrycode) {
    countrycode = engine::toUpper(countrycode);
    engine::ServiceReports::sdk("FIRhelper", "checkGroupTier", {{"countrycode", countrycode}});
    // The tier groups come with the remote configuration; an empty code counts as tier 1.
    int tier = countrycode.empty() ? kTierOne : kTierOther;
    perEngine<RevenueTier>().index = tier;
    engine::Log::info("mysdk: fir checkGroupTier " + countrycode + " idx=" + std::to_string(tier));
}

int FIRhelper::IdxTier() {
    return perEngine<RevenueTier>().index;
}

void FIRhelper::checkcounty() {
    engine::ServiceReports::sdk("FIRhelper", "checkcounty");
}

std::vector<std::shared_ptr<PromoGameOb>> FIRhelper::getListGamePromo(int num) {
    return PromoSelection::current().list(num);
}

std::shared_ptr<PromoGameOb> FIRhelper::getGamePromo() {
    return PromoSelection::current().currentGame();
}

std::shared_ptr<PromoGameOb> FIRhelper::nextGamePromo() {
    return PromoSelection::current().nextGame();
}

std::shared_ptr<PromoGameOb> FIRhelper::getGameHasIcon() {
    return PromoSelection::current().gameWithCachedIcon();
}

void FIRhelper::onClickPromoGame(const std::shared_ptr<PromoGameOb>& game) {
    if (!game) return;
    PromoSelection::current().clicked(game);
    logEvent("click_promo");
    if (auto* attribution = engine::Attribution::currentOrNull())
        attribution->openStoreAttributed(game->appid, kPromoCampaign,
                                         {{"af_promo_appid", StoreLinks::packageId()}});
    GameHelper* device = GameHelper::Instance();
    if (!device) return;
    if (game->link.size() > kShortestLink)
        device->gotoLink(game->link);
    else
        device->gotoStore(game->pkg);
}

}  // namespace muster
