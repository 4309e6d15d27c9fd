// ironSource's interstitials and rewarded ads: every idle id loads at once and the first result
// answers; a show takes the first loaded id; the ad's events answer through the queue, a reward
// and its close in either order, and a close without a reward ends the request a second later.
#include <gmock/gmock.h>

#include "ads/ironsource/IronFixture.h"

using namespace muster;
using namespace muster::irontest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Type = engine::ironsource::AdEventType;

namespace {

// Drives the ironSource adapter's full-screen ads against a fake SDK. A test asks for a load or a
// show, sends SDK events by object number, runs frames or seconds so that queued answers come out,
// then compares the calls the fake noted with the states the callback heard. Object numbers run on
// through a test, so loading the same id again gives a new number and later events have to use it.
// The helpers bring a test to three requested interstitials or to one rewarded ad on screen.
class IronFullScreenTest : public IronFixture {
  protected:
    // Loads the three interstitial ids; their objects are #1, #2, #3.
    void loadThree(std::vector<AD_State>& heard) {
        iron->loadFull("full_default", noting(heard));
        // Taking the calls also clears them, so a test that goes on from here sees just what
        // happens next.
        EXPECT_THAT(fake->take(),
                    ElementsAre("create interstitial full-1 #1", "load #1", "create interstitial full-2 #2",
                                "load #2", "create interstitial full-3 #3", "load #3"));
    }
    // A rewarded ad of `gift-1` (object #1) loaded and shown; the callback hears `heard`.
    void showRewarded(std::vector<AD_State>& heard) {
        std::vector<AD_State> load;
        iron->loadGift("gift_default", noting(load));
        fake->send(1, Type::Loaded, "gift-1");
        frames(2);
        // ASSERT_THAT needs a function returning void, so the states of the show leave through the
        // parameter.
        ASSERT_THAT(load, ElementsAre(AD_State::AD_LOAD_OK));
        fake->take();
        ASSERT_TRUE(iron->showGift("gift_default", 0, noting(heard)));
        EXPECT_THAT(fake->take(), ElementsAre("show #1 gift_default"));
    }
};

TEST_F(IronFullScreenTest, TheFirstResultAnswersAndALaterLoadServesTheNextShow) {
    started();
    std::vector<AD_State> heard;
    loadThree(heard);
    // Ids 2 and 3 are still loading, yet this failure uses up the request's callback. The load
    // that arrives next is told to nobody but still counts as loaded.
    fake->send(1, Type::LoadFailed, "full-1");
    frames(2);
    EXPECT_THAT(heard, ElementsAre(AD_State::AD_LOAD_FAIL)) << "a first failure ends the request";
    fake->send(2, Type::Loaded, "full-2");
    frames(2);
    EXPECT_THAT(heard, ElementsAre(AD_State::AD_LOAD_FAIL)) << "answered once";
    // Loaded under full_default and asked for under full_win: the loaded ids serve both names.
    EXPECT_EQ(iron->getFullLoaded("full_win"), 1);
    EXPECT_EQ(iron->fullAdNetwork, "Unity Ads");
    std::vector<AD_State> shown;
    EXPECT_TRUE(iron->showFull("full_win", 0, false, noting(shown)));
    EXPECT_THAT(fake->take(), ElementsAre("show #2 full_win"));
    fake->send(2, Type::Displayed);
    fake->send(2, Type::Closed);
    frames(2);
    EXPECT_THAT(shown, ElementsAre(AD_State::AD_SHOW, AD_State::AD_CLOSE));
    EXPECT_EQ(iron->getFullLoaded("full_win"), 0) << "the shown id is used up";
    // The next pass loads again only the ids that are neither loading nor loaded.
    iron->loadFull("full_default", noting(heard));
    // full-1 failed and full-2 was shown, so both get new objects, numbered on from #3. full-3 has
    // had no result and is left out as still loading.
    EXPECT_THAT(fake->take(), ElementsAre("create interstitial full-1 #4", "load #4",
                                          "create interstitial full-2 #5", "load #5"));
}

TEST_F(IronFullScreenTest, APassThatSendsNothingAnswersAtOnceByWhatIsLoaded) {
    // Every id loaded: the load answers AD_LOAD_OK; no id at all: AD_LOAD_FAIL.
    started();
    std::vector<AD_State> heard;
    loadThree(heard);
    // The objects were created in id order, so object n belongs to full-n.
    for (engine::ironsource::AdObjectId id : {1, 2, 3})
        fake->send(id, Type::Loaded, "full-" + std::to_string(id));
    frames(2);
    heard.clear();
    iron->loadFull("full_default", noting(heard));
    EXPECT_THAT(fake->take(), IsEmpty());
    EXPECT_TRUE(heard.empty()) << "through the queue";
    frames(1);
    EXPECT_THAT(heard, ElementsAre(AD_State::AD_LOAD_OK));

    // One list is empty and the other holds ids of one and two characters. Neither yields an id to
    // load, so both requests fail after a frame without a call to the SDK.
    started({{"mem_ss_consent_ir", 1}}, {"ban-1", "", "x;yz;ab"});
    heard.clear();
    iron->loadFull("full_default", noting(heard));
    iron->loadGift("gift_default", noting(heard));
    frames(1);
    EXPECT_THAT(heard, ElementsAre(AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL))
        << "empty and short lists";
    EXPECT_THAT(fake->take(), IsEmpty());
}

TEST_F(IronFullScreenTest, OnlyTheLatestOfTwoLoadsInFlightIsAnswered) {
    started();
    std::vector<AD_State> first, second;
    iron->loadFull("full_default", noting(first));
    iron->loadFull("full_default", noting(second));
    // Any of the three objects may answer the request. The second request's callback has taken the
    // place of the first's, so first hears nothing, not even a failure.
    fake->send(3, Type::Loaded, "full-3");
    frames(2);
    EXPECT_TRUE(first.empty());
    EXPECT_THAT(second, ElementsAre(AD_State::AD_LOAD_OK));
}

TEST_F(IronFullScreenTest, ADelayedShowStartsLaterAndAFailedShowReloads) {
    started();
    std::vector<AD_State> heard;
    loadThree(heard);
    fake->send(1, Type::Loaded, "full-1");
    frames(2);
    std::vector<AD_State> shown;
    // The call returns true at once and sets isFull2, although the SDK's show is still half a
    // second away.
    EXPECT_TRUE(iron->showFull("full_end", 0.5f, true, noting(shown)));
    EXPECT_TRUE(iron->isFull2);
    EXPECT_THAT(fake->take(), IsEmpty());
    seconds(0.55);
    EXPECT_THAT(fake->take(), ElementsAre("show #1 full_end"));
    EXPECT_EQ(iron->plFullShow, "full_end");
    fake->send(1, Type::DisplayFailed, "full-1");
    frames(2);
    EXPECT_THAT(shown, ElementsAre(AD_State::AD_SHOW_FAIL));
    // The failed id no longer counts and the other two have had no result, so nothing is loaded.
    EXPECT_EQ(iron->getFullLoaded("full_end"), 0);
}

TEST_F(IronFullScreenTest, ARewardAndItsCloseAnswerOnceInEitherOrder) {
    struct Case {
        const char* name;
        std::vector<Type> events;
        double wait;  // seconds after the events
        std::vector<AD_State> heard;
    };
    // A close is held back until the reward is known: with the close first, the callback still
    // hears AD_REWARD_OK before AD_CLOSE. The waits of 0.9 and 1.1 seconds lie on either side of
    // the one-second limit, after which the close alone gives AD_REWARD_FAIL and then AD_CLOSE.
    const std::vector<Case> cases = {
        {"reward, close",
         {Type::Displayed, Type::Rewarded, Type::Closed},
         0.1,
         {AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}},
        {"close, reward",
         {Type::Displayed, Type::Closed, Type::Rewarded},
         0.1,
         {AD_State::AD_SHOW, AD_State::AD_REWARD_OK, AD_State::AD_CLOSE}},
        {"close alone, before its second", {Type::Displayed, Type::Closed}, 0.9, {AD_State::AD_SHOW}},
        {"close alone",
         {Type::Displayed, Type::Closed},
         1.1,
         {AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}},
        {"close alone, then a late reward",
         {Type::Displayed, Type::Closed},
         1.1,
         {AD_State::AD_SHOW, AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE}},
        {"failed show", {Type::DisplayFailed}, 0.1, {AD_State::AD_REWARD_FAIL, AD_State::AD_SHOW_FAIL}},
    };
    for (const Case& c : cases) {
        started();
        std::vector<AD_State> heard;
        showRewarded(heard);
        // No frame runs between the events, so they all wait in the queue together and their order
        // alone decides.
        for (Type t : c.events) fake->send(1, t, "gift-1");
        seconds(c.wait);
        // The case is picked by the end of its name, so renaming it drops this step. The reward
        // comes after the request has ended, and 1.2 seconds is long enough for a second ending to
        // show up in heard.
        if (std::string(c.name).ends_with("late reward")) {
            fake->send(1, Type::Rewarded, "gift-1");
            seconds(1.2);
        }
        EXPECT_EQ(heard, c.heard) << c.name;
        // The flag must read false at the end of each case, the rewarded ones and the late reward
        // included.
        EXPECT_FALSE(iron->isRewardCom) << c.name;
        quit();
    }
}

TEST_F(IronFullScreenTest, TheNextShowIsNotEndedByAnEarlierUnrewardedClose) {
    started();
    std::vector<AD_State> first;
    showRewarded(first);
    fake->send(1, Type::Closed, "gift-1");
    frames(2);
    // A new show within the second: the first's check leaves it alone.
    std::vector<AD_State> load, second;
    iron->loadGift("gift_default", noting(load));
    // The second load gave gift-1 a new object, #4; #1 was used up by the first show.
    fake->send(4, Type::Loaded, "gift-1");
    frames(2);
    ASSERT_TRUE(iron->showGift("gift_default", 0, noting(second)));
    // Runs past the moment at which the first close would have ended its request. No event was
    // sent for the second show, so a state in second could come only from that check.
    seconds(1.2);
    EXPECT_TRUE(first.empty()) << "its callback was replaced by the next show";
    EXPECT_TRUE(second.empty());
}

}  // namespace
