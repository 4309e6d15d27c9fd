#include "services/analytics/FIRhelper.h"

#include "foundation/PerEngine.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Strings.h"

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

}  // namespace muster
