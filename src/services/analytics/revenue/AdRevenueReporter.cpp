/*
 * Carries a paid impression through two stages. The report functions scale the value, send the
 * attribution record at once and queue a `RevenueStep` on the `FIRhelper` instance. `runStep`
 * later sends the impression event, updates the stored accumulators through the pure functions of
 * RevenueMath, and passes the result to `logEventAdsPaid` for the chunk, lifetime and milestone
 * events. The two stages share only the step's copied fields, the settings store and the tuning in
 * `RevenueStatics`, so a step reads whatever accumulators and thresholds are in force when it
 * runs.
 */
#include "services/analytics/revenue/AdRevenueReporter.h"

#include <fmt/format.h>
#include <array>
#include <exception>

#include "foundation/PlayerPrefsBase.h"
#include "platform/analytics/Attribution.h"
#include "platform/core/Log.h"
#include "platform/firebase/AnalyticsService.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "services/ServiceKeys.h"
#include "services/analytics/AppsFlyerHelperScript.h"
#include "services/analytics/FIRhelper.h"
#include "services/analytics/revenue/RevenueStatics.h"

namespace muster {

namespace {

using engine::AnalyticsService;
using engine::toText;
namespace keys = service_keys;

constexpr const char* kUsd = "USD";
constexpr const char* kChunkEvent = "Daily_Ads_Revenue";
// Runs parallel to `RevenueStatics::AdTopThreshold`: the same index names the event and its
// threshold, so both arrays must keep the same length and order.
constexpr std::array<const char*, 5> kMilestoneEvents{
    "AdLTV_OnDay_Top50Peercent", "AdLTV_OnDay_Top40Peercent", "AdLTV_OnDay_Top30Peercent",
    "AdLTV_OnDay_Top20Peercent", "AdLTV_OnDay_Top10Peercent"};

const char* platformName(RevenueNetwork network) {
    switch (network) {
        case RevenueNetwork::Admob:
            return "admob";
        case RevenueNetwork::Iron:
            return "ironSource";
        case RevenueNetwork::Max:
            return "AppLovin";
    }
    return "admob";
}

// Revenue events go to the analytics service alone: not through the wait list, not to the
// engine's channel.
void sendToService(std::string_view name, const engine::AnalyticsParams& params = {}) {
    if (AnalyticsService* service = AnalyticsService::currentOrNull()) service->logEvent(name, params);
}

engine::AnalyticsParams valueInUsd(double value) {
    return {{AnalyticsService::kParamValue, value}, {AnalyticsService::kParamCurrency, std::string(kUsd)}};
}

// The longer delay gives an analytics service that has not started time to do so; `runStep` checks
// again and drops the step if it is still not ready. Without a helper there is nothing to run the
// step, and it is dropped here.
void queueStep(RevenueStep step) {
    FIRhelper* helper = FIRhelper::Instance();
    if (!helper) return;
    const double delay = helper->isAnalyticsReady() ? AdRevenueReporter::kStepDelayReady
                                                    : AdRevenueReporter::kStepDelayNotReady;
    helper->startRevenueStep(std::move(step), delay);
}

// `adformat` is passed beside `paid` because the MAX report sends a lower-cased form of it, and
// `revenue` because the record must carry the reported share, not `paid.revenue`.
void recordDollars(const DollarPaid& paid, engine::MediationNetwork mediation, std::string_view adformat,
                   double revenue) {
    engine::Attribution* attribution = engine::Attribution::currentOrNull();
    if (!attribution) return;
    const engine::ServiceArgs params{{"placement", paid.placement},
                                     {"ad_type", std::string(adformat)},
                                     {"ad_unit", paid.adunitId},
                                     {"country", paid.countrycode}};
    attribution->reportAdRevenue(paid.adSource, mediation, kUsd, revenue, params);
    // The AdMob share of the mediation's traffic can be reported as AdMob's as well.
    if (RevenueStatics::isLogAdmobRevenueAppsFlyerinMe == 1 &&
        (engine::contains(paid.adSource, "google") || engine::contains(paid.adSource, "admob")))
        attribution->reportAdRevenue(paid.adSource, engine::MediationNetwork::GoogleAdMob, kUsd, revenue,
                                     params);
}

// With a share of 80 percent, 0.02 dollars are reported as 0.016.
double reportedShare(double revenue) {
    return double(RevenueStatics::perPostAdVa) * revenue / 100;
}

}  // namespace

void AdRevenueReporter::reportAdmob(const AdmobPaid& paid) {
    engine::Log::info(fmt::format(
        "mysdk: fir logEventAdsPaidAdmob placement={} adformat={} adsource={} adunitId={} perpost={} "
        "vaMicros={} originMicros={}, currencyCode={}",
        paid.placement, paid.adformat, paid.adSource, paid.adunitId, RevenueStatics::perPostAdVa,
        paid.vaMicros, paid.originMicros, paid.currencyCode));
    // The share is taken on the integer value and the divisor applied afterwards: 5,000,000 at 80
    // percent gives 4,000,000, and over the default divisor 0.004. The step carries both forms,
    // since the AdMob accumulator adds up the integer one.
    const int64_t scaled = scaleAdmobValue(paid.vaMicros, RevenueStatics::perPostAdVa);
    const double value = double(scaled) / double(RevenueStatics::AdmobRevenewDivide);
    if (RevenueStatics::isLogAdmobRevenueAppsFlyer == 1) {
        // An exception from attribution ends in the log, so the delayed step below is queued all
        // the same.
        try {
            if (engine::Attribution* attribution = engine::Attribution::currentOrNull())
                attribution->reportAdRevenue(
                    paid.adSource, engine::MediationNetwork::GoogleAdMob, paid.currencyCode, value,
                    {{"placement", paid.placement}, {"ad_type", paid.adformat}, {"ad_unit", paid.adunitId}});
        } catch (const std::exception& e) {
            engine::Log::info(std::string("mysdk: fir logEventAdsPaidAdmob post to AF Exception=") +
                              e.what());
        }
    } else {
        engine::Log::info("mysdk: fir logEventAdsPaidAdmob not post to AF");
    }
    queueStep({RevenueNetwork::Admob, paid.adformat, paid.adSource, paid.adunitId, value, scaled});
}

void AdRevenueReporter::reportIron(const DollarPaid& paid) {
    const double revenue = reportedShare(paid.revenue);
    engine::Log::info(
        fmt::format("mysdk: fir logEventAdsPaidIron placement={} adformat={} adsource={} adunitId={} "
                    "postValue={} adva={}, "
                    "countrycode={}",
                    paid.placement, paid.adformat, paid.adSource, paid.adunitId, toText(revenue),
                    toText(paid.revenue), paid.countrycode));
    recordDollars(paid, engine::MediationNetwork::IronSource, paid.adformat, revenue);
    queueStep({RevenueNetwork::Iron, paid.adformat, paid.adSource, paid.adunitId, revenue, 0});
}

void AdRevenueReporter::reportMax(const DollarPaid& paid) {
    const std::string adformat = engine::toLower(paid.adformat);
    const double revenue = reportedShare(paid.revenue);
    engine::Log::info(fmt::format(
        "mysdk: fir logEventAdsPaidMax placement={} adformat={} adsource={} adunitId={} postValue={} adva={} "
        "adUnitIdentifier={} countrycode={}",
        paid.placement, adformat, paid.adSource, paid.adunitId, toText(revenue), toText(paid.revenue),
        paid.adUnitIdentifier, paid.countrycode));
    // MAX impressions also send an event named after the network. Firebase event names cannot hold
    // spaces, so "Unity Ads" goes out as "Unity_Ads".
    sendToService(engine::replaceAll(paid.adSource, " ", "_"));
    recordDollars(paid, engine::MediationNetwork::ApplovinMax, adformat, revenue);
    queueStep({RevenueNetwork::Max, adformat, paid.adSource, paid.adunitId, revenue, 0});
}

void AdRevenueReporter::runStep(const RevenueStep& step) {
    FIRhelper* helper = FIRhelper::Instance();
    // This check comes before any accumulator is touched, so a dropped step counts neither toward
    // the chunk nor toward the lifetime revenue, although its attribution record has already gone
    // out.
    if (!helper || !helper->isAnalyticsReady()) return;
    engine::AnalyticsParams params{
        {AnalyticsService::kParamAdPlatform, std::string(platformName(step.network))},
        {AnalyticsService::kParamAdSource, step.adSource},
        {AnalyticsService::kParamAdUnitName, step.adunitId},
        {AnalyticsService::kParamAdFormat, step.adformat},
        {AnalyticsService::kParamValue, step.value},
        {AnalyticsService::kParamCurrency, std::string(kUsd)}};
    const PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    const RevenueAccumulators before{prefs.get(keys::kAdmobSinceChunk), prefs.get(keys::kIronSinceChunk),
                                     prefs.get(keys::kMaxSinceChunk)};
    // Both are read now, not when the step was queued. An AdMob step is therefore divided by the
    // current divisor here, while `step.value` keeps the result of the divisor at report time.
    const int64_t divisor = RevenueStatics::AdmobRevenewDivide;
    const float chunk = RevenueStatics::ValueDailyAdRevenew;
    RevenueChunk result = step.network == RevenueNetwork::Admob
                              ? addAdmobRevenue(before, step.scaled, divisor, chunk)
                              : addDollarRevenue(before, step.network, step.value, divisor, chunk);
    // The chunk sums all three networks, so reaching it clears all three keys, or revenue already
    // reported would count again. Nothing above the threshold carries over: 0.03 stored plus 0.05
    // paid is reported as 0.08, and the next chunk starts from 0. Below the threshold, only the
    // paying network's key has changed and is written.
    if (result.reached) {
        prefs.set(keys::kAdmobSinceChunk, 0.0f);
        prefs.set(keys::kIronSinceChunk, 0.0f);
        prefs.set(keys::kMaxSinceChunk, 0.0f);
    } else if (step.network == RevenueNetwork::Admob) {
        prefs.set(keys::kAdmobSinceChunk, result.after.admob);
    } else if (step.network == RevenueNetwork::Iron) {
        prefs.set(keys::kIronSinceChunk, result.after.iron);
    } else {
        prefs.set(keys::kMaxSinceChunk, result.after.max);
    }
    // The lifetime total needs this impression alone; `result.ltv` also holds the earlier revenue
    // of the chunk and would count it twice.
    const float newValue =
        step.network == RevenueNetwork::Admob ? float(step.scaled) / float(divisor) : float(step.value);
    logEventAdsPaid(params, result.ltv, newValue);
}

void AdRevenueReporter::logEventAdsPaid(const engine::AnalyticsParams& params, double ltv, float newValue) {
    if (!params.empty()) sendToService(AnalyticsService::kEventAdImpression, params);
    // The same comparison with the same threshold as `result.reached`, so for a step the chunk
    // event goes out exactly when the accumulators were cleared.
    if (ltv >= RevenueStatics::ValueDailyAdRevenew) logEventTroasAdrevenue(ltv);
    const PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    // Unlike the chunk accumulators, this total is not reset when a chunk is reached. `prev` and
    // `curr` must be the values just before and after this impression, since the milestone check
    // looks only at the span between them.
    const float prev = prefs.get(keys::kLifetimeRevenue);
    const float curr = prev + newValue;
    prefs.set(keys::kLifetimeRevenue, curr);
    logCustomTcpa(prev, curr);
}

void AdRevenueReporter::logEventTroasAdrevenue(double ltv) {
    sendToService(kChunkEvent, valueInUsd(ltv));
    // `IdxTier` counts from 0 and the event name from 1, so tier index 1 sends
    // "Daily_Ads_Revenue_2".
    sendToService(fmt::format("{}_{}", kChunkEvent, RevenueStatics::IdxTier + 1), valueInUsd(ltv));
}

// One large impression can pass several milestones. With the start thresholds, going from 0.05 to
// 0.10 sends the Top40 event with 0.066 and the Top30 event with 0.097: the value is the threshold
// passed, not the revenue earned. AppsFlyer gets the name alone.
void AdRevenueReporter::logCustomTcpa(float prev, float curr) {
    for (int i : crossedMilestones(prev, curr, RevenueStatics::AdTopThreshold)) {
        const char* name = kMilestoneEvents[size_t(i)];
        sendToService(name, valueInUsd(double(RevenueStatics::AdTopThreshold[size_t(i)])));
        AppsFlyerHelperScript::logEvent(name);
    }
}

}  // namespace muster
