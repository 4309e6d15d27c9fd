// The slot adapters' waterfall over a fake plug-in: id walks and passes, shows and their ends,
// banners, and the mends of the walk's known faults.
#include <gtest/gtest.h>

#include "ads/waterfall/SlotAdapterFixture.h"

namespace muster::adtest {
namespace {

using S = AD_State;

// Each test sets the fake plug-in's answers, calls an adapter, delivers callbacks by running
// frames, then compares two records: targetPlugin.calls for what reached the plug-in and heard for
// what reached the caller. Both only grow, so tests clear them wherever a comparison should start
// afresh.
class WaterfallAdapterTest : public SlotAdapterFixture {
  protected:
    // Loads an interstitial or rewarded ad of myTarget and has the plug-in fill it.
    void loaded(bool gift) {
        // Leaves one ad loaded and both records empty, so a test that follows sees only what its
        // show causes. The single callback fills the first id, and the walk goes no further.
        if (gift)
            target->loadGift("gift_default", answers("load"));
        else
            target->loadFull("full_default", answers("load"));
        targetPlugin.callBack(gift ? "onGiftLoaded" : "onFullLoaded");
        app->runFrames(1);
        // Cleared after the frame, because the load's own answer arrives in it; clearing earlier
        // would leave that answer in front of the show's.
        heard.clear();
        targetPlugin.calls.clear();
    }
};

// One run of the walk: toTryLoad is the number of passes and loads the calls expected. With two
// ids, one pass gives 2 loads and two passes give 3, since the extra pass repeats only the last
// id.
struct PassCase {
    int toTryLoad;
    std::vector<std::string> loads;
};

TEST_F(WaterfallAdapterTest, EachIdIsTriedOnceAndTheLastAgainPerExtraPassOneSecondApart) {
    for (const PassCase& c :
         {PassCase{1, {"loadFull(\"mt-full-1\")", "loadFull(\"mt-full-2\")"}},
          PassCase{2, {"loadFull(\"mt-full-1\")", "loadFull(\"mt-full-2\")", "loadFull(\"mt-full-2\")"}}}) {
        SCOPED_TRACE(c.toTryLoad);
        heard.clear();
        targetPlugin.calls.clear();
        target->toTryLoad = c.toTryLoad;
        target->loadFull("full_default", answers("load"));
        // Raises one failure for each load expected. A load that was never started would show up
        // as a missing entry in the comparison of calls below.
        for (size_t i = 0; i < c.loads.size(); ++i) {
            targetPlugin.callBack("onFullLoadFail", {std::string("no fill")});
            app->runFrames(1);
            // With three loads, i = 0 moves from id 1 to id 2 without a wait, i = 1 needs the
            // second before id 2 is tried again, and i = 2 skips the run because the final wait is
            // measured below.
            if (i + 1 < c.loads.size() && i > 0) run(1.0);  // the wait before a further pass
        }
        // 0.9 and then 0.2 seconds straddle the one-second mark: silent at 0.9, answered by 1.1.
        run(0.9);
        EXPECT_TRUE(heard.empty()) << "answered a second after the last failure";
        run(0.2);
        EXPECT_EQ(targetPlugin.calls, c.loads);
        EXPECT_EQ(heard, std::vector<std::string>{st("load", S::AD_LOAD_FAIL)});
        EXPECT_EQ(target->getFullLoaded("full_default"), 0);
    }
}

TEST_F(WaterfallAdapterTest, ShortRepeatedOrEmptyListsNeverReadOutOfRangeAndEmptyOnesFailWithoutThePlugin) {
    // The first call expected is "abcd", the fourth entry, so the two- and three-character entries
    // before it are passed over. The lists are read when initFull or initGift runs, so the
    // configuration must be changed first.
    helper->currConfig.mytargetStepFloorECPMFull = "ab;abc;xyz;abcd;abcd";
    target->initFull();
    target->loadFull("full_other", answers("four"));
    EXPECT_EQ(targetPlugin.calls, std::vector<std::string>{"loadFull(\"abcd\")"})
        << "falls back to the default";
    helper->currConfig.mytargetStepFloorECPMGift = "ab;abc;x";
    target->initGift();
    target->loadGift("gift_default", answers("none"));
    // No frame runs before this check: a placement with no usable id is answered inside the call,
    // unlike one whose ids fail.
    EXPECT_EQ(heard, std::vector<std::string>{st("none", S::AD_LOAD_FAIL)}) << "answered at once";
    // The one call is the interstitial load from above; the rewarded load added none.
    EXPECT_EQ(targetPlugin.calls.size(), 1u);
}

TEST_F(WaterfallAdapterTest, RebuildingPlacementsKeepsARunningLoadAndTheMarksOfIdsStillListed) {
    // This load stays unanswered across the rebuild below, while the banner's first id is loaded
    // before it. The two cover a running walk and a kept mark.
    target->loadFull("full_default", answers("load"));
    target->showBanner("bn_default", 1, 320, 50, nullptr, 0, false);
    targetPlugin.callBack("onBannerLoaded");
    app->runFrames(1);
    helper->currConfig.mytargetStepFloorECPMFull = "mt-full-1;mt-full-7";
    // The loaded id moves from first to second place, so the mark has to follow the id and not its
    // position. By position, mt-bn-9 would be shown.
    helper->currConfig.mytargetStepFloorECPMBanner = "mt-bn-9;mt-bn-1";
    target->initFull();
    target->initBanner();
    targetPlugin.callBack("onFullLoaded");
    app->runFrames(1);
    EXPECT_EQ(heard, std::vector<std::string>{st("load", S::AD_LOAD_OK)})
        << "the caller still hears its load";
    targetPlugin.calls.clear();
    target->showBanner("bn_default", 1, 320, 50, answers("bn"), 0, false);
    EXPECT_EQ(targetPlugin.calls, std::vector<std::string>{"showBanner(\"mt-bn-1\",1,320,0,false,0f)"})
        << "the loaded id, still listed, shows at once";
    EXPECT_EQ(heard.back(), st("bn", S::AD_SHOW));
}

// An immediate show reports its refusal through the return value and calls nobody. A delayed one
// has already returned true when the plug-in refuses, so the callback must carry the failure; a
// rewarded ad then hears AD_REWARD_FAIL before AD_SHOW_FAIL.
struct RefusalCase {
    bool gift;
    float delay;
    bool result;
    std::vector<std::string> answers;
};

TEST_F(WaterfallAdapterTest, ARefusedShowEndsAsFailedAndItsAdIsSpent) {
    targetPlugin.showAnswer = false;
    for (const RefusalCase& c : {
             RefusalCase{false, 0, false, {}},
             RefusalCase{true, 0, false, {}},
             RefusalCase{false, 0.5f, true, {st("show", S::AD_SHOW_FAIL)}},
             RefusalCase{true, 0.5f, true, {st("show", S::AD_REWARD_FAIL), st("show", S::AD_SHOW_FAIL)}},
         }) {
        SCOPED_TRACE(std::string(c.gift ? "gift" : "full") + " delay " + std::to_string(c.delay));
        // Every case needs a new load, because the refused show before it used up the ad.
        loaded(c.gift);
        const bool result = c.gift ? target->showGift("gift_x", c.delay, answers("show"))
                                   : target->showFull("full_x", c.delay, false, answers("show"));
        EXPECT_EQ(result, c.result);
        run(c.delay + 0.1);
        EXPECT_EQ(heard, c.answers);
        EXPECT_EQ(c.gift ? target->getGiftLoaded("gift_x") : target->getFullLoaded("full_x"), 0);
        // A dismissal arriving after the refusal must find no callback left, or the caller would
        // hear a second end.
        targetPlugin.callBack(c.gift ? "onGiftDismissed" : "onFullDismissed");
        app->runFrames(1);
        EXPECT_EQ(heard, c.answers) << "nothing after the end";
    }
}

// The cases run in order on one adapter and the last depends on the one before: its reward came
// after the dismissal, and if it were remembered, the next ad would answer AD_REWARD_OK without
// having earned it.
struct RewardCase {
    const char* name;
    std::vector<std::string> callbacks;
    std::vector<std::string> answers;
};

TEST_F(WaterfallAdapterTest, TheRewardCountsWhenItComesBeforeTheDismissalAndNeverForTheNextAd) {
    for (const RewardCase& c : {
             RewardCase{"reward first",
                        {"onGiftShowed", "onGiftReward", "onGiftDismissed"},
                        {st("show", S::AD_SHOW), st("show", S::AD_REWARD_OK), st("show", S::AD_CLOSE)}},
             RewardCase{"no reward",
                        {"onGiftShowed", "onGiftDismissed"},
                        {st("show", S::AD_SHOW), st("show", S::AD_REWARD_FAIL), st("show", S::AD_CLOSE)}},
             RewardCase{"reward late",
                        {"onGiftShowed", "onGiftDismissed", "onGiftReward"},
                        {st("show", S::AD_SHOW), st("show", S::AD_REWARD_FAIL), st("show", S::AD_CLOSE)}},
             RewardCase{"after a late one",
                        {"onGiftShowed", "onGiftDismissed"},
                        {st("show", S::AD_SHOW), st("show", S::AD_REWARD_FAIL), st("show", S::AD_CLOSE)}},
         }) {
        SCOPED_TRACE(c.name);
        loaded(true);
        ASSERT_TRUE(target->showGift("gift_x", 0, answers("show")));
        EXPECT_EQ(targetPlugin.calls, std::vector<std::string>{"showGift()"});
        // All the callbacks are queued before a single frame runs, so the outcome rests on their
        // order alone and not on the frames between them.
        for (const std::string& callback : c.callbacks) targetPlugin.callBack(callback);
        app->runFrames(1);
        EXPECT_EQ(heard, c.answers);
    }
}

TEST_F(WaterfallAdapterTest, AFailedShowAnswersOnceAndMarksThePlacementNotLoaded) {
    loaded(false);
    ASSERT_TRUE(target->showFull("full_x", 0, false, answers("show")));
    targetPlugin.callBack("onFullFailedToShow", {std::string("gone")});
    app->runFrames(1);
    EXPECT_EQ(heard, std::vector<std::string>{st("show", S::AD_SHOW_FAIL)});
    EXPECT_EQ(target->getFullLoaded("full_x"), 0);
}

TEST_F(WaterfallAdapterTest, YandexSpendsItsAdAtTheShowAndASecondShowDropsTheFirstCallback) {
    // The null callback keeps the load's answer out of heard, which must stay empty to the end.
    yandex->loadFull("full_default", nullptr);
    yandexPlugin.callBack("onFullLoaded");
    app->runFrames(1);
    ASSERT_TRUE(yandex->showFull("full_x", 0, false, answers("first")));
    // Checked before any callback is delivered: the show itself clears the mark, not the
    // dismissal.
    EXPECT_EQ(yandex->getFullLoaded("full_x"), 0);
    // Refused because the ad is spent, yet it still replaces the first callback. The showed and
    // dismissed events that follow therefore reach neither caller.
    EXPECT_FALSE(yandex->showFull("full_x", 0, false, answers("second")));
    yandexPlugin.callBack("onFullShowed");
    yandexPlugin.callBack("onFullDismissed");
    app->runFrames(1);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(yandex->getname(), "myYandex");
    EXPECT_EQ(yandex->fullAdNetwork, "yandex");
}

TEST_F(WaterfallAdapterTest, AYandexShowRefusedAfterItsDelayLeavesALoadBegunMeanwhileRunning) {
    yandex->loadFull("full_default", nullptr);
    yandexPlugin.callBack("onFullLoaded");
    app->runFrames(1);
    yandexPlugin.calls.clear();
    yandexPlugin.showAnswer = false;
    ASSERT_TRUE(yandex->showFull("full_x", 0.5f, false, answers("show")));
    // Possible during the delay because the show has already spent the ad, so the placement counts
    // as not loaded and a new walk may start.
    yandex->loadFull("full_default", answers("next"));
    run(0.6);
    EXPECT_EQ(heard, std::vector<std::string>{st("show", S::AD_SHOW_FAIL)});
    // Probes whether the refusal disturbed the walk. Had it reset the loading state, a second
    // loadFull would be recorded and "ignored" would be heard in place of "next".
    yandex->loadFull("full_default", answers("ignored"));
    yandexPlugin.callBack("onFullLoaded");
    app->runFrames(1);
    EXPECT_EQ(yandexPlugin.calls, (std::vector<std::string>{"loadFull(\"ya-full-1\")", "showFull()"}))
        << "the running load is not started again";
    EXPECT_EQ(heard, (std::vector<std::string>{st("show", S::AD_SHOW_FAIL), st("next", S::AD_LOAD_OK)}));
    EXPECT_EQ(yandex->getFullLoaded("full_x"), 1);
}

TEST_F(WaterfallAdapterTest, WithoutABridgeEveryIdFailsAndTheWalkEnds) {
    engine::GameObject::destroy(&AdsMyTargetBridge::Instance()->gameObject());
    app->runFrames(1);
    target->loadBanner("bn_default", answers("banner"));
    target->loadFull("full_default", answers("full"));
    EXPECT_TRUE(heard.empty()) << "never inside the call";
    // No plug-in is there to call back, so the walk must fail each id by itself; 1.2 seconds also
    // covers the wait before the answer.
    run(1.2);
    EXPECT_EQ(heard, (std::vector<std::string>{st("banner", S::AD_LOAD_FAIL), st("full", S::AD_LOAD_FAIL)}));
}

TEST_F(WaterfallAdapterTest,
       ABannerLoadedWhileNotWantedIsHiddenAndOneThatFailsOnScreenIsNoLongerShownDirectly) {
    target->loadBanner("bn_default", answers("pre"));
    targetPlugin.callBack("onBannerLoaded");
    app->runFrames(1);
    // A banner is loaded by showing it, here with zeros for the placing since nothing asked for it
    // yet. Once loaded it would be visible, hence the hide straight after.
    EXPECT_EQ(targetPlugin.calls,
              (std::vector<std::string>{"showBanner(\"mt-bn-1\",0,0,0,false,0f)", "hideBanner()"}));
    EXPECT_EQ(heard, std::vector<std::string>{st("pre", S::AD_LOAD_OK)});

    targetPlugin.calls.clear();
    EXPECT_TRUE(target->showBanner("bn_default", 1, 320, 50, answers("show"), 0, false));
    // The same callback as before, but now the banner is wanted, so no hideBanner may follow.
    targetPlugin.callBack("onBannerLoaded");
    app->runFrames(1);
    EXPECT_EQ(targetPlugin.calls, std::vector<std::string>{"showBanner(\"mt-bn-1\",1,320,0,false,0f)"})
        << "shown again, and kept";

    // The banner on screen fails (a refresh): its id needs a load again.
    targetPlugin.callBack("onBannerLoadFail", {std::string("expired")});
    app->runFrames(1);
    targetPlugin.calls.clear();
    // The recorded call looks the same as for a direct show, because loading also goes through
    // showBanner. Only the false result tells that a load was started.
    EXPECT_FALSE(target->showBanner("bn_default", 1, 320, 50, answers("again"), 0, false));
    EXPECT_EQ(targetPlugin.calls, std::vector<std::string>{"showBanner(\"mt-bn-1\",1,320,0,false,0f)"});
}

TEST_F(WaterfallAdapterTest, AWalkThatReachesAnIdLoadedBeforeShowsItThenAnswers) {
    // A first walk loads id 3 only: its mark stays.
    target->loadBanner("bn_default", nullptr);
    targetPlugin.callBack("onBannerLoadFail", {std::string("no fill")});
    targetPlugin.callBack("onBannerLoadFail", {std::string("no fill")});
    targetPlugin.callBack("onBannerLoaded");
    app->runFrames(1);
    // A second walk, wanted on screen while it runs, fails ids 1 and 2 and reaches id 3.
    target->loadBanner("bn_default", answers("walk"));
    // Returns false because the walk is still running, but records that the banner is wanted: the
    // later ids are asked for with 1 and 320 in place of zeros. The walk keeps its own callback,
    // so "ignored" is not heard.
    EXPECT_FALSE(target->showBanner("bn_default", 1, 320, 50, answers("ignored"), 0, false));
    targetPlugin.calls.clear();
    targetPlugin.callBack("onBannerLoadFail", {std::string("no fill")});
    targetPlugin.callBack("onBannerLoadFail", {std::string("no fill")});
    // No callback is raised for id 3; the mark left by the first walk answers for it.
    app->runFrames(2);
    EXPECT_EQ(targetPlugin.calls, (std::vector<std::string>{"showBanner(\"mt-bn-2\",1,320,0,false,0f)",
                                                            "showBanner(\"mt-bn-3\",1,320,0,false,0f)"}))
        << "id 3 is shown before the answer";
    EXPECT_EQ(heard, std::vector<std::string>{st("walk", S::AD_LOAD_OK)});
}

}  // namespace
}  // namespace muster::adtest
