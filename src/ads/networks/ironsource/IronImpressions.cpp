/*
 * Handles one SDK impression record at a time: lowers the case of its format text, sorts it by
 * substring, and runs the branch for that format. The branch picks a placement, logs the counters
 * and, when the record has a revenue, calls the impression hook. After the branch a paid-ad event
 * goes out for each record with a revenue, even one whose format was not recognised. Full-screen
 * placements come from the adapter behind owner_, the banner's from the SDK manager.
 */
#include "ads/networks/ironsource/IronImpressions.h"

#include "ads/core/AdsHelper.h"
#include "ads/networks/ironsource/AdsIron.h"
#include "ads/networks/ironsource/IronNames.h"
#include "app/SDKManager.h"
#include "platform/text/LetterCase.h"
#include "platform/text/Strings.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {

enum class Format { Banner, Interstitial, Rewarded, Other };

// The format by the substring its text holds, in this order; the SDK's texts vary in case.
Format formatOf(const std::string& lower) {
    // A text that holds two names goes to the earlier test: "rewarded_interstitial" counts as
    // Interstitial, not Rewarded.
    if (engine::contains(lower, iron::kBannerFormat)) return Format::Banner;
    if (engine::contains(lower, iron::kInterstitialFormat)) return Format::Interstitial;
    if (engine::contains(lower, iron::kRewardedFormat)) return Format::Rewarded;
    return Format::Other;
}

std::string currentPlacement() {
    SDKManager* sdk = SDKManager::Instance();
    return sdk ? sdk->currPlacement : std::string();
}

// The placement the caller asked the kind's default record to show.
std::string shownPlacement(PlacementMap<AdPlacementFull>& records, const char* defaultName) {
    // Both the table entry and the record it holds may be missing; either case gives an empty
    // placement.
    auto* record = records.find(defaultName);
    return record && *record ? (*record)->showPl() : std::string();
}

}  // namespace

void IronImpressions::irOnImpressionDataReadyEvent(const engine::ironsource::ImpressionData& impression) {
    const std::string lower = engine::lowerCaseUtf8(impression.adFormat);
    const std::string network = FIRhelper::getAdsourceIron(impression.adNetwork);
    const std::string& unit = impression.mediationAdUnitId;
    const std::optional<double>& revenue = impression.revenue;
    std::string reportPlacement;
    // Other keeps this lower-cased text and an empty placement for the paid event. The known
    // formats replace it with their constant, so "Rewarded Video" is reported as "rewarded".
    std::string format = lower;
    switch (formatOf(lower)) {
        case Format::Banner:
            format = iron::kBannerFormat;
            reportPlacement = currentPlacement();
            FIRhelper::logEvent("show_ads_bn");
            FIRhelper::logEvent("show_ads_bn_nm_3");
            // Tests whether a revenue is present, not its size: a revenue of 0.0 still reaches the
            // hook. The hook takes a float, while the paid event below gets the full double.
            if (revenue)
                AdsHelper::onAdImpresstion(reportPlacement, unit, format, iron::kMediation, network,
                                           float(*revenue), -1);
            break;
        case Format::Interstitial:
            format = iron::kInterstitialFormat;
            // The paid event uses this placement; the hook below gets the default record's
            // showPl() instead, so the two reports can name different placements.
            reportPlacement = owner_.plFullShow;
            // A second full-screen ad skips just these counters; its hook call and paid event
            // still go out.
            if (!owner_.isFull2) {
                FIRhelper::logEvent("show_ads_total_imp");
                FIRhelper::logEvent("show_ads_full_imp");
                FIRhelper::logEvent("show_ads_full_imp_3");
            }
            if (revenue)
                AdsHelper::onAdImpresstion(shownPlacement(owner_.dicPLFull, AdsBase::PLFullDefault), unit,
                                           format, iron::kMediation, network, float(*revenue), -1);
            break;
        case Format::Rewarded:
            format = iron::kRewardedFormat;
            reportPlacement = owner_.plGiftShow;
            FIRhelper::logEvent("show_ads_total_imp");
            FIRhelper::logEvent("show_ads_reward_imp");
            FIRhelper::logEvent("show_ads_reward_imp_3");
            if (revenue)
                AdsHelper::onAdImpresstion(shownPlacement(owner_.dicPLGift, AdsBase::PLGiftDefault), unit,
                                           format, iron::kMediation, network, float(*revenue), -1);
            break;
        case Format::Other:
            break;
    }
    if (revenue)
        FIRhelper::logEventAdsPaidIron(reportPlacement, format, impression.adNetwork, unit, *revenue,
                                       impression.country);
}

}  // namespace muster
