// The pure rules of ad-revenue reporting: format and source names, the reported share, the
// revenue chunk over the three networks, the lifetime milestones and the threshold lists.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "services/analytics/revenue/AdRevenueNames.h"
#include "services/analytics/revenue/RevenueMath.h"
#include "services/analytics/revenue/RevenueThresholds.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::FloatEq;

// Checks the calculations behind revenue reporting as plain functions, with no app, service or
// stored settings. Names are normalised from format codes and network names. Amounts are scaled,
// then added to accumulators that are passed in by value and handed back in the result, so the
// caller decides whether to keep them. Milestones are found by comparing the lifetime value before
// and after an impression with a rising list of bounds, and such lists are read from text in
// ten-thousandths.
TEST(AdRevenueNamesTest, FormatCodesNameTheirFormatAndOthersAreUnknown) {
    // Codes 3 and 9 share "native_full", so a name cannot be turned back into its code. A code
    // outside the table keeps its number in the name, negative ones included.
    const std::pair<int, const char*> cases[] = {
        {0, "banner"},          {1, "banner_collapse"}, {2, "banner_rect"},     {3, "native_full"},
        {4, "interstitial"},    {5, "rewarded"},        {6, "native_collapse"}, {7, "openad"},
        {8, "native_rect"},     {9, "native_full"},     {10, "native_banner"},  {11, "rewarded_interstitial"},
        {12, "native_custome"}, {13, "unknow_13"},      {-1, "unknow_-1"},
    };
    for (auto [code, name] : cases) EXPECT_EQ(adFormatName(code), name) << code;
}

TEST(AdRevenueNamesTest, SourcesNormaliseByTheFirstMatchingRuleOfTheirMediation) {
    struct Case {
        const char* source;
        AdSourceRules rules;
        const char* expected;
    };
    // The same source can be named differently by each rule set: "Liftoff" becomes "vungle" under
    // IronMax but is merely lower-cased under Admob. Sources no rule matches stay as their
    // lower-cased text. The escaped row spells "bigo" with a dotless i in UTF-8 and must give the
    // plain name.
    const Case cases[] = {
        {"Google AdMob", AdSourceRules::Admob, "admob"},
        {"Google AdMob", AdSourceRules::Fb, "google admob"},
        {"Liftoff", AdSourceRules::Admob, "liftoff"},
        {"Liftoff", AdSourceRules::IronMax, "vungle"},
        {"DT Exchange", AdSourceRules::IronMax, "fyber"},
        {"VK Ad Network", AdSourceRules::IronMax, "mytarget"},
        {"Google Ad Manager", AdSourceRules::IronMax, "gam"},
        {"BIGO Ads", AdSourceRules::IronMax, "bigo"},
        {"b\xc4\xb1go", AdSourceRules::IronMax, "bigo"},
        {"BIGO Ads", AdSourceRules::Admob, "bigo ads"},
        {"AppLovin Facebook", AdSourceRules::Fb, "applovin"},  // table order decides
        {"Pangle", AdSourceRules::Fb, "pangle"},
    };
    for (const Case& c : cases) EXPECT_EQ(adSourceName(c.source, c.rules), c.expected) << c.source;
    EXPECT_EQ(adSourceName(std::nullopt, AdSourceRules::IronMax), "adsource_null");
}

TEST(RevenueMathTest, AdmobValuesScaleIn64BitsTruncatingTowardZero) {
    EXPECT_EQ(scaleAdmobValue(2'500'000, 80), 2'000'000);
    // 199 * 50 / 100 is 99.5 and loses its fraction; the negative amount goes to -99, not down to
    // -100.
    EXPECT_EQ(scaleAdmobValue(199, 50), 99);
    EXPECT_EQ(scaleAdmobValue(-199, 50), -99);
    EXPECT_EQ(scaleAdmobValue(40'000'000'000'000'000, 100), 40'000'000'000'000'000) << "beyond 32 bits";
    // The doubled amount does not fit in 64 bits, so the result stops at the largest value and
    // does not wrap to a negative one.
    EXPECT_EQ(scaleAdmobValue(std::numeric_limits<int64_t>::max(), 200), std::numeric_limits<int64_t>::max());
}

TEST(RevenueMathTest, AdmobImpressionsAccumulateWholeUnitsUntilTheChunkClearsAll) {
    RevenueAccumulators acc;
    const int64_t divisor = 1'000'000'000;
    for (int i = 1; i <= 3; ++i) {
        RevenueChunk step = addAdmobRevenue(acc, 30'000'000, divisor, 0.1f);
        EXPECT_FALSE(step.reached) << i;
        // The function leaves acc alone; without this copy the next impression would start from
        // the old sum.
        acc = step.after;
    }
    EXPECT_FLOAT_EQ(acc.admob, 90'000'000);
    // A little ironSource revenue shows that the chunk looks at the networks together: 0.09 + 0.03
    // + 0.001 = 0.121.
    acc.iron = 0.001f;
    RevenueChunk fourth = addAdmobRevenue(acc, 30'000'000, divisor, 0.1f);
    EXPECT_TRUE(fourth.reached);
    EXPECT_NEAR(fourth.ltv, 0.121, 1e-9);
    EXPECT_EQ(fourth.after.admob, 0);
    EXPECT_EQ(fourth.after.iron, 0);
    // The accumulator holds at most the 32-bit reading's largest whole number.
    RevenueChunk huge = addAdmobRevenue({}, 9'000'000'000'000, 1'000'000'000'000'000, 1e9f);
    // The sum is far above 2147483647 and is held there. The large divisor makes it worth only
    // 0.009, well under the bound, so the chunk is not reached and the store is not cleared.
    EXPECT_FLOAT_EQ(huge.after.admob, float(std::numeric_limits<int32_t>::max()));
}

TEST(RevenueMathTest, DollarImpressionsCountEveryNetworkTowardTheChunkAndWriteTheirOwnOnly) {
    RevenueChunk iron =
        addDollarRevenue({30'000'000, 0.02f, 0.01f}, RevenueNetwork::Iron, 0.05, 1'000'000'000, 0.2f);
    // The 30000000 AdMob units count as 0.03, so the sum is 0.03 + 0.02 + 0.01 + 0.05 = 0.11,
    // under the bound of 0.2. Only the paying network's own store grows, from 0.02 to 0.07.
    EXPECT_NEAR(iron.ltv, 0.11, 1e-7);
    EXPECT_FALSE(iron.reached);
    EXPECT_FLOAT_EQ(iron.after.iron, 0.07f);
    EXPECT_FLOAT_EQ(iron.after.max, 0.01f);
    EXPECT_FLOAT_EQ(iron.after.admob, 30'000'000);
    RevenueChunk max = addDollarRevenue({0, 0.02f, 0.01f}, RevenueNetwork::Max, 0.05, 1'000'000'000, 0.2f);
    EXPECT_FLOAT_EQ(max.after.max, 0.06f);
    EXPECT_FLOAT_EQ(max.after.iron, 0.02f);
    EXPECT_TRUE(addDollarRevenue({}, RevenueNetwork::Max, 0.04, 1'000'000'000, 0.04f).reached)
        << "a bound reached counts";
}

TEST(RevenueMathTest, MilestonesCrossedBetweenTwoLifetimeValuesComeInAscendingOrder) {
    const std::array<float, 5> top{0.047f, 0.066f, 0.092f, 0.135f, 0.234f};
    // The results are positions in the list, not thresholds: 0.04 to 0.10 passes the first three
    // bounds.
    EXPECT_THAT(crossedMilestones(0.04f, 0.04f + 0.06f, top), ElementsAre(0, 1, 2));
    EXPECT_THAT(crossedMilestones(0.1f, 0.13f, top), ElementsAre());
    // Leaving out the lower end and counting the upper one means that two impressions in a row,
    // the second starting where the first ended, cannot report the same milestone twice.
    EXPECT_THAT(crossedMilestones(0.047f, 0.066f, top), ElementsAre(1))
        << "above the lower bound, up to the upper";
}

TEST(RevenueThresholdsTest, ListsReadTenThousandthsInOrderAndStopAtTheFirstNonNumber) {
    struct Case {
        const char* text;
        bool complete;
        std::array<float, 3> after;
    };
    const std::array<float, 3> start{0.1f, 0.04f, 0.01f};
    // Two failures differ. With too few items the array stays as it was: "1000,40" does not bring
    // the second value to 0.004. With enough items but a bad one, reading stops there and keeps
    // what came before, so "2000,x,10" leaves 0.2 in the first place. "1.5" is no whole number and
    // stops the reading as well.
    const Case cases[] = {
        {"1000,40,10", true, {0.1f, 0.004f, 0.001f}},
        {",,500,,30,20,99", true, {0.05f, 0.003f, 0.002f}},  // empty items dropped, extras ignored
        {"1000,x,10", false, {0.1f, 0.04f, 0.01f}},
        {"2000,x,10", false, {0.2f, 0.04f, 0.01f}},
        {"1000,40", false, {0.1f, 0.04f, 0.01f}},
        {"1.5,40,10", false, {0.1f, 0.04f, 0.01f}},
        {"", false, {0.1f, 0.04f, 0.01f}},
    };
    for (const Case& c : cases) {
        // Starts from a fresh copy because parseThresholds writes into the array it is given, and
        // a partly read list would leak into the next case.
        std::array<float, 3> into = start;
        EXPECT_EQ(parseThresholds(c.text, into).complete, c.complete) << c.text;
        EXPECT_THAT(into, ElementsAre(FloatEq(c.after[0]), FloatEq(c.after[1]), FloatEq(c.after[2])))
            << c.text;
    }
    std::array<float, 5> top{};
    EXPECT_TRUE(parseThresholds("470,660,920,1350,2340", top).complete);
    EXPECT_EQ(double(top[0]), double(0.047f)) << "the float threshold, widened";
    // The enough flag reports the item count by itself: two items cannot fill five places.
    EXPECT_FALSE(parseThresholds("470,660", top).enough);
}
