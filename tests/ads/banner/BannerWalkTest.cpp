// The banner walks over scripted adapters: the rotation and fallback lists, the banner-native of
// step code 20, "ErrShowBanner", the rotation index across requests, the wait for readiness, a
// late answer of a superseded walk, the collapsible native and the hides.
#include <gmock/gmock.h>

#include "ads/banner/BannerFixture.h"
#include "ads/core/AdKeys.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Calls = std::map<int, std::vector<std::string>>;

class BannerWalkTest : public adtest::BannerFixture {
  protected:
    // The strip requests since the last look, hides left out, in the order the walk made them.
    std::vector<std::string> shows() {
        // calls() hands out the recorded calls and forgets them, so a bare shows() clears the
        // record between two steps. The strings are grouped by adapter id, so a test that cares
        // about the sequence between adapters looks again after each answer.
        std::vector<std::string> out;
        for (auto& [id, list] : calls())
            for (auto& c : list)
                if (!c.starts_with("hide") && !c.starts_with("destroy"))
                    out.push_back(std::to_string(id) + " " + c);
        return out;
    }
};

// Rotation {3, 0} and fallback {20} give three steps. Each failure moves the walk one step within
// the answer itself, so shows() can look straight after it. The third failure leaves nothing to
// try, and only then is the error event sent.
TEST_F(BannerWalkTest, TheWalkGoesThroughRotationThenFallbackAndTheNextRequestStartsOneOn) {
    AdsHelper& ads = ready({3, 0}, {20});
    request(ads, "startlevel");
    EXPECT_THAT(shows(), ElementsAre("3 show bn_startlevel"));
    EXPECT_EQ(ads.bnCurrShow, 3);
    net[3]->answer(AD_State::AD_LOAD_FAIL);
    EXPECT_THAT(shows(), ElementsAre("0 show bn_startlevel"));
    net[0]->answer(AD_State::AD_LOAD_FAIL);
    EXPECT_THAT(shows(), ElementsAre("0 bnnt bn_startlevel")) << "code 20: the AdMob adapter's banner-native";
    EXPECT_EQ(ads.bnCurrShow, 20);
    EXPECT_EQ(errShowBanner(), 0u);
    net[0]->answer(AD_State::AD_LOAD_FAIL);
    EXPECT_THAT(shows(), IsEmpty());
    EXPECT_EQ(errShowBanner(), 1u);
    EXPECT_TRUE(ads.isShowBanner) << "still wanted: the health loop retries";

    // The failed walk used both rotation positions, 3 and 0, so the index is back at the head.
    // This request uses only the first position, which leaves the index at 1 for the one after it.
    request(ads, "startlevel");
    EXPECT_THAT(shows(), ElementsAre("3 show bn_startlevel")) << "the rotation came round to its head";
    net[3]->answer(AD_State::AD_LOAD_OK);
    request(ads, "startlevel");
    EXPECT_THAT(shows(), ElementsAre("0 show bn_startlevel")) << "network 3 served: the next starts at 0";
}

TEST_F(BannerWalkTest, StepTwentyWithoutTheAdmobAdapterIsSkippedWithoutACall) {
    AdsHelper& ads = ready({3}, {20});
    // Taken away after start-up, so the walk meets step 20 with nobody to ask. That has to count
    // as a failed step: the failure of network 3 then ends the walk at once, with the error event.
    ads.adsAdmobMy = nullptr;
    request(ads, "x");
    net[3]->answer(AD_State::AD_LOAD_FAIL);
    EXPECT_THAT(shows(), ElementsAre("3 show bn_x"));
    EXPECT_EQ(errShowBanner(), 1u);
}

TEST_F(BannerWalkTest, BeforeReadinessTheRequestWaitsAndIsReplayedOnceWithItsName) {
    AdsHelper& ads = start({3}, {});
    request(ads, "startlevel");
    EXPECT_THAT(shows(), IsEmpty());
    EXPECT_TRUE(ads.isShowBanner);
    EXPECT_TRUE(ads.isWaitShowBanner);
    // Readiness arrives within these 7.1 s and sets the waiting request off. The replay has to use
    // up the wait, otherwise the second readiness report below would show the same banner again.
    app->runSeconds(7.1);
    EXPECT_THAT(shows(), ElementsAre("3 show bn_startlevel"));
    ads.onAdsInitSuc();  // as the ironSource report does
    EXPECT_THAT(shows(), IsEmpty());
}

TEST_F(BannerWalkTest, ALateAnswerOfASupersededWalkMovesNothing) {
    // The index moves when a network is asked, not when it answers: request a takes 3, so b starts
    // at 8. When 8 fails, b wraps round to 3 under its own name, although 3 has already failed for
    // a.
    AdsHelper& ads = ready({3, 8}, {});
    request(ads, "a");
    request(ads, "b");  // the game asks again before network 3 answered the first
    EXPECT_THAT(shows(), ElementsAre("3 show bn_a", "8 show bn_b"));
    net[3]->answer(AD_State::AD_LOAD_FAIL);  // the first walk's late failure
    EXPECT_THAT(shows(), IsEmpty()) << "the newer walk keeps its place";
    net[8]->answer(AD_State::AD_LOAD_FAIL);
    EXPECT_THAT(shows(), ElementsAre("3 show bn_b"));
    EXPECT_EQ(ads.countBNLoad, 0);

    // After a hide, a failure moves no walk either.
    request(ads, "c");
    shows();
    ads.hideBanner(0, false);
    net[8]->answer(AD_State::AD_LOAD_FAIL);
    EXPECT_THAT(shows(), IsEmpty());
}

TEST_F(BannerWalkTest, TheBannerGateAndTheBuildLevelRefuseBeforeAnythingIsRemembered) {
    AdsHelper& ads = ready({3}, {}, {{"key_mem_rm_ads", 1}});
    request(ads, "x");
    EXPECT_THAT(shows(), IsEmpty());
    EXPECT_FALSE(ads.isShowBanner);

    AdsHelper& old = ready({3}, {});
    // Stored after start-up, so the value has to be read when the request comes. isShowBanner
    // stays false on a refusal, which leaves the health loop no wish to act on.
    PlayerPrefsBase::Instance().set(ad_keys::kBannerBuildVersion, 99);  // above the device's level
    request(old, "x");
    EXPECT_THAT(shows(), IsEmpty());
    EXPECT_FALSE(old.isShowBanner);
}

TEST_F(BannerWalkTest, ACollapsibleNativeRequestKeepsItsCollapseOnlyWhereItsRuleLetsTheLevelIn) {
    AdsHelper& ads = ready({3}, {});
    ads.parserConfigAdsPlacement(R"({"cl_menu": {"flag": 1, "lv": 3}})");
    GameRes::SetLevel(Level_type::Normal, 2);
    // The last argument 1 asks for the collapsible native, 2 for its form with close. Level 2
    // fails the rule, so the request goes on as a plain banner and the flag drops to 0; level 3,
    // the bound itself, passes.
    request(ads, "menu", 1);
    EXPECT_THAT(shows(), ElementsAre("3 show bn_menu")) << "level 2 is below the rule's 3";
    EXPECT_EQ(ads.bnNmFlagCl, 0);

    GameRes::SetLevel(Level_type::Normal, 3);
    request(ads, "menu", 1);
    EXPECT_THAT(shows(), ElementsAre("0 ntcl cl_menu", "3 load bn_menu"))
        << "shown, the banner loaded for later";
    EXPECT_EQ(ads.statusShowBannerAfterCloseNtCl, 1);
    EXPECT_FALSE(ads.isPreBannerWhenCloseNtCl);

    request(ads, "menu", 2);
    EXPECT_THAT(shows(), ElementsAre("0 ntcl cl_menu with close", "3 load bn_menu"));

    ads.currConfig.fullFlagFor2vscl = 3;  // bit value 4 clear: no collapsible ads
    request(ads, "menu", 1);
    EXPECT_THAT(shows(), ElementsAre("3 show bn_menu"));
}

TEST_F(BannerWalkTest, HideBannerLeavesTheCollapsibleNativeOnlyWhenAskedToAndClearsTheHeldCollapsible) {
    AdsHelper& ads = ready({3}, {});
    ads.hideBanner(0, true);
    // take() is used here because shows() leaves hides out. Adapter 0 serves three strip forms and
    // gets a hide for each; true as the second argument spares the collapsible native.
    EXPECT_THAT(net[0]->take(), ElementsAre("hide", "hide bnnt"));
    ads.hideBanner(0, false);
    EXPECT_THAT(net[0]->take(), ElementsAre("hide", "hide bnnt", "hide ntcl"));
    EXPECT_THAT(net[3]->take(), ElementsAre("hide", "hide"));
    ads.hideOtherBanner(3);
    EXPECT_THAT(net[3]->take(), IsEmpty());
    EXPECT_THAT(net[0]->take(), ElementsAre("hide", "hide bnnt"));
    ads.hideOtherBanner(20);
    EXPECT_THAT(net[0]->take(), ElementsAre("hide")) << "the banner-native that asked stays";
    ads.destroyBanner();
    EXPECT_THAT(net[0]->take(), ElementsAre("hide", "destroy", "destroy bnnt"));

    // A collapsible banner asked before readiness and hidden since does not come back then.
    for (bool viaCollapseHide : {false, true}) {
        AdsHelper& waiting = start({3}, {});
        waiting.useNativeCollapse = 0;
        EXPECT_TRUE(collapsible(waiting, "menu"));
        EXPECT_TRUE(waiting.isWaitShowCollapseBanner);
        if (viaCollapseHide)
            waiting.hideBannerCollapse(false);
        else
            waiting.hideBanner(0, false);
        waiting.onAdsInitSuc();
        EXPECT_THAT(shows(), IsEmpty())
            << "hidden by " << (viaCollapseHide ? "hideBannerCollapse" : "hideBanner");
    }
}

TEST_F(BannerWalkTest, WhenTheCollapsibleNativeClosesTheBannerComesBackFromTheSameNetwork) {
    AdsHelper& ads = ready({3, 8}, {});
    request(ads, "startlevel");
    net[3]->answer(AD_State::AD_LOAD_OK);
    EXPECT_EQ(ads.idxBNShowCircle, 1);
    // Stepping the index back from 1 to 0 makes the next walk start at network 3, the one that
    // served before. The flag is cleared with the step, so a second close cannot step back
    // further.
    ads.prebannerwhenCloseNtCl();
    EXPECT_EQ(ads.idxBNShowCircle, 0);
    EXPECT_FALSE(ads.isPreBannerWhenCloseNtCl);
    ads.prebannerwhenCloseNtCl();
    EXPECT_EQ(ads.idxBNShowCircle, 0) << "once per banner request";

    // With an empty rotation list the step back lands on -1, which every walk reads as its head.
    AdsHelper& empty = ready({}, {8});
    empty.listStepShowBNCircle.clear();
    empty.isPreBannerWhenCloseNtCl = true;
    empty.prebannerwhenCloseNtCl();
    EXPECT_EQ(empty.idxBNShowCircle, -1);
    request(empty, "x");
    EXPECT_THAT(shows(), ElementsAre("8 show bn_x"));
    empty.loadBanner("x", App_Open_ad_Orien::Orien_Portraid, false, 0, 0, 1, -1);
    EXPECT_THAT(shows(), ElementsAre("8 load bn_x"));
}

TEST_F(BannerWalkTest, TheLoadWalkLeavesTheRotationIndexAndGoesOnAfterAFailure) {
    AdsHelper& ads = ready({3, 8}, {20});
    // Position 1 is network 8, so the walk goes 8, 3, then code 20. Because a load leaves the
    // index alone, the next show starts at the network that was asked to load first.
    ads.idxBNShowCircle = 1;
    ads.loadBanner("cl_menu", App_Open_ad_Orien::Orien_Portraid, false, 0, 0, 1, -1);
    EXPECT_THAT(shows(), ElementsAre("8 load bn_menu"));
    net[8]->answer(AD_State::AD_LOAD_FAIL);
    EXPECT_THAT(shows(), ElementsAre("3 load bn_menu"));
    net[3]->answer(AD_State::AD_LOAD_FAIL);
    EXPECT_THAT(shows(), ElementsAre("10 load bn_menu"))
        << "the low-floor adapter of code 20 gets loadBanner";
    net[10]->answer(AD_State::AD_LOAD_FAIL);
    EXPECT_EQ(errShowBanner(), 1u);
    EXPECT_EQ(ads.idxBNShowCircle, 1);
}

}  // namespace
