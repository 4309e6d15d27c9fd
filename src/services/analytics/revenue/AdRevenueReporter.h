#pragma once
// Paid ad impressions as the adapters report them, on to attribution and analytics. Each report
// scales the paid value by the reported share and sends the attribution service an ad-revenue
// record at once; a moment later (game time, on the analytics component, so that it waits behind
// an ad) it sends "ad_impression", adds the value to the revenue since the last chunk, reports a
// chunk when that reaches the tier's threshold, and reports each lifetime milestone crossed.
// Without the analytics component, or before its service started, the later part is dropped.
// Main thread only.

#include <cstdint>
#include <string>

#include "platform/analytics/Analytics.h"
#include "services/analytics/revenue/RevenueMath.h"

namespace muster {

// One AdMob-mediated paid impression: its value in billionths of `currencyCode`, before and
// after the adapter's own scaling.
struct AdmobPaid {
    std::string placement, adformat, adSource, adunitId;
    int64_t vaMicros = 0;
    int64_t originMicros = 0;
    std::string currencyCode;
};

// One ironSource- or MAX-mediated paid impression, in US dollars.
struct DollarPaid {
    std::string placement, adformat, adSource, adunitId;
    double revenue = 0;
    std::string adUnitIdentifier;  // MAX only
    std::string countrycode;
};

// What the delayed step of a report sends and accumulates.
struct RevenueStep {
    RevenueNetwork network = RevenueNetwork::Admob;
    std::string adformat, adSource, adunitId;
    double value = 0;    // US dollars as reported
    int64_t scaled = 0;  // AdMob: the scaled value in billionths
};

namespace AdRevenueReporter {
// Game seconds between a report and its delayed step, with the analytics service started or not.
inline constexpr double kStepDelayReady = 0.005;
inline constexpr double kStepDelayNotReady = 3;

void reportAdmob(const AdmobPaid& paid);
void reportIron(const DollarPaid& paid);
void reportMax(const DollarPaid& paid);

// The delayed step: nothing unless the analytics component lives and its service started.
void runStep(const RevenueStep& step);
// The common tail: "ad_impression" with `params` (when there are any), the chunk event when
// `ltv` reached it, and the lifetime revenue with its milestones.
void logEventAdsPaid(const engine::AnalyticsParams& params, double ltv, float newValue);
// "Daily_Ads_Revenue" and its tier's event.
void logEventTroasAdrevenue(double ltv);
// The milestones passed from `prev` to `curr`, in ascending order.
void logCustomTcpa(float prev, float curr);
}  // namespace AdRevenueReporter

}  // namespace muster
