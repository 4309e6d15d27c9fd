#pragma once
// The AdMob adapter's paid impressions: for each of its thirteen kinds and the low-floor interstitial, the
// impression counters it sends, the flag that skips them for a second full-screen ad, how the reported
// placement is chosen, its format code, and for native full-screen ads the revenue factors of a second ad and
// of the splash placement. Plug-in values are billionths of the currency unit; in-engine native
// values are millionths and are scaled to billionths here. The rule is a pure function of the
// event, the adapter's records and flags, the current placement and the factors; `reportAdmobPaid`
// sends what it decides.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace muster {

class AdsBase;

enum class AdmobPaidKind {
    NativeFull,
    NativeIcFull,
    Interstitial,
    RwInter,
    RwRw,
    Rewarded,
    OpenAd,
    Banner,
    BannerCl,
    BannerRect,
    BnNt,
    NativeCl,
    InEngineNative,
    LowFloorInterstitial  // the low-floor adapter's interstitials (network 10)
};

struct AdmobPaidImpression {
    std::string placement;  // the plug-in's name of the placement
    std::string adUnitId;
    std::string adNetwork;
    std::string currencyCode;
    int64_t value = 0;  // billionths; in-engine native ads: millionths
};

struct AdmobPaidFactors {
    float perPostAdsNtFull2 = 1;
    float perPostAdsNtSplash = 1;
};

struct AdmobPaidReport {
    std::vector<std::string_view> counters;  // sent first, in order
    std::vector<std::string> logLines;
    std::string placement;
    int formatCode = 0;
    int64_t reported = 0;  // billionths, after the factors
    int64_t unscaled = 0;  // billionths, as paid
    float revenue = 0;     // currency units
};

AdmobPaidReport admobPaidReport(AdmobPaidKind kind, const AdmobPaidImpression& event, const AdsBase& adapter,
                                std::string_view currPlacement, const AdmobPaidFactors& factors);

// Sends the counters, the revenue to analytics and attribution, and the impression to the event log.
void reportAdmobPaid(AdmobPaidKind kind, const AdmobPaidImpression& event, const AdsBase& adapter);

}  // namespace muster
