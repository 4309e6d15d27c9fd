// Interstitial requests through the orchestrator over test networks: the waterfall to the first
// network with an ad, what the caller hears and what a shown ad moves (clocks, counts, the
// allowance, events), the call-count rule across requests, the close watch ending a request
// whose close never came (once), answers after the end, a caller that asks again from its end,
// and the load walk's answers.
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ads/orchestrator/OrchestratorFixture.h"
#include "ads/support/ScriptedAdsInScene.h"

using namespace muster;
using engine::AdKind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class InterstitialTest : public adtest::OrchestratorFixture {
  protected:
    // A started orchestrator whose interstitial list is "8, 9" over two test networks.
    AdsHelper& begin(Stored stored = {}) {
        // The order matters: the orchestrator has to run before networks can be added to it, and
        // the list "8, 9" is set after the start-up loads, so those do not touch the scripted
        // networks. A test calls begin() first; until then target and yandex are null.
        AdsHelper& ads = start(std::move(stored));
        app->runSeconds(2.5);  // past the start-up's first interstitial loads
        scripted.emplace(*app, *threads);
        target = &scripted->add(ads, 8, "mytarget");
        yandex = &scripted->add(ads, 9, "yandex");
        ads.currConfig.fullStepShowCircle = {8, 9};
        ads.currConfig.fullStepShowRe.clear();
        ads.currConfig.fullDefaultNumover = 1;
        return ads;
    }
    // All requests of a test write into the same list, so a test that looks at a later request on
    // its own clears the list first.
    AdCallBack heard() {
        return [this](AD_State s) { states.push_back(s); };
    }
    // True means that the request was accepted and its answers will follow through cb. False means
    // refused, and cb then hears nothing at all.
    bool show(AdsHelper& ads, const std::string& placement, AdCallBack cb, bool checkNumOver = false) {
        return ads.showFull(placement, 1, 0, 0, 0, false, false, checkNumOver, std::move(cb), true, false);
    }
    size_t sentCount(const std::string& event) const {
        return size_t(std::count(events.begin(), events.end(), event));
    }

    std::optional<adtest::ScriptedAdsInScene> scripted;
    adtest::ScriptedAdapter* target = nullptr;
    adtest::ScriptedAdapter* yandex = nullptr;
    std::vector<AD_State> states;
};

TEST_F(InterstitialTest, AShownInterstitialWalksToTheNetworkWithAnAdAndEndsOnceWithItsBookkeeping) {
    AdsHelper& ads = begin();
    // The ad is loaded under "full_default" while the request below names "continue_win", and it
    // is served all the same. Network 8 has no ad, so the walk passes it and goes on to 9.
    scripted->ready(*yandex, "full_default");
    const int leftBefore = ads.countFullShowOfDay;
    const int64_t asked = GameHelper::CurrentTimeMilisReal();
    ASSERT_TRUE(show(ads, "continue_win", heard()));
    EXPECT_THAT(states, IsEmpty()) << "nothing inside the call";
    EXPECT_EQ(ads.count4AdShowing, 1);
    EXPECT_EQ(ads.nameShowFullGift, "yandex");
    EXPECT_EQ(ads.idxFullShowCircle, 0) << "both rotation positions passed";
    EXPECT_EQ(ads.countFullShowOfDay, leftBefore - 1);
    // The clock is written twice: with the time of the request when the ad starts and again at the
    // close. The second write keeps a long ad from using up the interval to the next one.
    EXPECT_EQ(ads.tFullShow, asked);
    EXPECT_EQ(storedInt("count_full_4_point"), 1);
    EXPECT_EQ(ads.statusAds2, 1);
    for (const char* event :
         {"show_ads_full_call", "show_ads_total", "show_ads_full", "show_ads_full_9", "show_ads_total_001"})
        EXPECT_EQ(sentCount(event), 1u) << event;
    app->runSeconds(3.5);
    EXPECT_THAT(states, ElementsAre(AD_State::AD_SHOW, AD_State::AD_CLOSE));
    EXPECT_EQ(ads.count4AdShowing, 0);
    EXPECT_EQ(ads.statusAds2, 0);
    EXPECT_GT(ads.tFullShow, asked + 3'000) << "the pacing counts from the close";
    EXPECT_EQ(ads._cbFullShow, nullptr);
    EXPECT_EQ(scripted->shows(), 1u);
}

TEST_F(InterstitialTest, ARefusedRequestIsNeverAnsweredAndTheCallCountStillRises) {
    AdsHelper& ads = begin();
    ads.currConfig.fullDefaultNumover = 2;
    // Both time limits are taken out, which leaves the call count as the only rule that can
    // refuse. Threshold 2: the first show passes on 100 and sets the count to 0, the next call
    // brings it to 1 and is refused, the one after reaches 2 and passes.
    ads.currConfig.fullDeltatime = 0;
    ads.fullDeltalTimeCurr = 0;
    scripted->ready(*target, "full_default");
    ASSERT_TRUE(show(ads, "win", heard(), true)) << "the counter starts at 100";
    app->runSeconds(3.5);
    scripted->ready(*target, "full_default");
    states.clear();
    EXPECT_FALSE(show(ads, "win", heard(), true)) << "one call since the last ad";
    EXPECT_EQ(ads.deltaloverCountFull, 1);
    EXPECT_TRUE(show(ads, "win", heard(), true)) << "the refused call counted";
    app->runSeconds(3.5);
    EXPECT_THAT(states, ElementsAre(AD_State::AD_SHOW, AD_State::AD_CLOSE))
        << "the refused one heard nothing";

    // Nothing loaded anywhere: refused, no answer, and a load walk starts over the list.
    states.clear();
    const size_t callsBefore = scripted->network().calls().size();
    // A count far above the threshold rules out the count as the reason, so this refusal can only
    // come from there being no ad to show.
    ads.deltaloverCountFull = 100;
    EXPECT_FALSE(show(ads, "win", heard(), true));
    app->runSeconds(1);
    EXPECT_THAT(states, IsEmpty());
    EXPECT_GT(scripted->network().calls().size(), callsBefore) << "the failed show loads ahead";
    EXPECT_EQ(ads.count4AdShowing, 0);
}

TEST_F(InterstitialTest, TheCloseWatchEndsARequestWhoseCloseNeverCameOnceAndDropsTheLateClose) {
    AdsHelper& ads = begin();
    scripted->network().script("mytarget", AdKind::Interstitial).onScreenMillis = 20'000;
    scripted->ready(*target, "full_default");
    ASSERT_TRUE(show(ads, "win", heard()));
    app->runSeconds(0.5);
    EXPECT_EQ(ads.statuschekAdsFullCloseErr, 1);
    // The watch goes from 1, ad started, to 2, app paused with the ad up. Only a check that finds
    // the 2 ends the request in the network's place. After that both a second check and the
    // network's own close, due after 20 s, must add nothing, or the caller would go on twice.
    ads.onApplicationPause(true);
    EXPECT_EQ(ads.statuschekAdsFullCloseErr, 2);
    ads.waitStatusAdsCloseErr();  // the app came back without its resume call
    EXPECT_THAT(states, ElementsAre(AD_State::AD_SHOW, AD_State::AD_CLOSE));
    EXPECT_EQ(ads.count4AdShowing, 0) << "the request's end ran: the on-screen count is back";
    EXPECT_EQ(ads.statusAds2, 0);
    ads.waitStatusAdsCloseErr();
    app->runSeconds(21);  // the network's own close comes at last
    EXPECT_THAT(states, ElementsAre(AD_State::AD_SHOW, AD_State::AD_CLOSE)) << "one end per request";

    // A resume in time clears the watch: nothing is sent.
    states.clear();
    scripted->network().script("mytarget", AdKind::Interstitial).onScreenMillis = 1'000;
    scripted->ready(*target, "full_default");
    // The first ad has just moved these clocks; set to 0, they do not hold up the second request.
    ads.tShowAdsCheckContinue = 0;
    ads.tFullShow = ads.tFullImgShow = 0;
    ASSERT_TRUE(show(ads, "win", heard()));
    app->runSeconds(0.5);
    ads.onApplicationPause(true);
    ads.onApplicationPause(false);
    ads.waitStatusAdsCloseErr();
    EXPECT_THAT(states, ElementsAre(AD_State::AD_SHOW));
    app->runSeconds(1.5);
    EXPECT_THAT(states, ElementsAre(AD_State::AD_SHOW, AD_State::AD_CLOSE));
}

TEST_F(InterstitialTest, ACallerThatAsksForTheNextAdFromItsEndKeepsThatRequest) {
    AdsHelper& ads = begin();
    ads.currConfig.fullDeltatime = 0;
    ads.fullDeltalTimeCurr = 0;
    scripted->ready(*target, "full_default");
    scripted->ready(*yandex, "full_default");
    // Without this guard the second ad's close would ask again if that request were given the
    // outer callback. Two networks are loaded so that the second request finds an ad of its own.
    bool askedAgain = false;
    ASSERT_TRUE(show(ads, "win", [&](AD_State s) {
        states.push_back(s);
        // The new request is made inside the end of the old one and stores its own callback. The
        // old request must have cleared the field before it calls out; clearing it afterwards
        // would wipe the new callback, and the second ad would never be answered.
        if (s == AD_State::AD_CLOSE && !askedAgain) askedAgain = show(ads, "lose", heard());
    }));
    app->runSeconds(3.5);
    ASSERT_TRUE(askedAgain);
    EXPECT_NE(ads._cbFullShow, nullptr) << "the new request's callback was not wiped";
    app->runSeconds(3.5);
    EXPECT_THAT(states,
                ElementsAre(AD_State::AD_SHOW, AD_State::AD_CLOSE, AD_State::AD_SHOW, AD_State::AD_CLOSE));
}

TEST_F(InterstitialTest, TheLoadWalkAnswersOnceWhenANetworkLoadsOrAllFailAndItsStartRuleIsHalfTheShows) {
    AdsHelper& ads = begin();
    scripted->network().script("mytarget", AdKind::Interstitial).fill = false;
    std::vector<AD_State> loads;
    ads.loadFull4ThisTurn("win", false, 1, 0, false, [&](AD_State s) { loads.push_back(s); });
    app->runSeconds(3);
    EXPECT_THAT(loads, ElementsAre(AD_State::AD_LOAD_OK)) << "mytarget failed, yandex loaded";
    EXPECT_TRUE(ads.isFull4Show("win", false, false));

    scripted->network().script("yandex", AdKind::Interstitial).fill = false;
    // Drops the ad loaded by the first walk. If it stayed, yandex would still have an ad and the
    // walk could not come to its end with all networks failed.
    yandex->clearCurrFull("full_default");
    loads.clear();
    ads.loadFull4ThisTurn("win", false, 1, 0, false, [&](AD_State s) { loads.push_back(s); });
    app->runSeconds(4);
    EXPECT_THAT(loads, ElementsAre(AD_State::AD_LOAD_FAIL));

    // 61 s after the first open a load passes a two-minute start rule; a show waits for all of it.
    scripted->network().script("mytarget", AdKind::Interstitial).fill = true;
    // Half of 120,000 is 60,000, so 61,000 ms are enough for a load, while a show needs the full
    // 120,000 and gets 0. With 200,000 the half is 100,000, and the load is refused too.
    ads.currConfig.fullTimeStart = 120'000;
    ads.timeOpenGame = GameHelper::CurrentTimeMilisReal() - 61'000;
    loads.clear();
    ads.loadFull4ThisTurn("win", false, 1, 0, false, [&](AD_State s) { loads.push_back(s); });
    app->runSeconds(4);
    EXPECT_THAT(loads, ElementsAre(AD_State::AD_LOAD_OK)) << "walked";
    EXPECT_EQ(ads.checkShowFull("win", false, 1, true), 0);
    ads.currConfig.fullTimeStart = 200'000;
    loads.clear();
    ads.loadFull4ThisTurn("win", false, 1, 0, false, [&](AD_State s) { loads.push_back(s); });
    // No time is run before this check: the refusal answers inside the call, unlike a walk, whose
    // answer comes once the networks have replied.
    EXPECT_THAT(loads, ElementsAre(AD_State::AD_LOAD_FAIL)) << "refused at once";
}

}  // namespace
