// Paid impressions through the analytics component: the attribution record at once, the
// delayed "ad_impression", the revenue chunk and the lifetime milestones, the impressions dropped
// while the service is down, and the divisor that cannot be 0.
#include <gmock/gmock.h>

#include "services/support/AnalyticsFixture.h"

using namespace muster;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Follows a paid impression through the analytics component. The attribution record leaves at
// once, into sdk; a later step sends "ad_impression" to the service, adds to the stored network
// accumulator and the lifetime value, and reports a reached chunk or crossed milestones. Tests
// therefore report an impression, check the immediate part, run a frame and then check the rest.
// Most begin with startReady(), which brings the service up and empties the three recorders so
// that only the test's own traffic is seen. AdMob amounts are whole units to be divided, those of
// the other two networks are dollars.
class RevenueReportingTest : public servicetest::AnalyticsFixture {
  protected:
    // A started service, the revenue share and the tier of the US.
    void startReady(Stored stored = {}) {
        start(std::move(stored));
        app->runFrames(1);
        serviceStarts();
        firebase.analytics->events.clear();
        sdk.clear();
        attribution.clear();
    }
    // The amount is in units that the divisor turns into dollars: with the default 1000000000,
    // 20000000 stands for 0.02.
    void paidAdmob(int64_t value) {
        FIRhelper::logEventAdsPaidAdmob("full_default", "interstitial", "admob", "sandbox-unit", value, value,
                                        "USD");
    }
    // The attribution service's revenue records.
    std::vector<std::string> revenueRecords() const {
        std::vector<std::string> out;
        // The recorder holds other calls to the SDKs too, so records are picked by their prefix;
        // rfind from position 0 matches only at the start of the line.
        for (const auto& line : sdk)
            if (line.rfind("attribution.reportAdRevenue", 0) == 0) out.push_back(line);
        return out;
    }
    std::vector<std::string> serviceEvents() const {
        std::vector<std::string> out;
        for (const auto& e : firebase.analytics->events) out.push_back(e.text());
        return out;
    }
};

TEST_F(RevenueReportingTest, AnAdmobImpressionIsScaledSentToAttributionAndLaterToAnalytics) {
    // The stored 80 is the reported share in percent: 2500000 * 80 / 100 = 2000000 units, and
    // divided by 1000000000 that is the 0.002 seen in both reports.
    startReady({{"mem_va_of_ad_postfir", 80}});
    paidAdmob(2'500'000);
    EXPECT_THAT(
        revenueRecords(),
        ElementsAre("attribution.reportAdRevenue monetization_network=admob mediation_network=GoogleAdMob "
                    "currency=USD revenue=0.002 placement=full_default ad_type=interstitial "
                    "ad_unit=sandbox-unit"));
    EXPECT_THAT(serviceNames(), IsEmpty()) << "the rest waits a moment of game time";
    app->runFrames(1);
    EXPECT_THAT(serviceEvents(),
                ElementsAre("ad_impression ad_platform='admob' ad_source='admob' "
                            "ad_unit_name='sandbox-unit' ad_format='interstitial' value=0.002 "
                            "currency='USD'"));
    // The two stores use different measures: the AdMob accumulator keeps scaled units, the
    // lifetime value keeps dollars.
    EXPECT_FLOAT_EQ(settings->getFloat("mem_paid_admob_ltv", -1), 2'000'000);
    EXPECT_FLOAT_EQ(settings->getFloat("mem_tcpa_ltv_top", -1), 0.002f);
    EXPECT_THAT(events, Not(Contains("ad_impression"))) << "revenue events skip the engine's channel";
}

TEST_F(RevenueReportingTest, TheFourthImpressionOfThreeCentsReachesTheTierOneChunk) {
    // A lifetime value of 1 dollar starts beyond the milestones, so none of them mixes into the
    // event names checked below.
    startReady({{"mem_countryCode", std::string("us")}, {"mem_tcpa_ltv_top", 1.0f}});
    ASSERT_EQ(FIRhelper::IdxTier(), 0);
    ASSERT_FLOAT_EQ(FIRhelper::ValueDailyAdRevenew, 0.1f);
    // Each impression is worth 0.03. Three make 0.09, below the chunk of 0.1, and the fourth makes
    // 0.12 and reaches it. The frame inside the loop lets the delayed step finish before the next
    // impression adds to the same store.
    for (int i = 0; i < 4; ++i) {
        paidAdmob(30'000'000);
        app->runFrames(1);
    }
    std::vector<std::string> names = serviceNames();
    EXPECT_THAT(names, ElementsAre("ad_impression", "ad_impression", "ad_impression", "ad_impression",
                                   "Daily_Ads_Revenue", "Daily_Ads_Revenue_1"));
    // The event carries the whole sum gathered, 0.12, and not the size of the chunk.
    EXPECT_NEAR(std::get<double>(firebase.analytics->find("Daily_Ads_Revenue")->params[0].value), 0.12, 1e-9);
    // Reaching the chunk resets the stores of all three networks, although only AdMob earned here.
    // The default of -1 tells a written 0 from a key that was not written.
    for (const char* key : {"mem_paid_admob_ltv", "mem_paid_iron_ltv", "mem_paid_max_ltv"})
        EXPECT_EQ(settings->getFloat(key, -1), 0) << key;
}

TEST_F(RevenueReportingTest, OneImpressionCanCrossSeveralMilestonesEachOnce) {
    // Thresholds are listed in ten-thousandths, so 470 means 0.047. The lifetime value goes from
    // 0.04 to 0.10 and passes 0.047, 0.066 and 0.092 but not 0.135, hence three events after the
    // impression.
    startReady({{"mem_tcpa_ltv_top", 0.04f}, {"cf_threshold_top", std::string("470,660,920,1350,2340")}});
    FIRhelper::logEventAdsPaidIron("full_default", "interstitial", "ironsource", "sandbox-unit", 0.06, "us");
    app->runFrames(1);
    std::vector<std::string> all = serviceEvents();
    ASSERT_EQ(all.size(), 4u);
    // A milestone reports its threshold, not the lifetime value. The threshold is a float widened
    // to double, so the expected text has to be built the same way; a plain 0.047 could print
    // differently.
    EXPECT_EQ(all[1],
              "AdLTV_OnDay_Top50Peercent value=" + engine::toText(double(0.047f)) + " currency='USD'");
    EXPECT_EQ(all[2],
              "AdLTV_OnDay_Top40Peercent value=" + engine::toText(double(0.066f)) + " currency='USD'");
    EXPECT_EQ(all[3],
              "AdLTV_OnDay_Top30Peercent value=" + engine::toText(double(0.092f)) + " currency='USD'");
    EXPECT_THAT(attribution, ElementsAre("AdLTV_OnDay_Top50Peercent", "AdLTV_OnDay_Top40Peercent",
                                         "AdLTV_OnDay_Top30Peercent"));
    firebase.analytics->events.clear();
    // 0.10 + 0.03 = 0.13 still lies under 0.135, and the three milestones already passed are not
    // sent again.
    FIRhelper::logEventAdsPaidIron("full_default", "interstitial", "ironsource", "sandbox-unit", 0.03, "us");
    app->runFrames(1);
    EXPECT_THAT(serviceNames(), ElementsAre("ad_impression"));
}

TEST_F(RevenueReportingTest, IronsourceAndMaxNameTheirPlatformAndCopyAdmobTrafficWhenAsked) {
    // With this setting on, an ironSource impression filled by AdMob is recorded twice for
    // attribution, under IronSource and again as GoogleAdMob. The MAX impression comes from
    // another network and gets no copy, which makes three records.
    startReady({{"is_log_admob_va2af_me", 1}});
    FIRhelper::logEventAdsPaidIron("p", "rewarded", "google admob", "u", 0.01, "us");
    FIRhelper::logEventAdsPaidMax("p", "INTER", "Some Network", "u", 0.02, "max-unit", "us");
    app->runFrames(1);
    std::vector<std::string> records = revenueRecords();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_TRUE(records[0].find("mediation_network=IronSource") != std::string::npos) << records[0];
    EXPECT_TRUE(records[1].find("mediation_network=GoogleAdMob") != std::string::npos) << records[1];
    EXPECT_TRUE(records[2].find("mediation_network=ApplovinMax") != std::string::npos) << records[2];
    // The space after "inter" makes sure the value ends there and is not the beginning of a longer
    // format name.
    EXPECT_TRUE(records[2].find("ad_type=inter ") != std::string::npos)
        << "MAX formats lower-cased: " << records[2];
    std::vector<std::string> all = serviceEvents();
    ASSERT_EQ(all.size(), 3u);
    // The network event comes first in the list although MAX was paid second, because both
    // "ad_impression" events wait for the frame.
    EXPECT_EQ(all[0], "Some_Network") << "MAX names its network at once";
    EXPECT_EQ(all[1].rfind("ad_impression ad_platform='ironSource'", 0), 0u) << all[1];
    EXPECT_EQ(all[2].rfind("ad_impression ad_platform='AppLovin'", 0), 0u) << all[2];
    EXPECT_NEAR(settings->getFloat("mem_paid_iron_ltv", -1), 0.01, 1e-7);
    EXPECT_NEAR(settings->getFloat("mem_paid_max_ltv", -1), 0.02, 1e-7);
}

TEST_F(RevenueReportingTest, BeforeTheServiceStartsOnlyTheAttributionRecordGoes) {
    start();
    app->runFrames(1);
    paidAdmob(10'000'000);
    EXPECT_EQ(revenueRecords().size(), 1u);
    // With the service down the later step is set 3 s ahead. It looks at the service when it runs
    // and not when the impression came in, so a start after 2.9 s is still in time.
    run(2.9);
    serviceStarts();  // before the step queued 3 s out: it counts
    firebase.analytics->events.clear();
    run(0.2);
    EXPECT_THAT(serviceNames(), ElementsAre("ad_impression")) << "the step runs once the service is up";
    // Second launch, same impression, but the service stays down past the 3 s.
    start();
    app->runFrames(1);
    paidAdmob(10'000'000);
    run(3.1);
    EXPECT_THAT(serviceNames(), IsEmpty());
    EXPECT_EQ(settings->getFloat("mem_paid_admob_ltv", -1), -1) << "dropped: no accumulation";
}

TEST_F(RevenueReportingTest, ADivisorOfZeroOrBelowIsIgnoredWithALogLine) {
    startReady({{"ad_va_divide", 0}});
    EXPECT_EQ(FIRhelper::AdmobRevenewDivide, 1'000'000'000);
    EXPECT_TRUE(logged("mysdk: fir ad_va_divide=0 from settings ignored: not above 0, keeps 1000000000"));
    // The setter keeps to the same rule as the stored setting: a value not above 0 leaves the
    // current divisor in place.
    FIRhelper::setAdmobRevenewDivide(-5);
    EXPECT_EQ(FIRhelper::AdmobRevenewDivide, 1'000'000'000);
    paidAdmob(20'000'000);
    app->runFrames(1);
    EXPECT_THAT(serviceEvents(),
                ElementsAre("ad_impression ad_platform='admob' ad_source='admob' "
                            "ad_unit_name='sandbox-unit' ad_format='interstitial' value=0.02 "
                            "currency='USD'"))
        << "a finite value, and no milestone";
    // A positive divisor is accepted and changes what a unit is worth: at 1000000, an amount of
    // 20000 would be 0.02.
    FIRhelper::setAdmobRevenewDivide(1'000'000);
    EXPECT_EQ(FIRhelper::AdmobRevenewDivide, 1'000'000);
}

}  // namespace
