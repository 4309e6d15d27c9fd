// Rewarded requests of the orchestrator: the removal grant inside the call, the refusals, the
// waterfall with its rotation and the AdMob priority, the states the game hears (one end, the
// missing-end report, a second ad stacked with the rewarded one), the protection of the next
// interstitial, re-entry from the callback, and the load walk.
#include <gmock/gmock.h>

#include "ads/core/AdKeys.h"
#include "ads/support/FullScreenFixture.h"
#include "foundation/PlayerPrefsBase.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using S = AD_State;

namespace {

// Base for the rewarded tests: a request goes in through showGift, the test then plays the network
// by answering iron's or admob's recorded show, and the states collected in Heard are compared
// with the orchestrator's counters. In these tests network 3 is iron, 0 is admob and 10 is lower.
class RewardedAdsTest : public adtest::FullScreenFixture {
  protected:
    // The base set-up has to come first, because the lines after it write into ads. The values
    // give a known start: rotation 3 then 0, fallback 0, a 5 s interval, ten shows left today and
    // no second ad.
    void SetUp() override {
        FullScreenFixture::SetUp();
        ObjectAdsCf& cf = ads->currConfig;
        cf.giftStepShowCircle = {3, 0};
        cf.giftStepShowRe = {0};
        cf.giftDeltatime = 5'000;
        cf.full2TypeShow = 0;
        // With no earlier show on the clock, the first request of a test is clear of the 5 s
        // interval.
        ads->tGiftShow = 0;
        ads->countGiftShowOfDay = 10;
    }
    // Returns showGift's own answer: 0 when the request was served, a negative number when it was
    // refused. Only allowSecond varies between tests, and it permits an ad stacked with the
    // rewarded one.
    int show(Heard& heard, const std::string& placement = "spin", bool allowSecond = false) {
        return ads->showGift(placement, 3, false, heard.numbers(), false, allowSecond, false);
    }
};

TEST_F(RewardedAdsTest, RemovalGrantsTheRewardInsideTheCallBeforeAnyOtherRule) {
    ads->currConfig.maskAdsStatus = 3;  // the rewarded family's bit clear: switched off
    Heard off;
    EXPECT_EQ(show(off), -4);
    EXPECT_THAT(off.states, IsEmpty());
    // The mask stays at 3, which has just refused a request with -4. An answer of 0 now proves
    // that removal is checked before the switch-off.
    AdsHelper::setRemoveAds(3, 0, 0);  // removal that covers rewarded ads
    Heard granted;
    EXPECT_EQ(show(granted), 0);
    EXPECT_THAT(granted.states, ElementsAre(S::AD_REWARD_OK)) << "heard before showGift returned";
    EXPECT_THAT(iron->shows, IsEmpty());
}

// Each refusal has its own answer: -1 for allowance or interval, -2 for nothing loaded, -3 for
// another ad on screen. A load starts for the interval and for nothing loaded, not for a spent
// allowance or a busy screen.
TEST_F(RewardedAdsTest, ARefusedRequestIsNeverAnsweredAndSomeStartALoad) {
    iron->loaded[adtest::Scripted::Gift] = 1;
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int answer;
        bool loads;
    } cases[] = {
        {"no allowance left today", [&] { ads->countGiftShowOfDay = 0; }, -1, false},
        {"4 s after the last of 5 s", [&] { ads->tGiftShow = GameHelper::CurrentTimeMilisReal() - 4'000; },
         -1, true},
        {"nothing ready", [&] { iron->loaded[adtest::Scripted::Gift] = 0; }, -2, true},
        {"an interstitial on screen for 10 s",
         [&] {
             // The showing flag alone does not decide; its age counts too. At 10 s the request is
             // refused, while the next test sets 30 s and is served.
             ads->setIsAdsShowing(true);
             ads->tShowAdsCheckContinue = GameHelper::CurrentTimeMilisReal() - 10'000;
         },
         -3, false},
    };
    for (auto& c : cases) {
        // Every case starts again from the fixture's values. The ad is marked loaded before
        // arrange runs, since the "nothing ready" case clears that mark and would otherwise be
        // undone.
        SetUp();
        iron->loaded[adtest::Scripted::Gift] = 1;
        c.arrange();
        Heard heard;
        EXPECT_EQ(show(heard), c.answer) << c.what;
        // Two frames give a callback that was queued instead of called directly the chance to show
        // up before the list is checked for emptiness.
        app->runFrames(2);
        EXPECT_THAT(heard.states, IsEmpty()) << c.what;
        EXPECT_THAT(iron->shows, IsEmpty()) << c.what;
        EXPECT_EQ(!iron->loads.empty(), c.loads) << c.what;
        // A refused request must not leave its callback stored, or a later ad could report to a
        // caller who was told no.
        EXPECT_FALSE(ads->_cbGiftShow) << c.what;
    }
}

TEST_F(RewardedAdsTest, AnAdOnScreenForThirtySecondsNoLongerRefusesARequest) {
    iron->loaded[adtest::Scripted::Gift] = 1;
    ads->setIsAdsShowing(true);
    ads->tShowAdsCheckContinue = GameHelper::CurrentTimeMilisReal() - 30'000;
    Heard heard;
    EXPECT_EQ(show(heard), 0);
    // The count would be 2 if the ad marked as showing above were still included.
    EXPECT_EQ(ads->count4AdShowing, 1) << "the stale count was dropped, the new ad counted";
}

TEST_F(RewardedAdsTest, ACompletedAdIsHeardOnceInOrderAndKeepsTheCountsAndClocks) {
    iron->loaded[adtest::Scripted::Gift] = 1;
    Heard heard;
    ASSERT_EQ(show(heard), 0);
    ASSERT_EQ(iron->shows.size(), 1u);
    EXPECT_EQ(iron->shows[0].placement, "gift_spin");
    // The cursor is an index into {3, 0}: index 0 served network 3, so index 1, network 0, is
    // tried first next time.
    EXPECT_EQ(ads->walkState().gift.rotation, 1) << "the rotation moved past network 3";
    EXPECT_EQ(ads->countGiftShowOfDay, 9);
    EXPECT_EQ(ads->count4AdShowing, 1);
    EXPECT_EQ(ads->statusAds2, 1);
    EXPECT_EQ(PlayerPrefsBase::Instance().get(ad_keys::kGiftShownCount), 1);
    EXPECT_EQ(ads->nameShowFullGift, "ironsource");
    EXPECT_EQ(sentCount("show_ads_reward_3"), 1u);
    EXPECT_EQ(sentCount("show_ads_total_001"), 1u);

    iron->answerShow(S::AD_SHOW);
    iron->answerShow(S::AD_REWARD_OK);
    app->runSeconds(2.5);  // an end within 3 s: no missing-end report, now or later
    const int64_t closedAt = GameHelper::CurrentTimeMilisReal();
    iron->answerShow(S::AD_CLOSE);
    EXPECT_THAT(heard.states, ElementsAre(S::AD_SHOW, S::AD_REWARD_OK, S::AD_CLOSE));
    EXPECT_EQ(ads->statusAds2, 0);
    EXPECT_EQ(ads->count4AdShowing, 0);
    EXPECT_EQ(ads->tGiftShow, closedAt) << "the interval counts from the close";
    // This brings the time since the show to 3.5 s, past the 3 s limit, so a missing-end timer
    // that the close had failed to stop would add a fourth state here.
    app->runSeconds(1);
    EXPECT_EQ(heard.states.size(), 3u);

    Heard next;
    EXPECT_EQ(show(next), -1) << "within 5 s of the close";
    // Together with the second already run, 6.1 s have passed since the close, which is beyond the
    // 5 s interval.
    app->runSeconds(5.1);
    EXPECT_EQ(show(next), 0);
    EXPECT_EQ(admob->shows.size(), 0u) << "network 0 is next in the rotation but has nothing loaded";
    EXPECT_EQ(iron->shows.size(), 2u);
}

TEST_F(RewardedAdsTest, AnAdThatNeverEndsIsGivenUpAfterThreeSecondsOfGameTimeYetItsLateEndStillComes) {
    iron->loaded[adtest::Scripted::Gift] = 1;
    Heard heard;
    ASSERT_EQ(show(heard), 0);
    iron->answerShow(S::AD_SHOW);
    // The missing-end timer runs on game time. Five seconds of frames at scale 0 add nothing to
    // it, so the report comes only after 3.1 s at normal scale.
    app->setTimeScale(0);
    app->runSeconds(5);
    EXPECT_THAT(heard.states, ElementsAre(S::AD_SHOW)) << "game time stood still";
    app->setTimeScale(1);
    app->runSeconds(3.1);
    EXPECT_THAT(heard.states, ElementsAre(S::AD_SHOW, S::AD_SHOW_MISS_CB));
    app->runSeconds(5);
    // The missing-end report does not detach the caller: a close arriving about 8 s of game time
    // after the show is still delivered, after the report.
    iron->answerShow(S::AD_CLOSE);
    EXPECT_THAT(heard.states, ElementsAre(S::AD_SHOW, S::AD_SHOW_MISS_CB, S::AD_CLOSE));
}

TEST_F(RewardedAdsTest, AHighPriorityAdmobAdComesFirstAndProtectsTheNextInterstitial) {
    iron->loaded[adtest::Scripted::Gift] = 1;
    admob->loaded[adtest::ScriptedAdmob::Gift] = 2;
    ads->statusLogicIron = 1;
    ads->currConfig.fullDeltaTime4Gift = 60'000;
    ads->fullDeltalTimeCurr = 30'000;
    Heard heard;
    ASSERT_EQ(show(heard), 0);
    EXPECT_THAT(iron->shows, IsEmpty());
    ASSERT_EQ(admob->shows.size(), 1u);
    EXPECT_EQ(ads->walkState().gift.rotation, 0) << "the priority show leaves the rotation";
    EXPECT_EQ(sentCount("show_ads_reward_0"), 1u);
    EXPECT_EQ(sentCount("show_ads_reward_0_high"), 1u);
    const int64_t closedAt = GameHelper::CurrentTimeMilisReal();
    admob->answerShow(S::AD_CLOSE);
    // The last-interstitial time is set ahead of the clock: 60,000 - 30,000 puts it 30 s after the
    // close, and the running 30 s interval is added to that.
    EXPECT_EQ(ads->tFullShow, closedAt + 60'000 - 30'000)
        << "the 30 s interval then ends 60 s after the close";

    // Without the priority switch the rotation decides, and a plain close protects nothing.
    ads->statusLogicIron = 0;
    // Cleared so that the final check can tell an untouched value from the one left by the AdMob
    // close. The 6 s that follow get past the 5 s rewarded interval.
    ads->tFullShow = 0;
    app->runSeconds(6);
    Heard plain;
    ASSERT_EQ(show(plain), 0);
    EXPECT_EQ(iron->shows.size(), 1u);
    iron->answerShow(S::AD_CLOSE);
    EXPECT_EQ(ads->tFullShow, 0);
}

// While two ads are stacked, statusAds2 is 2 and the caller gets a single end. The rewarded ad's
// own close is held back, and the last close arrives as AD_CLOSE2.
TEST_F(RewardedAdsTest, ASecondAdStackedWithTheRewardedAdEndsTheRequestOnlyWithTheLastEnd) {
    iron->loaded[adtest::Scripted::Gift] = 1;
    admob->loaded[adtest::ScriptedAdmob::NativeFull] = 1;
    ObjectAdsCf& cf = ads->currConfig;
    cf.full2TypeShow = 2;
    cf.fullFlagFor2vscl = 2;
    cf.full2LevelStart = 0;
    cf.full2Starttime = cf.full2Sessiontime = cf.full2Deltatime = 0;
    cf.full2CountFull = 0;
    cf.full2StepShowCircle = {20};
    cf.full2StepShowRe.clear();
    cf.fullNtIsIc = 0;
    ads->countFullShowOfDay = 5;
    Heard heard;
    ASSERT_EQ(show(heard, "spin", true), 0);
    ASSERT_EQ(admob->shows.size(), 1u) << "the native second ad started with it";
    EXPECT_EQ(admob->shows[0].placement, "full_2_spin");
    EXPECT_EQ(ads->statusAds2, 2);
    EXPECT_EQ(ads->countFullShowOfDay, 5) << "a second ad uses no allowance";
    iron->answerShow(S::AD_SHOW);
    admob->answerShow(S::AD_SHOW);
    iron->answerShow(S::AD_REWARD_OK);
    iron->answerShow(S::AD_CLOSE);
    EXPECT_THAT(heard.states, ElementsAre(S::AD_SHOW, S::AD_SHOW2, S::AD_REWARD_OK))
        << "the second is still open";
    EXPECT_EQ(ads->count4AdShowing, 1);
    admob->answerShow(S::AD_CLOSE);
    // The repeated close must neither reach the caller again nor take the counters below zero.
    admob->answerShow(S::AD_CLOSE);  // a network that reports its close twice
    EXPECT_THAT(heard.states, ElementsAre(S::AD_SHOW, S::AD_SHOW2, S::AD_REWARD_OK, S::AD_CLOSE2));
    EXPECT_EQ(ads->statusAds2, 0);
    EXPECT_EQ(ads->count4AdShowing, 0);

    // Not allowed by the caller: no second ad, and the diagnostic says why.
    app->runSeconds(31);
    Heard alone;
    // The configuration that stacked an ad above is unchanged, so allowSecond alone makes the
    // difference: admob keeps its one show and statusAds2 stops at 1.
    ASSERT_EQ(show(alone, "spin", false), 0);
    EXPECT_EQ(admob->shows.size(), 1u);
    EXPECT_EQ(ads->statusAds2, 1);
}

TEST_F(RewardedAdsTest, ARepeatedOrSupersededEndOfAnAdReachesNobody) {
    iron->loaded[adtest::Scripted::Gift] = 1;
    // Without an interval the second request can follow the first close at once, which is what
    // lets a late answer meet a newer request.
    ads->currConfig.giftDeltatime = 0;
    Heard first;
    ASSERT_EQ(show(first), 0);
    // A copy of the first ad's callback, kept so that it can still be fired once the second ad is
    // running.
    AdCallBack old = iron->shows[0].cb;
    old(S::AD_CLOSE);
    old(S::AD_CLOSE);
    EXPECT_THAT(first.states, ElementsAre(S::AD_CLOSE));
    EXPECT_EQ(ads->statusAds2, 0);

    Heard second;
    ASSERT_EQ(show(second), 0);
    // A callback belongs to the request it was made for. If this failure were taken for the second
    // ad's, statusAds2 and the showing count would fall to 0 with that ad still open, and the
    // reward after it would go to the wrong request.
    old(S::AD_SHOW_FAIL);  // the first ad's late failure, after the next request started
    old(S::AD_REWARD_OK);
    EXPECT_THAT(second.states, IsEmpty());
    EXPECT_EQ(ads->statusAds2, 1);
    EXPECT_EQ(ads->count4AdShowing, 1);
    iron->answerShow(S::AD_CLOSE);
    EXPECT_THAT(second.states, ElementsAre(S::AD_CLOSE));
    EXPECT_THAT(first.states, ElementsAre(S::AD_CLOSE));
}

TEST_F(RewardedAdsTest, ACallbackThatAsksForTheNextAdAtTheCloseGetsIt) {
    iron->loaded[adtest::Scripted::Gift] = 1;
    ads->currConfig.giftDeltatime = 0;
    std::vector<int> heard;
    // A start value that showGift is not expected to return, so the 0 checked later can only come
    // from the nested call.
    int answer = 99;
    std::function<void(int)> again = [&](int s) {
        heard.push_back(s);
        // The size limit ends the chain: the first close makes the list one long and asks again,
        // the second makes it two long and does not.
        if (AD_State(s) == S::AD_CLOSE && heard.size() < 2)
            answer = ads->showGift("spin", 3, false, again, false, false, false);
    };
    ASSERT_EQ(ads->showGift("spin", 3, false, again, false, false, false), 0);
    iron->answerShow(S::AD_CLOSE);
    // The nested request ran inside the first ad's close, so the orchestrator must have released
    // that ad before calling back; otherwise the request would have been refused as overlapping.
    EXPECT_EQ(answer, 0);
    ASSERT_EQ(iron->shows.size(), 2u);
    iron->answerShow(S::AD_CLOSE);
    EXPECT_THAT(heard, ElementsAre(int(S::AD_CLOSE), int(S::AD_CLOSE)));
    EXPECT_EQ(ads->count4AdShowing, 0);
}

TEST_F(RewardedAdsTest, TheLoadWalkMovesOnAtAFailOrAWaitAndAnswersItsCallerOnce) {
    // The walk goes through 3 and 10 from the rotation, then 0 from the fallback list. Each
    // network is asked only after the previous one has answered, so the test must answer them in
    // that order.
    ads->currConfig.giftStepShowCircle = {3, 10};
    ads->currConfig.giftStepShowRe = {0};
    Heard loaded;
    ads->loadGift4ThisTurn("spin", 2, loaded.cb());
    ASSERT_EQ(iron->loads.size(), 1u);
    EXPECT_EQ(iron->loads[0].placement, "gift_spin");
    // AD_LOAD_OK_WAIT does not finish the walk: the next network is asked and the caller hears
    // nothing yet.
    iron->loads[0].cb(S::AD_LOAD_OK_WAIT);
    ASSERT_EQ(lower->loads.size(), 1u) << "network 10 next in the rotation";
    lower->loads[0].cb(S::AD_LOAD_FAIL);
    ASSERT_EQ(admob->loads.size(), 1u) << "then the fallback list";
    admob->loads[0].cb(S::AD_LOAD_OK);
    EXPECT_THAT(loaded.states, ElementsAre(S::AD_LOAD_OK));
    admob->loads[0].cb(S::AD_LOAD_OK);
    EXPECT_THAT(loaded.states, ElementsAre(S::AD_LOAD_OK)) << "a second answer reaches nobody";

    Heard failed;
    ads->loadGift4ThisTurn("spin", 2, failed.cb());
    // Iron has to fail first, because its failure is what creates the newest entry in lower's
    // loads that the next pass answers.
    for (auto* a : std::initializer_list<adtest::Scripted*>{iron, lower}) a->loads.back().cb(S::AD_LOAD_FAIL);
    admob->loads.back().cb(S::AD_LOAD_FAIL);
    // Three networks failed, but the caller is told once, after the last of them.
    EXPECT_THAT(failed.states, ElementsAre(S::AD_LOAD_FAIL));

    // Removal does not stop rewarded loads; the switch-off mask does, silently.
    AdsHelper::setRemoveAds(1, 0, 0);
    // A load may be asked for without a callback. It is iron's third, after one in each of the two
    // walks above.
    ads->loadGift4ThisTurn("spin", 2, nullptr);
    EXPECT_EQ(iron->loads.size(), 3u);
    ads->currConfig.maskAdsStatus = 3;
    Heard off;
    ads->loadGift4ThisTurn("spin", 2, off.cb());
    EXPECT_EQ(iron->loads.size(), 3u);
    EXPECT_THAT(off.states, IsEmpty());
}

}  // namespace
