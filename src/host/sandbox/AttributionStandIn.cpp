/*
 * Turns the app's attribution calls into ServiceReports records and plays the service's one
 * answer, the conversion result. The app calls initialise first, which stores the listener weakly,
 * then start, which waits on the attribution worker and posts the answer to the main thread.
 * Without a live listener start leaves its record and schedules nothing. The other operations just
 * build their arguments and report them.
 */
#include "host/sandbox/AttributionStandIn.h"

#include <utility>

#include "host/sandbox/SandboxThreads.h"
#include "platform/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/text/Numbers.h"

namespace host {

namespace {
constexpr const char* kService = "attribution";

// Puts the promoted app and the campaign ahead of the caller's parameters, so app "a", campaign
// "c" and a parameter level=3 give appid=a, campaign=c, level=3. Nothing is merged: a parameter
// also named campaign would stand as a second entry.
void report(std::string_view event, std::string_view appId, std::string_view campaign,
            const engine::ServiceArgs& params) {
    engine::ServiceArgs args{{"appid", std::string(appId)}, {"campaign", std::string(campaign)}};
    args.insert(args.end(), params.begin(), params.end());
    engine::ServiceReports::attribution(event, args);
}

// Spells the flag as "true" or "false", the form in which the records carry booleans.
std::string yesNo(bool value) {
    return value ? "true" : "false";
}
}  // namespace

AttributionStandIn::AttributionStandIn(Behaviour behaviour, SandboxThreads& threads)
    : behaviour_(std::move(behaviour)), threads_(threads) {}

void AttributionStandIn::setDebug(bool enabled) {
    engine::ServiceReports::sdk(kService, "setDebug", {{"enabled", yesNo(enabled)}});
}

void AttributionStandIn::setHost(std::string_view prefix, std::string_view hostName) {
    engine::ServiceReports::sdk(kService, "setHost",
                                {{"prefix", std::string(prefix)}, {"host", std::string(hostName)}});
}

void AttributionStandIn::initialise(std::string_view developerKey, std::string_view appId,
                                    std::weak_ptr<engine::AttributionConversionListener> listener) {
    // The key is the app's secret: whatever carries it later, no log line shows it.
    engine::Log::addSecret(developerKey);
    // Held weakly, so registering does not keep the listener alive; a second call replaces the
    // first listener.
    listener_ = std::move(listener);
    // The record says whether a key came, not what it was. The listener counts as present if it is
    // alive at this moment, so a null and an expired pointer both read "false".
    engine::ServiceReports::sdk(kService, "initialise",
                                {{"app_id", std::string(appId)},
                                 {"has_key", yesNo(!developerKey.empty())},
                                 {"listener", yesNo(!listener_.expired())}});
}

void AttributionStandIn::start() {
    engine::ServiceReports::sdk(kService, "start");
    // Each start with a live listener schedules an answer of its own, so two starts bring two
    // answers.
    if (listener_.expired()) return;
    // The service's thread answers later; the listener hears it on the main thread.
    threads_.worker(kThread).after(behaviour_.conversionMillis,
                                   [listener = listener_, conversion = behaviour_.conversion] {
                                       // Both lambdas carry copies of the weak listener and the
                                       // conversion instead of this, so an answer still pending
                                       // when the service object is destroyed touches none of its
                                       // members.
                                       engine::MainThreadDispatcher::post([listener, conversion] {
                                           // Checked again because the listener may have died
                                           // during the delay or while the post waited; the strong
                                           // pointer then holds it through the callback.
                                           auto live = listener.lock();
                                           if (!live) return;
                                           // Tests whether a conversion was configured, not its
                                           // content: an empty text still counts as success.
                                           if (conversion)
                                               live->onConversionDataSuccess(*conversion);
                                           else
                                               live->onConversionDataFail(kNoConversionError);
                                       });
                                   });
}

void AttributionStandIn::logEvent(std::string_view name, const engine::ServiceArgs& params) {
    engine::ServiceReports::attribution(name, params);
}

void AttributionStandIn::reportAdRevenue(std::string_view monetizationNetwork,
                                         engine::MediationNetwork mediation, std::string_view currency,
                                         double revenue, const engine::ServiceArgs& params) {
    engine::ServiceArgs args{{"monetization_network", std::string(monetizationNetwork)},
                             {"mediation_network", std::string(engine::mediationNetworkName(mediation))},
                             {"currency", std::string(currency)},
                             {"revenue", engine::toText(revenue)}};
    // The four fixed fields come first and the caller's parameters follow in their own order.
    args.insert(args.end(), params.begin(), params.end());
    engine::ServiceReports::sdk(kService, "reportAdRevenue", args);
}

void AttributionStandIn::crossPromotionImpression(std::string_view promotedAppId, std::string_view campaign,
                                                  const engine::ServiceArgs& params) {
    report("cross_promotion_impression", promotedAppId, campaign, params);
}

void AttributionStandIn::openStoreAttributed(std::string_view promotedAppId, std::string_view campaign,
                                             const engine::ServiceArgs& params) {
    // The store is not opened: the app opens the game's link itself, which the sandbox shows.
    report("cross_promotion_click", promotedAppId, campaign, params);
}

void AttributionStandIn::log(std::string_view tag, std::string_view text) {
    engine::ServiceReports::sdk(kService, "log", {{"tag", std::string(tag)}, {"text", std::string(text)}});
}

}  // namespace host
