// Adopting a policy: for the country (saved, lists rebuilt, the plug-in's app-open settings),
// for the campaign from the held policies (in order, the last one winning, or dropped), and the
// special conditions by session count and play time.
#include <gmock/gmock.h>

#include <algorithm>

#include "ads/orchestrator/OrchestratorFixture.h"
#include "app/SDKManager.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Starts the ads orchestrator over seeded settings and a chosen set of enabled adapters, changes
// the policy or the counters it depends on, then checks the running lists, the saved store and the
// recorded device calls. Every test calls start() before anything else, because held policies are
// filled from the store it seeds and the campaign text is set on a live SDKManager. Held policies
// wait in dicRegionWait4Campain until checkCampain() walks them against that text. Adapters are
// keyed by number, the same numbers the step lists use.
class PolicyAdoptionTest : public adtest::OrchestratorFixture {
  protected:
    // A held policy whose interstitial interval and step list tell it apart.
    static ObjectAdsCf policy(int fullDeltatime, const char* steps) {
        // The identity "us" differs from the "default" of the policy in force, so a copy that took
        // the identity along would show.
        ObjectAdsCf p("us", "default");
        // Loading comes first because it fills the fields from the store; done last, it would
        // overwrite the two values set below. Only the step text is set here, so the parsed lists
        // must come from adopting the policy.
        p.loadFromPlayerPrefs();
        p.fullDeltatime = fullDeltatime;
        p.stepShowFull = steps;
        return p;
    }
    void campaign(const std::string& text) { SDKManager::Instance()->mediaCampain = text; }
};

TEST_F(PolicyAdoptionTest, TheCountryPolicyIsSavedRebuiltAndPassedToThePlugin) {
    AdsHelper& ads = start({{"mem_df0_open_id", std::string("remote-open")}}, {.enabled = {{3, true}}});
    EXPECT_EQ(storedInt("cf_open_ad_showat"), 1) << "saved at the device facade's first frame";
    EXPECT_EQ(storedInt("cf_open_ad_show_firstopen"), 1);
    EXPECT_EQ(storedInt("cf_open_ad_level_show"), 1);
    EXPECT_EQ(device.count(device.calls, "configAppOpenAd(3, 1, 1, 30, \"remote-open\")"), 1u);

    // Forgets the calls recorded during start(), so the expectations below see only what
    // configWithRegion() causes.
    device.clear();
    ads.currConfig.fullStepShowCircle = {3, 20, 99};
    ads.currConfig.OpenAdShowat = 2;
    ads.configWithRegion(true);
    EXPECT_THAT(ads.currConfig.fullStepShowCircle, ElementsAre(3)) << "rebuilt: nothing serves 20 or 99";
    EXPECT_EQ(storedInt("cf_open_ad_showat"), 2);
    EXPECT_TRUE(device.called("configAppOpenAd(3, 2, 1, 30, \"remote-open\")"));

    device.clear();
    ads.currConfig.OpenAdShowat = -1;
    ads.configWithRegion(false);
    EXPECT_THAT(device.methods(), IsEmpty()) << "show-at -1: the plug-in is not told";
}

TEST_F(PolicyAdoptionTest, TheAdMobFloorsAreReReadOnlyAfterRemoteConfiguration) {
    AdsHelper& ads = start({}, {.enabled = {{0, true}}});
    device.clear();
    ads.configWithRegion(false);
    // The adapter rebuilds its in-engine native table at every re-read.
    auto rebuilds = [this] {
        // Counts the log lines of the table rebuild. Nothing in the test clears them between the
        // two expectations, so the step from 0 to 1 belongs to configWithRegion(true) alone.
        return std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.starts_with("mysdk: ads native admobmy init stepFloorECPMNative=");
        });
    };
    EXPECT_EQ(rebuilds(), 0);
    ads.configWithRegion(true);
    EXPECT_EQ(rebuilds(), 1);
}

TEST_F(PolicyAdoptionTest, HeldCampaignPoliciesApplyInOrderAndTheLastOneWins) {
    AdsHelper& ads = start({}, {.enabled = {{3, true}, {6, true}}});
    // Mixed case on purpose: the policy in force ends up with the lower-cased text, and the
    // lower-case selectors still match it.
    campaign("Abc_Xyz_ir_d7");
    ads.dicRegionWait4Campain.emplace();
    // "any" stands for one part of the name here: abc_any_ir fits abc_xyz_ir_d7. This policy sets
    // 11000 first, and the later match "abc" then replaces it with 22000.
    ads.dicRegionWait4Campain->set("abc_any_ir", policy(11000, "cir:6#re:3"));
    ads.dicRegionWait4Campain->set("zzz", policy(99000, "cir:3"));
    ads.dicRegionWait4Campain->set("abc", policy(22000, "cir:3,6#re:6"));
    ads.checkCampain(true);
    EXPECT_FALSE(ads.dicRegionWait4Campain.has_value());
    EXPECT_EQ(ads.currConfig.fullDeltatime, 22000);
    EXPECT_THAT(ads.currConfig.fullStepShowCircle, ElementsAre(3, 6));
    EXPECT_EQ(ads.currConfig.mediaCampain, "abc_xyz_ir_d7");
    EXPECT_EQ(ads.currConfig.countrycode, "default") << "a copy keeps the identity";
    EXPECT_EQ(storedInt("cf_fullDeltatime"), 22000) << "each applied policy is saved";
    EXPECT_EQ(stored("cf_step_full"), "cir:3,6#re:6");
}

TEST_F(PolicyAdoptionTest, HeldPoliciesAreDroppedWhenNoCampaignSelectsThem) {
    // Each row stops the walk for its own reason. The first text would match the selector "abc"
    // but the check flag is false, the second equals the selector but is too short, and the third
    // is long enough but does not match.
    struct Case {
        const char* what;
        const char* campaign;
        bool isCheck;
    } cases[] = {
        {"no new campaign text", "abc_long_campaign", false},
        {"a campaign of 3 characters", "abc", true},
        {"no selector matches", "other_campaign", true},
    };
    for (auto& c : cases) {
        AdsHelper& ads = start();
        const int before = ads.currConfig.fullDeltatime;
        campaign(c.campaign);
        ads.dicRegionWait4Campain.emplace();
        // One more than the value in force, so an applied policy could not go unnoticed.
        ads.dicRegionWait4Campain->set("abc", policy(before + 1, "cir:3"));
        ads.checkCampain(c.isCheck);
        EXPECT_FALSE(ads.dicRegionWait4Campain.has_value()) << c.what;
        EXPECT_EQ(ads.currConfig.fullDeltatime, before) << c.what;
    }
    AdsHelper& ads = start();
    campaign("cany_or_anything");
    ads.dicRegionWait4Campain.emplace();
    ads.dicRegionWait4Campain->set("cany", policy(12345, "cir:3"));
    ads.checkCampain(true);
    EXPECT_EQ(ads.currConfig.fullDeltatime, 12345) << "cany applies to every longer campaign";
}

TEST_F(PolicyAdoptionTest, SpecialConditionsBySessionReplaceTheStepListsInTheirRange) {
    // Type 0 selects by session number. The range takes its start and leaves out its end: sessions
    // 1 and 2 fall in 1 to 3, session 3 does not and gets the common "cir:3" back.
    const Stored special = {
        {"cf_special_type", 0},
        {"cf_special_data", std::string(R"([{"start":1,"end":3,"delta":1,"full":"cir:6#re:0",)"
                                        R"("gift":"cir:6#re:3"}])")},
        {"cf_step_full", std::string("cir:3#re:6")}};
    struct Case {
        int launchesBefore;
        bool special;
    } cases[] = {{0, true}, {1, true}, {2, false}};
    for (auto c : cases) {
        Stored stored = special;
        // The stored count is of earlier launches and start() adds one, so 2 stored launches make
        // this session 3.
        stored["mem_gl_count_play"] = c.launchesBefore;
        AdsHelper& ads = start(stored, {.enabled = {{3, true}, {6, true}}});
        const int session = c.launchesBefore + 1;
        EXPECT_EQ(ads.isApplySpec, c.special) << "session " << session;
        EXPECT_EQ(ads.currConfig.fullStepShowCircle, c.special ? std::vector<int>{6} : std::vector<int>{3})
            << "session " << session;
        EXPECT_EQ(ads.currConfig.giftStepShowCircle, c.special ? std::vector<int>{6} : std::vector<int>{3});
        EXPECT_EQ(ads.fullDeltalTimeCurr, ads.currConfig.fullDeltatime) << "a delta of 1 keeps the policy's";
    }
}

TEST_F(PolicyAdoptionTest, SpecialConditionsByPlayTimeChangeAtLevelEnds) {
    // Type 1 selects by play time. The two ranges share the bound 600, which belongs to the second
    // because an end is exclusive.
    AdsHelper& ads =
        start({{"cf_special_type", 1},
               {"cf_special_data", std::string(R"([{"start":0,"end":600,"delta":45000,"full":"cir:6"},)"
                                               R"({"start":600,"end":3600,"full":"cir:3,6"}])")},
               {"cf_step_full", std::string("cir:0#re:3")}},
              {.enabled = {{0, true}, {3, true}, {6, true}}});
    EXPECT_THAT(ads.currConfig.fullStepShowCircle, ElementsAre(6));
    EXPECT_EQ(ads.fullDeltalTimeCurr, 45000);
    SDKManager& sdk = *SDKManager::Instance();
    sdk.totalTimePlayGame = 599;
    ads.checkChangeSpecialCon();
    EXPECT_THAT(ads.currConfig.fullStepShowCircle, ElementsAre(6)) << "the same record: nothing re-parsed";
    // 600 leaves the first range and enters the second. That record has no delta, so the interval
    // drops from 45000 back to the policy's own.
    sdk.totalTimePlayGame = 600;
    ads.checkChangeSpecialCon();
    EXPECT_THAT(ads.currConfig.fullStepShowCircle, ElementsAre(3, 6));
    EXPECT_EQ(ads.fullDeltalTimeCurr, ads.currConfig.fullDeltatime);
    // 3600 is the exclusive end of the last range, so no record holds and the common "cir:0" list
    // returns.
    sdk.totalTimePlayGame = 3600;
    EXPECT_TRUE(ads.checkSpecialCon(false)) << "the common lists come back";
    EXPECT_FALSE(ads.isApplySpec);
    EXPECT_THAT(ads.currConfig.fullStepShowCircle, ElementsAre(0));
}

TEST_F(PolicyAdoptionTest, ClearingAPlacementReachesEveryRegisteredAdapter) {
    AdsHelper& ads = start({}, {.enabled = {{3, true}, {6, false}}});
    // Adapter 6 is registered but not enabled and must still be cleared. Each adapter is told
    // twice, for the interstitial and then for the gift.
    ads.clearCurrAds("full_default");
    EXPECT_THAT(adapters[3]->cleared, ElementsAre("full full_default", "gift full_default"));
    EXPECT_THAT(adapters[6]->cleared, ElementsAre("full full_default", "gift full_default"));
}

}  // namespace
