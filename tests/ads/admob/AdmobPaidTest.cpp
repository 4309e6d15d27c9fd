// The AdMob adapter's paid impressions: each kind's counters and format code, the second-ad skip,
// the native full-screen factors of a second ad and of the splash placement, the two placement
// rules, in-engine native scaling, out-of-range values, and what one event sends in order.
#include "ads/admob/full/AdmobPaid.h"

#include <gmock/gmock.h>

#include <limits>

#include "ads/support/AdmobAdapterFixture.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using K = AdmobPaidKind;

namespace {

// Sets up the adapter's placement tables and second-ad flags, passes one paid value to
// admobPaidReport, and compares the fields of the report it returns. The table record decides
// which placement is reported, the flag decides whether counters are sent, and both bear on which
// factor scales a full-screen native. The last test goes through onAdmobPaid instead and reads
// what the fixture collected in events and lines. The flags and tables belong to the one adapter
// of a test, so what an earlier step leaves there changes the next report.
class AdmobPaidTest : public adtest::AdmobAdapterFixture {
  protected:
    // Creates the record from a one-unit entry of the form name, index, ids, then writes its show
    // name. The entry has to be added first, because the next line dereferences the record stored
    // under that name.
    template <class T>
    static void shownAs(PlacementMap<T>& table, const std::string& name, const std::string& showPl) {
        AdsBase::addAdPlacement(table, name + ",-1,ca-app-pub-1/a", false);
        (*table[name]).setSetPlacementShow(showPl);
    }
    // The plug-in's own placement is fixed to "full_default", so a different placement in the
    // result must have come from a table record or from current. Left at their defaults, the
    // factors include a splash factor of 1.
    AdmobPaidReport report(K kind, int64_t value, std::string_view current = "",
                           AdmobPaidFactors factors = {}) const {
        return admobPaidReport(kind, {.placement = "full_default", .value = value}, *admob, current, factors);
    }
};

TEST_F(AdmobPaidTest, EachKindSendsItsCountersUnlessShownAsTheSecondAd) {
    struct Row {
        K kind;
        // A pointer to member, so that one loop can raise a different flag for each row. Rows
        // whose kind ignores the second-ad state still name a flag, to show that raising it does
        // not silence them.
        bool AdsBase::*second;
        std::vector<std::string_view> counters;
        int format;
    };
    // The format code alone does not identify a kind: 4 stands for both interstitial rows, 5 for
    // RwRw and Rewarded, 9 for both full-screen natives. The counters separate the first two
    // pairs, while NativeFull and NativeIcFull agree in both columns.
    const std::vector<Row> rows{
        {K::NativeFull,
         &AdsBase::isFullNt2,
         {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0_nt"},
         9},
        {K::NativeIcFull,
         &AdsBase::isFullNt2,
         {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0_nt"},
         9},
        {K::Interstitial,
         &AdsBase::isFull2,
         {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0"},
         4},
        {K::RwInter, &AdsBase::isFull2, {"show_ads_total_imp", "show_ads_full_rwin_imp_0"}, 11},
        {K::RwRw, &AdsBase::isFull2, {"show_ads_total_imp", "show_ads_full_rwrw_imp_0"}, 5},
        {K::Rewarded,
         &AdsBase::isFull2,
         {"show_ads_total_imp", "show_ads_reward_imp", "show_ads_reward_imp_0"},
         5},
        {K::OpenAd,
         &AdsBase::isOpenAd2,
         {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0_oad"},
         7},
        {K::Banner, &AdsBase::isFull2, {"show_ads_bn", "show_ads_bn_nm_0"}, 0},
        {K::BannerCl, &AdsBase::isFull2, {"show_ads_bn", "show_ads_bn_cl_0"}, 1},
        {K::BannerRect, &AdsBase::isFull2, {"show_ads_bn", "show_ads_bn_rect_0"}, 2},
        {K::BnNt, &AdsBase::isFull2, {"show_ads_nt", "show_ads_nt_bn"}, 10},
        {K::NativeCl, &AdsBase::isFull2, {"show_ads_nt", "show_ads_nt_cl"}, 6},
        {K::InEngineNative, &AdsBase::isFull2, {"show_ads_nt", "show_ads_nt_0"}, 12},
        {K::LowFloorInterstitial,
         &AdsBase::isFull2,
         {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_10"},
         4},
    };
    // Only these kinds skip their counters for a second full-screen ad.
    const std::vector<K> skipping{K::NativeFull, K::NativeIcFull, K::Interstitial, K::OpenAd,
                                  K::LowFloorInterstitial};
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.kind));
        const AdmobPaidReport plain = report(row.kind, 2'500'000);
        EXPECT_THAT(plain.counters, ElementsAreArray(row.counters));
        EXPECT_EQ(plain.formatCode, row.format);
        // The flag is up for this one report only. Left set, it would empty the counters of later
        // rows that share it and fail their plain report.
        admob->*row.second = true;
        const AdmobPaidReport second = report(row.kind, 2'500'000);
        admob->*row.second = false;
        const bool skips = std::find(skipping.begin(), skipping.end(), row.kind) != skipping.end();
        EXPECT_EQ(second.counters.empty(), skips);
        // The two full-screen natives take a different factor as a second ad, so their amounts are
        // not compared here. For the other kinds the flag may remove counters but must leave the
        // reported value alone.
        if (row.kind != K::NativeFull && row.kind != K::NativeIcFull) {
            EXPECT_EQ(second.reported, plain.reported);
        }
    }
}

TEST_F(AdmobPaidTest, NativeFullScreenFactorsApplyToASecondAdOrElseToTheSplash) {
    // Two different factors make the result tell which one was used: 3,000,000 becomes 1,500,000
    // with 0.5, 2,400,000 with 0.8, and would become 1,200,000 if both applied.
    const AdmobPaidFactors factors{.perPostAdsNtFull2 = 0.8f, .perPostAdsNtSplash = 0.5f};
    shownAs(admob->dicPLNtFull, "full_default", "full_splash");

    const AdmobPaidReport splash = report(K::NativeFull, 3'000'000, "", factors);
    EXPECT_EQ(splash.placement, "full_splash");
    EXPECT_EQ(splash.reported, 1'500'000);
    // unscaled keeps the value from before the factor, while revenue follows the scaled one:
    // 1,500,000 divided by 1,000,000,000 is 0.0015.
    EXPECT_EQ(splash.unscaled, 3'000'000);
    EXPECT_FLOAT_EQ(splash.revenue, 0.0015f);
    EXPECT_THAT(splash.logLines,
                ElementsAre("mysdk: ads full nt full_splash admobmy onpaid v=1500000 perpost=0.5"));

    // The splash record is still in the table, so both conditions hold now and the second-ad flag
    // has to win. The log line then names the plug-in's own placement, not the show name.
    admob->isFullNt2 = true;
    const AdmobPaidReport second = report(K::NativeFull, 3'000'000, "", factors);
    EXPECT_THAT(second.counters, IsEmpty());
    EXPECT_EQ(second.reported, 2'400'000) << "the second-ad factor only, even for the splash";
    EXPECT_THAT(second.logLines,
                ElementsAre("mysdk: ads full nt full_default admobmy onpaid v=2400000 perpost=0.8"));
}

TEST_F(AdmobPaidTest, ThePlacementIsTheShownOneOrTheCurrentOneOrElseThePluginsOwn) {
    shownAs(admob->dicPLFull, "full_default", "full_win");
    // A record that exists but has no show name, which is a different case from having no record
    // at all.
    shownAs(admob->dicPLGift, "full_default", "");
    struct Case {
        K kind;
        std::string_view current;
        std::string placement;
    };
    // Under rule A a found record settles the matter: its show name is used, or the plug-in's own
    // name if that is empty, and current is not consulted. That is why Rewarded ignores
    // "gift_menu" while RwInter, without a record, takes "full_menu". Rule B looks at current
    // first and falls back to the plug-in's own name.
    for (const Case& c : std::vector<Case>{
             {K::Interstitial, "full_menu", "full_win"},  // rule A: the record's show name first
             {K::Rewarded, "gift_menu", "full_default"},  // rule A with an empty show name
             {K::RwInter, "full_menu", "full_menu"},      // rule A without a record
             {K::Banner, "bn_menu", "bn_menu"},           // rule B
             {K::Banner, "b", "full_default"},            // rule B with a name too short
             {K::InEngineNative, "", "full_default"},     // rule B with none
         }) {
        SCOPED_TRACE(c.placement);
        EXPECT_EQ(report(c.kind, 1, c.current).placement, c.placement);
    }
}

TEST_F(AdmobPaidTest, InEngineNativeValuesAreMillionthsAndOutOfRangeValuesSaturate) {
    // 4,200 millionths are brought to the billionths the other kinds use: 4,200 x 1,000 =
    // 4,200,000, and revenue divides by 1,000,000,000 to give 0.0042. unscaled includes this
    // conversion, so it means "before the factor", not "as received".
    const AdmobPaidReport native = report(K::InEngineNative, 4'200);
    EXPECT_EQ(native.reported, 4'200'000);
    EXPECT_EQ(native.unscaled, 4'200'000);
    EXPECT_FLOAT_EQ(native.revenue, 0.0042f);

    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // A tenth of the maximum times 1,000 is a hundred times too large for int64_t, so the product
    // must be clamped; plain signed multiplication would overflow.
    EXPECT_EQ(report(K::InEngineNative, kMax / 10).reported, kMax);
    shownAs(admob->dicPLNtFull, "full_default", "full_splash");
    // As a float the largest int64_t rounds up to 2^63, which no longer fits. Even a factor of 1
    // therefore needs the clamp before converting back.
    EXPECT_EQ(report(K::NativeFull, kMax).reported, kMax) << "a factor of 1 on the largest value";
    // Negative values are scaled like positive ones: -5,000,000 x 0.5 = -2,500,000.
    EXPECT_EQ(report(K::NativeFull, -5'000'000, "", {.perPostAdsNtSplash = 0.5f}).reported, -2'500'000);
    EXPECT_EQ(report(K::Interstitial, -7).reported, -7) << "passed on as paid";
}

TEST_F(AdmobPaidTest, OnePaidEventSendsItsCountersThenTheRevenue) {
    shownAs(admob->dicPLFull, "full_default", "full_win");
    // Drops what was collected before this point, so that the first three entries belong to the
    // paid event below.
    events.clear();
    admob->onAdmobPaid(K::Interstitial, {.placement = "full_default",
                                         .adUnitId = "ca-app-pub-1/a",
                                         .adNetwork = "com.google.ads.mediation.admob.AdMobAdapter",
                                         .currencyCode = "USD",
                                         .value = 2'500'000});
    // Must be an ASSERT: with fewer than three events, begin() + 3 below would run past the end.
    // More than three are allowed, as only the leading counters are compared.
    ASSERT_GE(events.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(events.begin(), events.begin() + 3),
                ElementsAre("show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_0"));
    // The event carried "full_default", so full_win in this line shows that the record's show name
    // also reaches the revenue event.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("logEventAdsPaidAdmob placement=full_win adformat=interstitial") != std::string::npos;
    })) << ::testing::PrintToString(lines);
}

}  // namespace
