// The app-open rule and the resume flow of the orchestrator: the rule's answers by the settings
// it reads, and what a return asks for: the interstitial "full_resume" with the game paused
// behind it, the plug-in's own app-open ad when type 3 is refused, nothing while an ad is on
// screen, once after an ad click, or while the rule says no.
#include <gmock/gmock.h>

#include "ads/core/AdKeys.h"
#include "ads/orchestrator/OrchestratorFixture.h"
#include "ads/support/ScriptedAdsInScene.h"
#include "app/ShellKeys.h"
#include "foundation/FoundationKeys.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/time/Time.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class ResumeFlowTest : public adtest::OrchestratorFixture {
  protected:
    // A started orchestrator whose interstitial list is network 8 alone, with app-open ads due.
    AdsHelper& begin(int openAdType) {
        AdsHelper& ads = start();
        app->runSeconds(2.5);  // past the start-up's first interstitial loads
        scripted.emplace(*app, *threads);
        target = &scripted->add(ads, 8, "mytarget");
        ads.currConfig.fullStepShowCircle = {8};
        ads.currConfig.fullStepShowRe.clear();
        ads.currConfig.OpenAdShowtype = openAdType;
        openAdsDue(1, 1, 1);
        SDKManager::Instance()->CBPauseGame = [this](bool paused) { pauses.push_back(paused); };
        device.clear();
        return ads;
    }
    static void openAdsDue(int showAt, int levelShow, int firstOpen) {
        auto& prefs = PlayerPrefsBase::Instance();
        prefs.set(ad_keys::kOpenAdShowAt, showAt);
        prefs.set(ad_keys::kOpenAdLevel, levelShow);
        prefs.set(ad_keys::kOpenAdFirstOpen, firstOpen);
    }
    bool pluginAsked() const { return device.called("showAppOpenAd(false)"); }

    std::optional<adtest::ScriptedAdsInScene> scripted;
    adtest::ScriptedAdapter* target = nullptr;
    std::vector<bool> pauses;
};

TEST_F(ResumeFlowTest, TheAppOpenRuleAnswersBySessionLevelAndFirstOpenSettings) {
    AdsHelper& ads = start();
    auto& prefs = PlayerPrefsBase::Instance();
    struct Case {
        int showAt, launches, level, levelShow, firstOpen;
        int plain, first;
    };
    const Case cases[] = {
        {-1, 5, 9, 3, 1, 0, 0},  // never
        {0, 5, 9, 3, 1, 0, 0},   // never
        {2, 1, 9, 3, 1, 0, 0},   // the first session, from the second on
        {2, 2, 3, 3, 1, 1, 1},   // the second session at level 3
        {2, 2, 2, 3, 1, 0, 0},   // below the level
        {2, 2, 3, 3, 0, 1, 0},   // no first-open ad
        {1, 1, 5, 1, 4, 1, 4},   // the first-open value is the answer
    };
    for (const Case& c : cases) {
        openAdsDue(c.showAt, c.levelShow, c.firstOpen);
        prefs.set(shell_keys::kLaunches, c.launches);
        GameRes::SetLevel(Level_type::Common, c.level);
        EXPECT_EQ(ads.isShowOpenAds(false), c.plain) << c.showAt << " " << c.launches << " " << c.level;
        EXPECT_EQ(ads.isShowOpenAds(true), c.first) << c.showAt << " " << c.launches << " " << c.level;
    }
}

TEST_F(ResumeFlowTest, NothingStoredMeansNoAppOpenAd) {
    AdsHelper& ads = create();
    EXPECT_EQ(ads.isShowOpenAds(false), 0) << "before the policy is saved";
}

TEST_F(ResumeFlowTest, AShownResumeInterstitialHoldsTheGamePausedUntilItCloses) {
    AdsHelper& ads = begin(3);
    scripted->ready(*target, "full_default");
    ads.showAdOnResume();
    EXPECT_EQ(ads.count4AdShowing, 1);
    EXPECT_EQ(ads.nameShowFullGift, "mytarget");
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(SDKManager::Instance()->flagTimeScale, 1);
    EXPECT_THAT(pauses, ElementsAre(true));
    EXPECT_FALSE(pluginAsked());
    app->runSeconds(3.5);  // the scripted ad closes
    EXPECT_EQ(ads.count4AdShowing, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(SDKManager::Instance()->flagTimeScale, 0);
    EXPECT_THAT(pauses, ElementsAre(true, false));
}

TEST_F(ResumeFlowTest, ARefusedInterstitialFallsToThePluginsOwnAdOnlyWithTypeThree) {
    for (int type : {0, 1, 2, 3}) {
        AdsHelper& ads = begin(type);  // nothing loaded
        ads.showAdOnResume();
        EXPECT_EQ(pluginAsked(), type == 3) << type;
        EXPECT_EQ(engine::Time::timeScale(), 1) << type;
        EXPECT_THAT(pauses, IsEmpty()) << type;
    }
}

TEST_F(ResumeFlowTest, AReturnIsRefusedBehindAnAdOnceAfterAClickAndWhileTheRuleSaysNo) {
    AdsHelper& ads = begin(3);
    ads.setIsAdsShowing(true);  // a rewarded ad on screen
    ads.showAdOnResume();
    EXPECT_FALSE(pluginAsked()) << "busy";
    ads.setIsAdsShowing(false);

    GameHelper::Instance()->isAlowShowOpen = false;  // an ad click just happened
    ads.showAdOnResume();
    EXPECT_FALSE(pluginAsked()) << "the click's veto";
    EXPECT_TRUE(GameHelper::Instance()->isAlowShowOpen) << "it blocks one return only";
    ads.showAdOnResume();
    EXPECT_TRUE(pluginAsked()) << "the next return";

    device.clear();
    openAdsDue(0, 1, 1);
    ads.showAdOnResume();
    EXPECT_FALSE(pluginAsked()) << "the rule";
}

}  // namespace
