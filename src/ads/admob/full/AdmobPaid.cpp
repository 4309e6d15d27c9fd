/*
 * Turns a paid event into a report and sends it. admobPaidReport does the deciding: it takes the
 * kind's row, converts the value to billionths, picks the counters, applies at most one revenue
 * factor and chooses the placement, without sending anything. reportAdmobPaid supplies the current
 * placement and the factors from global state, then passes the result to analytics and to the
 * impression hook. Both the factored and the unfactored value travel through to the end.
 */
#include "ads/admob/full/AdmobPaid.h"

#include <array>
#include <cmath>
#include <limits>

#include "ads/core/AdsBase.h"
#include "ads/core/AdsHelper.h"
#include "app/SDKManager.h"
#include "platform/core/Log.h"
#include "platform/text/Numbers.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {
using K = AdmobPaidKind;
// Compared with the placement chosen for the report, not with the name in the event.
constexpr std::string_view kSplash = "full_splash";
constexpr const char* kMediation = "admob";
constexpr double kBillionths = 1'000'000'000.0;
// One millionth is 1000 billionths, so an in-engine value of 2500 becomes 2,500,000.
constexpr int64_t kMillionthsToBillionths = 1000;

// Rule A: the record of the event's placement in the kind's table, when it holds one.
using HeldRecord = const AdPlacementBase* (*)(const AdsBase&, std::string_view);
// The tables hold different record types. Making the table a template argument gives each one its
// own function, and all of these fit the single HeldRecord pointer type by returning the common
// base.
template <auto Table>
const AdPlacementBase* held(const AdsBase& adapter, std::string_view placement) {
    // A missing placement yields null, which leaves the caller's current placement in force.
    auto* found = (adapter.*Table).find(placement);
    return found ? found->get() : nullptr;
}

// Rows are found by the enum's value, so their order must follow AdmobPaidKind; the low-floor
// interstitial is therefore last, at index 13.
struct PaidRow {
    K kind;
    std::array<std::string_view, 3> counters;  // empty ones end the list
    bool AdsBase::*skipFlag;                   // counters skipped while set; null: never
    HeldRecord record;                         // rule A's table; null: rule B
    int formatCode;
    std::string_view nativeLog;  // native full-screen factors and their log line; empty: none
    int64_t scale;               // to billionths
};

// clang-format off
const std::array<PaidRow, 14> kPaidRows{{
    {K::NativeFull,     {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0_nt"},  &AdsBase::isFullNt2, held<&AdsBase::dicPLNtFull>,      9,  "full nt",   1},
    {K::NativeIcFull,   {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0_nt"},  &AdsBase::isFullNt2, held<&AdsBase::dicPLNtIcFull>,    9,  "full ntic", 1},
    {K::Interstitial,   {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0"},     &AdsBase::isFull2,   held<&AdsBase::dicPLFull>,        4,  "",          1},
    {K::RwInter,        {"show_ads_total_imp", "show_ads_full_rwin_imp_0", ""},                 nullptr,             held<&AdsBase::dicPLFullRwInter>, 11, "",          1},
    {K::RwRw,           {"show_ads_total_imp", "show_ads_full_rwrw_imp_0", ""},                 nullptr,             held<&AdsBase::dicPLFullRwRw>,    5,  "",          1},
    {K::Rewarded,       {"show_ads_total_imp", "show_ads_reward_imp", "show_ads_reward_imp_0"}, nullptr,             held<&AdsBase::dicPLGift>,        5,  "",          1},
    {K::OpenAd,         {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0_oad"}, &AdsBase::isOpenAd2, held<&AdsBase::dicPLOpenAd>,      7,  "",          1},
    {K::Banner,         {"show_ads_bn", "show_ads_bn_nm_0", ""},                                nullptr,             nullptr,                          0,  "",          1},
    {K::BannerCl,       {"show_ads_bn", "show_ads_bn_cl_0", ""},                                nullptr,             held<&AdsBase::dicPLCl>,          1,  "",          1},
    {K::BannerRect,     {"show_ads_bn", "show_ads_bn_rect_0", ""},                              nullptr,             held<&AdsBase::dicPLRect>,        2,  "",          1},
    {K::BnNt,           {"show_ads_nt", "show_ads_nt_bn", ""},                                  nullptr,             nullptr,                          10, "",          1},
    {K::NativeCl,       {"show_ads_nt", "show_ads_nt_cl", ""},                                  nullptr,             held<&AdsBase::dicPLNativeCl>,    6,  "",          1},
    {K::InEngineNative, {"show_ads_nt", "show_ads_nt_0", ""},                                   nullptr,             nullptr,                          12, "",          kMillionthsToBillionths},
    {K::LowFloorInterstitial, {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_10"}, &AdsBase::isFull2,   held<&AdsBase::dicPLFull>,        4,  "",          1},
}};
// clang-format on

// value × factor in single precision, truncated; out-of-range products saturate instead of
// overflowing, and a factor that is not a number leaves nothing.
int64_t scaled(int64_t value, float factor) {
    // A float holds 24 significant bits, so values above 16,777,216 can be rounded even with a
    // factor of 1. The fraction is cut, not rounded: 999 × 0.5 gives 499.
    const float product = float(value) * factor;
    if (std::isnan(product)) return 0;
    // The largest int64_t would round up to 2^63 as a float, which no longer fits, so the limit is
    // the float just below it. Converting an out-of-range float to an integer is undefined, hence
    // the tests before the cast.
    constexpr float kTop = 9.2233715e18f;  // the largest float below 2^63
    if (product >= kTop) return std::numeric_limits<int64_t>::max();
    if (product <= -kTop) return std::numeric_limits<int64_t>::min();
    return int64_t(product);
}

// Compares with the limit divided by the scale, because testing after the multiplication would be
// too late: signed overflow is undefined. With scale 1000, 9,223,372,036,854,775 still fits and
// one more saturates.
int64_t toBillionths(int64_t value, int64_t scale) {
    if (scale == 1) return value;
    if (value > std::numeric_limits<int64_t>::max() / scale) return std::numeric_limits<int64_t>::max();
    if (value < std::numeric_limits<int64_t>::min() / scale) return std::numeric_limits<int64_t>::min();
    return value * scale;
}

// The value passed in is the one after the factor, so the line shows the result next to the factor
// that led to it.
std::string factorLine(std::string_view tag, std::string_view placement, int64_t value, float factor) {
    return "mysdk: ads " + std::string(tag) + " " + std::string(placement) +
           " admobmy onpaid v=" + engine::toText(value) + " perpost=" + engine::toText(factor);
}
}  // namespace

// Reads the adapter's flags and records as they stand at the time of the call, so the report
// depends on which ad is showing when the paid event is handled.
AdmobPaidReport admobPaidReport(AdmobPaidKind kind, const AdmobPaidImpression& event, const AdsBase& adapter,
                                std::string_view currPlacement, const AdmobPaidFactors& factors) {
    const PaidRow& row = kPaidRows[size_t(kind)];
    AdmobPaidReport report;
    report.formatCode = row.formatCode;
    report.unscaled = toBillionths(event.value, row.scale);
    report.reported = report.unscaled;

    // Kinds with a null skipFlag count as first ads, so their counters are sent each time.
    const bool second = row.skipFlag && adapter.*row.skipFlag;
    if (!second)
        for (std::string_view counter : row.counters)
            if (!counter.empty()) report.counters.push_back(counter);

    const bool native = !row.nativeLog.empty();
    if (native && second) {
        report.reported = scaled(report.unscaled, factors.perPostAdsNtFull2);
        report.logLines.push_back(
            factorLine(row.nativeLog, event.placement, report.reported, factors.perPostAdsNtFull2));
    }

    // Starts from the current placement; a record found under the event's placement replaces it
    // with its own show name. Kinds without a table keep the current placement.
    std::string candidate(currPlacement);
    if (row.record) {
        if (const AdPlacementBase* record = row.record(adapter, event.placement))
            candidate = record->showPl();
    }
    // A candidate of one character or none counts as no placement, so "" or "x" gives way to the
    // name in the event.
    report.placement = candidate.size() > 1 ? candidate : event.placement;

    // Needs the placement chosen just above, so it cannot move up. It excludes the second-ad case,
    // which means the two factors are never multiplied together.
    if (native && !second && report.placement == kSplash) {
        report.reported = scaled(report.reported, factors.perPostAdsNtSplash);
        report.logLines.push_back(
            factorLine(row.nativeLog, report.placement, report.reported, factors.perPostAdsNtSplash));
    }
    // Divides in double and narrows last, to keep precision: 2,500,000 billionths become 0.0025.
    // The factored value is used, so revenue follows the factor.
    report.revenue = float(double(report.reported) / kBillionths);
    return report;
}

// Without an SDKManager the current placement is empty, and the report falls back to the record's
// show name or the event's own placement.
void reportAdmobPaid(AdmobPaidKind kind, const AdmobPaidImpression& event, const AdsBase& adapter) {
    const SDKManager* sdk = SDKManager::Instance();
    const AdmobPaidReport report =
        admobPaidReport(kind, event, adapter, sdk ? std::string_view(sdk->currPlacement) : std::string_view(),
                        {FIRhelper::perPostAdsNtFull2, FIRhelper::perPostAdsNtSplash});
    for (std::string_view counter : report.counters) FIRhelper::logEvent(counter);
    for (const std::string& line : report.logLines) engine::Log::info(line);
    const std::string format = FIRhelper::getAdformatAdmob(report.formatCode);
    const std::string network = FIRhelper::getAdsourceAdmob(event.adNetwork);
    FIRhelper::logEventAdsPaidAdmob(report.placement, format, network, event.adUnitId, report.reported,
                                    report.unscaled, event.currencyCode);
    // Revenue carries the factor while the last argument is the amount as paid; the two differ
    // when a native factor other than 1 was applied.
    AdsHelper::onAdImpresstion(report.placement, event.adUnitId, format, kMediation, network, report.revenue,
                               report.unscaled);
}

}  // namespace muster
