// Second full-screen ads and the rewarded formats of an interstitial turn: the names they go
// under, the network families, the gate's answers with its load-ahead level, code 10 beside an
// AdMob first ad, the load walk, and when a turn goes to a rewarded format and loads it.
#include <gmock/gmock.h>

#include "ads/core/AdKeys.h"
#include "ads/core/second/SecondAdRules.h"
#include "ads/support/FullScreenFixture.h"
#include "foundation/GameHelper.h"
#include "foundation/PlayerPrefsBase.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using S = AD_State;

namespace {

// Checks the naming and network family rules as plain functions, then runs the orchestrator
// against scripted adapters. A test sets the policy in currConfig, asks for a show or a load, and
// reads which adapter was asked and with what. The adapters record their calls and the test
// answers them by hand, so a walk stands still until its current step is answered. The states
// passed on to the caller are collected in a Heard, where both their order and their absence
// matter.
TEST(SecondAdRules, NamesAndFamilies) {
    const struct {
        const char* given;
        // Every gift_ or full_ in the name becomes full_2_, not just the one at the front. A name
        // that already has full_2_ is not changed again, and a name with neither gets it as a
        // prefix.
        const char* renamed;
    } names[] = {{"gift_default", "full_2_default"}, {"gift_x_gift_y", "full_2_x_full_2_y"},
                 {"full_win", "full_2_win"},         {"full_a_full_b", "full_2_a_full_2_b"},
                 {"full_2_win", "full_2_win"},       {"menu", "full_2_menu"}};
    for (auto& n : names) EXPECT_EQ(second::full2Name(n.given), n.renamed) << n.given;

    const struct {
        const char* first;
        const char* second;
        // Names match by family and without regard to case, so "Google AdMob" equals admob.
        // Neither a mere fragment such as "a" nor an empty name belongs to a family.
        bool same;
    } families[] = {
        {"admob", "Google AdMob", true}, {"google", "admanager", true}, {"max", "applovin", true},
        {"fb", "Meta Audience", true},   {"facebook", "fb", true},      {"mintegral", "Mintegral", true},
        {"admob", "mintegral", false},   {"pangle", "ByteDance", true}, {"liftoff", "vungle", true},
        {"ironsource", "unity", false},  {"a", "admob", false},         {"admob", "", false},
        {"ironsource", "admob", false}};
    for (auto& f : families)
        EXPECT_EQ(second::checkAdShowIsSame(f.first, f.second), f.same) << f.first << " / " << f.second;
}

// Starts from a policy that lets a second ad through at level 5: start level 3, start times of
// zero and no earlier show. Each test then tightens the rule it is about.
class SecondAdsTest : public adtest::FullScreenFixture {
  protected:
    void SetUp() override {
        FullScreenFixture::SetUp();
        ObjectAdsCf& cf = ads->currConfig;
        // Bits 1, 2 and 4 together; with 4 alone the gate refuses second ads.
        cf.fullFlagFor2vscl = 7;
        cf.full2TypeShow = 1;
        cf.full2LevelStart = 3;
        cf.full2Starttime = cf.full2Sessiontime = 0;
        cf.full2Deltatime = 30'000;
        cf.full2CountFull = 0;
        cf.full2Numover = 1;
        // The rotation tries code 10, the lower adapter's interstitial, and then 20, the AdMob
        // native ad. Code 21, the AdMob open ad, is the fallback after both.
        cf.full2StepShowCircle = {10, 20};
        cf.full2StepShowRe = {21};
        cf.fullNtIsIc = 0;
        ads->countFullShowOfDay = 5;
        ads->tFull2Show = 0;
    }
    // The default first network is outside the AdMob family, so code 10 is not passed over unless
    // a test names another one.
    bool show(Heard& heard, const std::string& firstNetwork = "ironsource", int level = 5) {
        return ads->showFull2("full_win", level, false, true, 0, false, true, 0, firstNetwork, 0, false,
                              heard.cb());
    }
};

TEST_F(SecondAdsTest, TheGateAnswersByItsRulesInOrderAndLoadsLookOneLevelAhead) {
    ObjectAdsCf& cf = ads->currConfig;
    EXPECT_EQ(ads->checkShowFull2("full_win", 2, false), 0) << "below the start level";
    // The same level 2 is judged as 2 + 1 = 3 for a load, which reaches the start level.
    EXPECT_EQ(ads->checkShowFull2("full_win", 2, true), 1) << "a load prepares the next level";
    ads->tFull2Show = GameHelper::CurrentTimeMilisReal() - 10'000;
    EXPECT_EQ(ads->checkShowFull2("full_win", 5, false), 2) << "within the interval: load only";
    // The last show is still 10 s old, which gave 2 a moment ago, so the answer -1 shows that this
    // count is checked before the interval.
    ads->countFullShowOfDay = 0;
    EXPECT_EQ(ads->checkShowFull2("full_win", 5, false), -1);
    // The count is still 0, yet the answer is now -2 and not -1: the flag is checked first of all.
    cf.fullFlagFor2vscl = 4;  // the collapsible banner's bit alone
    for (int level : {0, 5, 50}) EXPECT_EQ(ads->checkShowFull2("full_win", level, false), -2);
    Heard heard;
    EXPECT_FALSE(show(heard));
    // A refused load answers its caller with a failure at once, without asking an adapter, while
    // the refused show above left the callback silent. Hence exactly one state.
    ads->loadFull2("full_win", 5, heard.cb());
    EXPECT_THAT(heard.states, ElementsAre(S::AD_LOAD_FAIL));
    EXPECT_THAT(lower->loads, IsEmpty());
    EXPECT_THAT(admob->loads, IsEmpty());
}

TEST_F(SecondAdsTest, RightAfterInstallTheStartRulesLetOnlyLoadsThroughAndLaterNothing) {
    ObjectAdsCf& cf = ads->currConfig;
    // Three stretches of the 60 s start time: at 0 s the answer is 2, at 21 s it is 0, and at 21 +
    // 40 = 61 s the rule is met and gives 1.
    cf.full2Starttime = 60'000;
    EXPECT_EQ(ads->checkShowFull2("full_win", 5, false), 2) << "under 20 s since the first open and the run";
    app->runSeconds(21);
    EXPECT_EQ(ads->checkShowFull2("full_win", 5, false), 0);
    app->runSeconds(40);
    EXPECT_EQ(ads->checkShowFull2("full_win", 5, false), 1);
}

TEST_F(SecondAdsTest, TheLowFloorInterstitialIsPassedOverBesideAnAdmobFirstAdUnlessItFollowsTheEnd) {
    // The low-floor ad is ready, so its empty show list below can only mean that it was passed
    // over.
    lower->loaded[adtest::Scripted::Full] = 1;
    admob->loaded[adtest::ScriptedAdmob::NativeFull] = 1;
    Heard beside;
    ASSERT_TRUE(show(beside, "Google AdMob"));
    EXPECT_THAT(lower->shows, IsEmpty());
    ASSERT_EQ(admob->shows.size(), 1u);
    EXPECT_EQ(admob->shows[0].placement, "full_2_win");
    // Code 10 was skipped and code 20 shown, so the position moved two places in a list of two and
    // is back at 0.
    EXPECT_EQ(ads->walkState().full2.rotation, 0) << "both rotation codes were passed";

    ads->currConfig.full2TypeShow = 4;
    // Forgets the show just made; otherwise the 30 s interval would refuse the second request.
    ads->tFull2Show = 0;
    Heard after;
    ASSERT_TRUE(show(after, "Google AdMob"));
    EXPECT_EQ(lower->shows.size(), 1u) << "from type 4 on code 10 is tried";
    lower->answerShow(S::AD_SHOW);
    // Set by hand in place of a real first ad. With one ad left open, the failure of the second ad
    // is the end of the request and reaches the caller as AD_SHOW_FAIL2.
    ads->statusAds2 = 1;  // the request's first ad has ended: this one is the last open
    lower->answerShow(S::AD_SHOW_FAIL);
    EXPECT_THAT(after.states, ElementsAre(S::AD_SHOW2, S::AD_SHOW_FAIL2));
}

TEST_F(SecondAdsTest, RefusalsLeaveTheRequestAndAFailedWalkLoadsForTheLevel) {
    Heard playing;
    EXPECT_FALSE(ads->showFull2("full_win", 5, false, true, 1, false, true, 0, "", 0, false, playing.cb()));
    // One request in three may now show. The count goes from 0 to 1 and 2 with a refusal each
    // time, and the third request gets as far as the walk.
    ads->currConfig.full2Numover = 3;
    ads->deltaloverCountFull2 = 0;
    Heard counted;
    EXPECT_FALSE(show(counted)) << "the first of three";
    EXPECT_EQ(ads->deltaloverCountFull2, 1);
    EXPECT_FALSE(show(counted));
    EXPECT_FALSE(show(counted)) << "the third passes the count, but nothing is ready";
    ASSERT_EQ(lower->loads.size(), 1u) << "the failed walk loads second ads, from code 10";
    EXPECT_EQ(lower->loads[0].placement, "full_2_win");
    // Each failure answered here moves the load on by one code: 10, then 20, then 21 from the
    // fallback list. The next adapter is not asked before the answer.
    lower->loads[0].cb(S::AD_LOAD_FAIL);
    ASSERT_EQ(admob->loads.size(), 1u);
    EXPECT_EQ(admob->loads[0].kind, adtest::ScriptedAdmob::NativeFull);
    admob->loads[0].cb(S::AD_LOAD_FAIL);
    ASSERT_EQ(admob->loads.size(), 2u);
    EXPECT_EQ(admob->loads[1].kind, adtest::ScriptedAdmob::OpenAd) << "then the fallback list";
    // Refused requests do not call back; the caller learns of them from the false result alone.
    EXPECT_THAT(playing.states, IsEmpty());
    EXPECT_THAT(counted.states, IsEmpty());
}

// An interstitial that brings its second ad: the second ad is shown at once and the interstitial
// a moment later, so that it lies on top; the two are on screen together and the caller hears
// one end, from whichever ad ends last.
TEST_F(SecondAdsTest, AnInterstitialAndItsSecondAdStartTogetherAndTheCallerHearsTheLastEndOnly) {
    ObjectAdsCf& cf = ads->currConfig;
    // Code 3 alone, with no fallback, makes the ironsource adapter the sole source of the
    // interstitial, while the second ad comes from code 10.
    cf.fullStepShowCircle = {3};
    cf.fullStepShowRe.clear();
    cf.fullSessionStart = cf.fullLevelStart = 0;
    cf.fullTimeStart = 0;
    iron->loaded[adtest::Scripted::Full] = 1;
    lower->loaded[adtest::Scripted::Full] = 1;
    const struct {
        const char* what;
        bool interstitialEndsFirst;
        // The state the caller gets at the end belongs to the ad closed last: AD_CLOSE2 when that
        // is the second ad, AD_CLOSE when it is the interstitial.
        AD_State end;
    } cases[] = {{"the interstitial on top is closed first", true, S::AD_CLOSE2},
                 {"the second ad beneath is closed first", false, S::AD_CLOSE}};
    for (const auto& c : cases) {
        clearCalls(*iron);
        clearCalls(*lower);
        // The second round starts right after the first, so without this the 30 s interval would
        // hold its second ad back.
        ads->tFull2Show = 0;
        Heard heard;
        ASSERT_TRUE(ads->showFull("continue_win", 5, 0, 0, 0, false, false, false, heard.cb(), false, true))
            << c.what;
        ASSERT_EQ(iron->shows.size(), 1u) << c.what;
        ASSERT_EQ(lower->shows.size(), 1u) << c.what << ": the second ad starts with it";
        EXPECT_FLOAT_EQ(iron->shows[0].delay, 0.1f) << "the interstitial a moment later";
        EXPECT_FLOAT_EQ(lower->shows[0].delay, 0);
        EXPECT_EQ(lower->shows[0].placement, "full_2_continue_win");
        // Counts the request's ads still open. The first close brings it down to one and is kept
        // from the caller; the second brings it to zero and is passed on.
        EXPECT_EQ(ads->statusAds2, 2);
        iron->answerShow(S::AD_SHOW);
        lower->answerShow(S::AD_SHOW);
        (c.interstitialEndsFirst ? iron : lower)->answerShow(S::AD_CLOSE);
        EXPECT_THAT(heard.states, ElementsAre(S::AD_SHOW, S::AD_SHOW2)) << c.what << ": one ad is still up";
        EXPECT_EQ(ads->count4AdShowing, 1) << c.what;
        (c.interstitialEndsFirst ? lower : iron)->answerShow(S::AD_CLOSE);
        EXPECT_THAT(heard.states, ElementsAre(S::AD_SHOW, S::AD_SHOW2, c.end)) << c.what;
        EXPECT_EQ(ads->statusAds2, 0) << c.what;
        EXPECT_EQ(ads->count4AdShowing, 0) << c.what;
    }
}

// Gives the rewarded formats 90 s start times, 240 s between shows, two shows per run and five in
// all, with no show made yet.
class RewardedFormatsTest : public adtest::FullScreenFixture {
  protected:
    void SetUp() override {
        FullScreenFixture::SetUp();
        ObjectAdsCf& cf = ads->currConfig;
        // cfFullRw 2, 2, 5, 90, 90, 240.
        cf.fullRwType = 2;
        cf.fullRwNumSession = 2;
        cf.fullRwNumTotal = 5;
        cf.fullRwTimeStart = 90;
        cf.fullRwTimeSession = 90;
        cf.fullRwDeltatime = 240;
        ads->fullRwTimeShow = 0;
    }
};

TEST_F(RewardedFormatsTest, ATurnGoesToARewardedFormatOnItsClocksAndCountsAndLoadsThirtySecondsAhead) {
    // A load may start 30 s before a show, at 90 - 30 = 60 s, so 59 s is just short and the next
    // 1.1 s go past it.
    app->runSeconds(59);
    clearCalls(*admob);  // the start-up's interstitial loads asked it for its native standby
    ads->checkLoadLogicFullRw("full_win");
    EXPECT_THAT(admob->loads, IsEmpty());
    app->runSeconds(1.1);
    EXPECT_FALSE(ads->checkShowLogicFullRw("full_win"));
    ads->checkLoadLogicFullRw("full_win");
    ASSERT_EQ(admob->loads.size(), 1u) << "60 s in: the load starts";
    EXPECT_EQ(admob->loads[0].kind, adtest::ScriptedAdmob::RwInter);
    admob->loads[0].cb(S::AD_LOAD_FAIL);
    ASSERT_EQ(admob->loads.size(), 2u) << "type 2 falls over to the other format once";
    EXPECT_EQ(admob->loads[1].kind, adtest::ScriptedAdmob::RwRw);
    admob->loads[1].cb(S::AD_LOAD_FAIL);
    EXPECT_EQ(admob->loads.size(), 2u);

    app->runSeconds(30);
    EXPECT_TRUE(ads->checkShowLogicFullRw("full_win")) << "90 s after the first open and into the run";
    // Reports a show without playing an ad. It raises the run's count, stores the total and
    // restarts the 240 s interval, which is why the check just below turns false.
    ads->rewardedFormats().onShown();
    EXPECT_EQ(ads->fullRwNumSession, 1);
    EXPECT_EQ(PlayerPrefsBase::Instance().get(ad_keys::kFullRwCount), 1);
    EXPECT_FALSE(ads->checkShowLogicFullRw("full_win"));
    app->runSeconds(240);
    EXPECT_TRUE(ads->checkShowLogicFullRw("full_win")) << "240 s after the last";
    ads->rewardedFormats().onShown();
    // The interval has passed again, so the refusal can only come from the run's count of two.
    app->runSeconds(241);
    EXPECT_FALSE(ads->checkShowLogicFullRw("full_win")) << "two per run";
    // Clears the run's count so that the total of five is the one limit left to refuse. Further
    // down the total is cleared in turn, leaving the type -1.
    ads->fullRwNumSession = 0;
    ads->fullRwNumTotal = 5;
    EXPECT_FALSE(ads->checkShowLogicFullRw("full_win")) << "five in all";
    ads->currConfig.fullRwType = -1;
    ads->fullRwNumTotal = 0;
    EXPECT_FALSE(ads->checkShowLogicFullRw("full_win")) << "switched off";
}

TEST_F(RewardedFormatsTest, AShowTimeJustAheadOfTheDeviceClockCountsAsZeroSecondsAgo) {
    ObjectAdsCf& cf = ads->currConfig;
    // With both start times at zero, the interval since the last show is the rule left to decide.
    cf.fullRwTimeStart = 0;
    cf.fullRwTimeSession = 0;
    cf.fullRwDeltatime = 30;
    // The show time comes from the UTC clock; half a second ahead of the device clock it is
    // 0 whole seconds ago, so the load rule (30 s less) passes and the show rule does not.
    ads->fullRwTimeShow = GameHelper::CurrentTimeMilisReal() + 500;
    // Drops the loads recorded so far, so the single one expected below comes from this test's own
    // request.
    clearCalls(*admob);
    EXPECT_FALSE(ads->checkShowLogicFullRw("full_win"));
    ads->checkLoadLogicFullRw("full_win");
    EXPECT_EQ(admob->loads.size(), 1u);
}

}  // namespace
