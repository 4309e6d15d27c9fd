// ironSource's impressions: counted by format (a second interstitial not), reported to the
// impression hook and, with a revenue, as paid revenue under the placement last shown.
#include <gmock/gmock.h>

#include "ads/ironsource/IronFixture.h"
#include "app/SDKManager.h"

using namespace muster;
using namespace muster::irontest;
using ::testing::ElementsAreArray;

namespace {

// Sends one impression per case through the fake SDK and checks two results that don't depend on
// each other: the counters logged as events, and the paid revenue line. The placement in that line
// follows the ad's format: currPlacement for a banner, plFullShow for an interstitial and
// plGiftShow for a rewarded ad, so each case sets all three to different names.
class IronImpressionsTest : public IronFixture {};

TEST_F(IronImpressionsTest, EachFormatCountsAndReportsItsRevenue) {
    struct Case {
        std::string format;
        bool second;  // the interstitial on screen is a second full-screen ad
        std::optional<double> revenue;
        std::vector<std::string> counted;
        const char* paid;  // the revenue line's start, or null for none
    };
    // The second interstitial moves no counter yet still reports its revenue, and the last case
    // counts without a revenue line. An Offerwall impression has neither a counter nor a
    // placement, but its revenue is reported with the format in lower case, while rewarded_video
    // is reported as rewarded.
    const std::vector<Case> cases = {
        {"Banner",
         false,
         0.02,
         {"show_ads_bn", "show_ads_bn_nm_3"},
         "mysdk: fir logEventAdsPaidIron placement=bn_now adformat=banner adsource=Unity Ads adunitId=u-1"},
        {"interstitial",
         false,
         0.02,
         {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_3"},
         "mysdk: fir logEventAdsPaidIron placement=full_end adformat=interstitial"},
        {"interstitial",
         true,
         0.02,
         {},
         "mysdk: fir logEventAdsPaidIron placement=full_end adformat=interstitial"},
        {"rewarded_video",
         false,
         0.02,
         {"show_ads_total_imp", "show_ads_reward_imp", "show_ads_reward_imp_3"},
         "mysdk: fir logEventAdsPaidIron placement=gift_coins adformat=rewarded"},
        {"Offerwall", false, 0.02, {}, "mysdk: fir logEventAdsPaidIron placement= adformat=offerwall"},
        {"rewarded_video",
         false,
         std::nullopt,
         {"show_ads_total_imp", "show_ads_reward_imp", "show_ads_reward_imp_3"},
         nullptr},
    };
    // Other events are ignored by the comparison, so a new counter has to be added here before a
    // case can check it.
    const std::vector<std::string> counters = {
        "show_ads_bn",         "show_ads_bn_nm_3",    "show_ads_total_imp",   "show_ads_full_imp",
        "show_ads_full_imp_3", "show_ads_reward_imp", "show_ads_reward_imp_3"};
    for (const Case& c : cases) {
        started();
        SDKManager::Instance()->currPlacement = "bn_now";
        iron->plFullShow = "full_end";
        iron->plGiftShow = "gift_coins";
        iron->isFull2 = c.second;
        // Cleared after the set-up, so the checks see just what the impression causes.
        events.clear();
        lines.clear();
        engine::ironsource::ImpressionData data;
        data.adFormat = c.format;
        data.mediationAdUnitId = "u-1";
        data.adNetwork = "Unity Ads";
        data.country = "US";
        data.revenue = c.revenue;
        fake->impression(data);
        frames(1);
        std::vector<std::string> counted;
        // Filtering keeps the order and any repeats, so a counter logged twice fails the
        // comparison.
        for (const std::string& e : events)
            if (std::find(counters.begin(), counters.end(), e) != counters.end()) counted.push_back(e);
        EXPECT_THAT(counted, ElementsAreArray(c.counted)) << c.format << c.second;
        // The test for null comes first because starts_with can't take a null pointer.
        const bool paid = std::any_of(lines.begin(), lines.end(),
                                      [&](const std::string& l) { return c.paid && l.starts_with(c.paid); });
        // Looks for a revenue line under any placement. With no line expected, paid is false
        // whatever was logged, and this is the check that proves the line is absent.
        const bool anyPaid = std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.starts_with("mysdk: fir logEventAdsPaidIron");
        });
        EXPECT_EQ(paid, c.paid != nullptr) << c.format;
        EXPECT_EQ(anyPaid, c.paid != nullptr) << c.format;
        quit();
    }
}

}  // namespace
