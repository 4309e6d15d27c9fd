// The test-network adapter under the adapter contract: load cycles over a placement's units with
// the retry a second after the last unit, busy records, shows with their results through the
// callback queue after the show-end report and the close reload, rewarded results per kind, the
// hooks' reports, and answers that arrive after the adapter, the queue or the orchestrator went.
#include "ads/networks/AdsSandboxNetwork.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/support/ScriptedAdNetwork.h"
#include "app/AppFixture.h"
#include "foundation/device/DeviceCalls.h"
#include "platform/scene/GameObject.h"

using namespace muster;
using engine::TestAdKind;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Runs the sandbox adapter against a scripted ad network that answers from a worker thread. Those
// answers pass through the AdsProcessCB queue, so callbacks arrive while the app runs frames, and
// Heard collects the states in order. The network's own call list shows what was requested, shown
// and destroyed, and the log lines show what the hooks reported. SetUp provides the network, the
// queue and the orchestrator before adapter() creates and initialises the component, and some
// tests call it again to start a case afresh.
class AdsSandboxNetworkTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        calls.attach(*app);
        network = std::make_shared<adtest::ScriptedAdNetwork>(threads->worker("testads"));
        // The network is provided before any adapter exists, so that InitAds can find it.
        app->provide<engine::TestAdNetwork>(network);
        queue = &engine::GameObject::create("Queue").addComponent<AdsProcessCB>();
        ads = &engine::GameObject::create("Services").addComponent<AdsHelper>();
    }
    // An adapter for "admob" with two units for the win and lose placements and one for each
    // kind's default placement.
    AdsSandboxNetwork& adapter(int toTryLoad = 1) {
        auto& object = engine::GameObject::create("SandboxAds");
        // Inactive until the ids and placements are set, since activation already reads them.
        object.setActive(false);
        auto& a = object.addComponent<AdsSandboxNetwork>();
        a.networkName = "admob";
        a.adsType = 0;
        a.toTryLoad = toTryLoad;
        a.android_full_id = "unit-full-default";
        a.android_gift_id = "unit-gift-default";
        // Two names separated by a semicolon share one entry, and so do its two units: full_win
        // and full_lose each try unit-a first and then unit-b.
        a.fullPlacements = "full_win;full_lose,-1,unit-a;unit-b";
        object.setActive(true);
        // Initialising comes after activation. An adapter without this call and without ids has no
        // records, and its loads fail at once, as the first test shows.
        a.InitAds();
        return a;
    }
    // Records the states a callback hears, and whether it heard any inside the call.
    struct Heard {
        std::vector<AD_State> states;
        // The callback points back at this Heard, which therefore has to outlive any answer still
        // on its way.
        AdCallBack cb() {
            return [this](AD_State s) { states.push_back(s); };
        }
    };
    std::vector<std::string> hookLines() const {
        std::vector<std::string> out;
        // Comparing at position 0 keeps just the lines that start with the prefix, in the order
        // they were logged.
        for (const std::string& l : lines)
            if (l.rfind("mysdk: ads ", 0) == 0) out.push_back(l);
        return out;
    }

    std::shared_ptr<adtest::ScriptedAdNetwork> network;
    AdsProcessCB* queue = nullptr;
    AdsHelper* ads = nullptr;
    apptest::DeviceCalls calls;
};

TEST_F(AdsSandboxNetworkTest, ALoadIsAnsweredOnceLaterOnTheMainThreadAndABusyRecordIgnoresLoads) {
    AdsSandboxNetwork& a = adapter();
    EXPECT_TRUE(a.isEnable());
    Heard first, second;
    a.loadFull("full_win", first.cb());
    EXPECT_THAT(first.states, IsEmpty()) << "never inside the call";
    a.loadFull("full_win", second.cb());  // loading
    app->runSeconds(0.5);
    EXPECT_THAT(first.states, ElementsAre(AD_State::AD_LOAD_OK));
    a.loadFull("full_win", second.cb());  // loaded: ignored too
    app->runSeconds(0.5);
    // The callback of an ignored load is dropped, not attached to the load in progress, so it
    // hears neither a success nor a failure.
    EXPECT_THAT(second.states, IsEmpty());
    // Three load requests led to one request to the network.
    EXPECT_THAT(network->calls(), ElementsAre("load admob interstitial unit-a"));
    EXPECT_EQ(a.getFullLoaded("full_other"), 1) << "the default's show lookup takes the loaded record";
    EXPECT_EQ(a.fullAdNetwork, "admob");

    Heard none;
    // This adapter is created active, without ids or InitAds, so there is no record to keep a
    // callback in and the failure is given inside the call.
    auto& bare = engine::GameObject::create("Bare").addComponent<AdsSandboxNetwork>();
    bare.loadGift("gift_spin", none.cb());
    EXPECT_THAT(none.states, ElementsAre(AD_State::AD_LOAD_FAIL)) << "no record: at once";
}

TEST_F(AdsSandboxNetworkTest, FailedUnitsAreTriedInOrderAndTheListAgainASecondLaterWhilePassesRemain) {
    struct Case {
        int toTryLoad;
        std::vector<std::string> loads;
        double failsAfter;  // seconds from the request
    };
    // An answer takes about 0.1 s and a second's wait follows the last unit of a pass, the final
    // pass included. One pass over two units is therefore 0.2 + 1 = 1.2 s, and two passes are 2.4
    // s.
    const Case cases[] = {
        {1, {"load admob interstitial unit-a", "load admob interstitial unit-b"}, 1.2},
        {2,
         {"load admob interstitial unit-a", "load admob interstitial unit-b",
          "load admob interstitial unit-a", "load admob interstitial unit-b"},
         2.4},
    };
    for (const Case& c : cases) {
        // Starts the app and the network again, so the second case does not see the first one's
        // calls. The script is set after this, because SetUp makes a new network.
        SetUp();
        auto loads = [&] {
            std::vector<std::string> out;
            for (const std::string& call : network->calls())
                if (call.rfind("load ", 0) == 0) out.push_back(call);
            return out;
        };
        network->script("admob", TestAdKind::Interstitial).fill = false;
        AdsSandboxNetwork& a = adapter(c.toTryLoad);
        Heard heard;
        a.loadFull("full_win", heard.cb());
        // The checks sit 0.1 s on either side of the expected moment, which leaves room for
        // answers being noticed only at a frame.
        app->runSeconds(c.failsAfter - 0.1);
        EXPECT_THAT(heard.states, IsEmpty()) << c.toTryLoad;
        app->runSeconds(0.2);
        EXPECT_THAT(heard.states, ElementsAre(AD_State::AD_LOAD_FAIL)) << c.toTryLoad;
        EXPECT_EQ(loads(), c.loads) << c.toTryLoad;
        // Longer than another wait and pass would take, so a surplus retry or a second answer
        // would show up here.
        app->runSeconds(3);
        EXPECT_EQ(heard.states.size(), 1u) << "answered once";
        EXPECT_EQ(a.getFullLoaded("full_win"), 0);
    }
}

TEST_F(AdsSandboxNetworkTest, AShowIsReportedThenAnsweredThroughTheQueueAfterTheCloseReloadWasQueued) {
    AdsSandboxNetwork& a = adapter();
    // The reload walks the orchestrator's list to this adapter; interstitials start at level 6,
    // so the reload loads only at the level of its moment.
    ads->listAds.set(0, engine::Handle<AdsBase>(&a));
    // Network 0 is this adapter's adsType, so the walk leads to it.
    ads->currConfig.fullStepShowCircle = {0};
    ads->currConfig.fullSessionStart = 0;
    ads->currConfig.fullLevelStart = 6;
    ads->isinitCall = true;
    ads->isFullLoadWhenClose = true;
    ads->levelCurr4Full = 6;
    Heard load, show;
    // A show that cannot start returns false and leaves the callback silent; the same Heard is
    // still empty further down.
    EXPECT_FALSE(a.showFull("full_win", 0, false, show.cb())) << "nothing loaded";
    a.loadFull("full_win", load.cb());
    app->runSeconds(0.5);
    // full_lose has a record but no ad of its own, so the ad loaded for full_win is taken. The
    // true passed here is what isFull2 then holds.
    ASSERT_TRUE(a.showFull("full_lose", 0, true, show.cb())) << "another placement's loaded ad";
    EXPECT_TRUE(a.isFull2);
    EXPECT_FALSE(a.showFull("full_win", 0, false, show.cb())) << "on screen";
    EXPECT_THAT(show.states, IsEmpty());
    // A click is reported by the hooks but produces no state for the show's callback.
    network->click(network->lastAd());
    app->runSeconds(0.5);
    EXPECT_THAT(show.states, ElementsAre(AD_State::AD_SHOW));
    app->runSeconds(3);
    EXPECT_THAT(show.states, ElementsAre(AD_State::AD_SHOW, AD_State::AD_CLOSE));
    EXPECT_EQ(a.getFullLoaded("full_win"), 0);
    // The load lines carry the name that was loaded, full_win, and the show lines the name that
    // was asked for, full_lose, though both concern unit-a. The value is reported twice, raw and
    // divided by a million: 1500 becomes 0.0015.
    EXPECT_THAT(
        hookLines(),
        ElementsAre("mysdk: ads onAdLoad pl=full_win adformat=interstitial adplatform=admob id=unit-a",
                    "mysdk: ads onAdLoadResult pl=full_win adformat=interstitial adplatform=admob "
                    "net=admob id=unit-a loadResult=True t=116",
                    "mysdk: ads onAdShowStart pl=full_lose adformat=interstitial adplatform=admob id=unit-a",
                    "mysdk: ads onAdImpresstion pl=full_lose adformat=interstitial adplatform=admob "
                    "net=admob id=unit-a va=0.0015 originva=1500",
                    "mysdk: ads onAdClickAd pl=full_lose adformat=interstitial adplatform=admob net=admob "
                    "id=unit-a",
                    "mysdk: ads onAdShowEnd pl=full_lose adformat=interstitial adplatform=admob net=admob "
                    "id=unit-a-is=True r=, tshow=3116"))
        << "times on the frames' clock: answers arrive at the first frame after they are due";
    EXPECT_THAT(network->calls(), ElementsAre("load admob interstitial unit-a", "show 1", "destroy 1"));
    // The ad closed about 3.1 s after the show and 3.5 s have run since, so the close is 0.4 s
    // old. This makes it 1.9 s, still too early for the reload; the next 0.6 s makes it 2.5 s.
    app->runSeconds(1.5);
    EXPECT_EQ(network->calls().size(), 3u);
    app->runSeconds(0.6);
    EXPECT_THAT(network->calls(), ElementsAre("load admob interstitial unit-a", "show 1", "destroy 1",
                                              "load admob interstitial unit-a"))
        << "the record's own name, 2 s after the close";
}

TEST_F(AdsSandboxNetworkTest, ARefusedShowFailsItsCallerAndLeavesTheRecordFreeForTheNextLoad) {
    AdsSandboxNetwork& a = adapter();
    auto& script = network->script("admob", TestAdKind::Interstitial);
    script.refuse = true;
    script.refusal = "test refusal";
    Heard load, show;
    a.loadFull("full_win", load.cb());
    app->runSeconds(0.5);
    // With a delay the return value means accepted, not shown. The refusal becomes known when the
    // show is tried half a second later, so a caller has to wait for the callback.
    ASSERT_TRUE(a.showFull("full_win", 0.5f, false, show.cb())) << "queued for later";
    EXPECT_THAT(network->calls(), ElementsAre("load admob interstitial unit-a")) << "not shown yet";
    app->runSeconds(1);
    // AD_SHOW_FAIL comes alone: a refused show gives neither AD_SHOW nor AD_CLOSE.
    EXPECT_THAT(show.states, ElementsAre(AD_State::AD_SHOW_FAIL));
    EXPECT_THAT(lines, Contains(HasSubstr("id=unit-a-is=False r=test refusal, tshow=")));
    script.refuse = false;
    // A record still marked as loaded or showing would ignore this load, so the second AD_LOAD_OK
    // proves that the refusal freed it.
    a.loadFull("full_win", load.cb());
    app->runSeconds(0.5);
    EXPECT_THAT(load.states, ElementsAre(AD_State::AD_LOAD_OK, AD_State::AD_LOAD_OK));
}

TEST_F(AdsSandboxNetworkTest, ARewardedAdAnswersItsRewardBeforeItsClose) {
    for (bool earned : {true, false}) {
        SetUp();
        AdsSandboxNetwork& a = adapter();
        auto& script = network->script("admob", TestAdKind::Rewarded);
        script.reward = earned;
        script.onScreenMillis = 12'000;  // longer than a record counts as on screen
        Heard load, show;
        // gift_spin has no entry of its own and is served by the default record, hence
        // unit-gift-default in the network's calls.
        a.loadGift("gift_spin", load.cb());
        app->runSeconds(0.5);
        ASSERT_THAT(load.states, ElementsAre(AD_State::AD_LOAD_OK));
        EXPECT_EQ(a.getGiftLoaded("gift_default"), 1);
        ASSERT_TRUE(a.showGift("gift_spin", 0, show.cb()));
        // 11.5 s lies between the 11 s limit and the 12 s this ad stays up, so the record stops
        // counting as on screen while the ad is still there.
        app->runSeconds(11.5);
        AdPlacementFull& record = *a.getPlGift("gift_spin");
        EXPECT_FALSE(record.getShowing()) << "a record counts as on screen for 11 s at most";
        // The total of 13 s passes the real close. Its reward and close answers must still arrive,
        // although the record has stopped counting as showing.
        app->runSeconds(1.5);
        EXPECT_THAT(show.states,
                    ElementsAre(AD_State::AD_SHOW, earned ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL,
                                AD_State::AD_CLOSE))
            << earned;
        EXPECT_THAT(network->calls(), Contains("load admob rewarded unit-gift-default"));
    }
}

TEST_F(AdsSandboxNetworkTest, AClearedAdIsDiscardedAndItsLateAnswersChangeNothing) {
    AdsSandboxNetwork& a = adapter();
    Heard load;
    a.loadFull("full_win", load.cb());
    app->runSeconds(0.5);
    a.clearCurrFull("full_win");
    EXPECT_EQ(a.getFullLoaded("full_win"), 0);
    // The ad is destroyed within the clear itself; no frame has run in between.
    EXPECT_THAT(network->calls(), ElementsAre("load admob interstitial unit-a", "destroy 1"));
    // A loaded record would ignore this request, so the clear has to reset the record as well as
    // discard the ad.
    a.loadFull("full_win", load.cb());
    app->runSeconds(0.5);
    EXPECT_THAT(load.states, ElementsAre(AD_State::AD_LOAD_OK, AD_State::AD_LOAD_OK));
}

TEST_F(AdsSandboxNetworkTest, AnswersAfterTheAdapterTheQueueOrTheOrchestratorWentAreDropped) {
    // The adapter goes while its ad is on screen: the ad is taken down and forgotten.
    AdsSandboxNetwork& gone = adapter();
    Heard heard;
    gone.loadFull("full_win", heard.cb());
    app->runSeconds(0.5);
    gone.showFull("full_win", 0, false, heard.cb());
    // The show was accepted but no frame has run since, so its AD_SHOW has not been delivered
    // either.
    engine::GameObject::destroy(&gone.gameObject());
    app->runSeconds(4);
    // Neither the show nor the close is heard: answers meant for the destroyed adapter do not
    // reach its callers.
    EXPECT_THAT(heard.states, ElementsAre(AD_State::AD_LOAD_OK));
    EXPECT_THAT(network->calls(),
                ElementsAre("load admob interstitial unit-a", "show 1", "hide 1", "destroy 1"));

    // No queue when the network's thread answers: the answer is dropped with an error.
    AdsSandboxNetwork& a = adapter();
    a.loadFull("full_win", heard.cb());
    // The request is already out when the queue goes, so the answer comes back to a scene without
    // one.
    engine::GameObject::destroy(&queue->gameObject());
    app->runSeconds(0.5);
    EXPECT_THAT(errors, Contains(HasSubstr("could not find the queue object")));
    EXPECT_THAT(heard.states, ElementsAre(AD_State::AD_LOAD_OK));

    // A queue again, the orchestrator's place emptied: shows end and nothing reloads.
    engine::GameObject::create("Queue").addComponent<AdsProcessCB>();
    AdsSandboxNetwork& b = adapter();
    ads->isFullLoadWhenClose = true;
    b.loadGift("gift_default", heard.cb());
    app->runSeconds(0.5);
    // The place is emptied between load and show, so the whole show and its close run without an
    // orchestrator.
    AdsHelper::clearInstance();
    ASSERT_TRUE(b.showGift("gift_default", 0, heard.cb()));
    app->runSeconds(6);
    // The list has been growing since the start of the test: the first AD_LOAD_OK belongs to the
    // destroyed adapter, the second to the gift load. The reward and the close still reach the
    // caller, as they do not depend on the orchestrator.
    EXPECT_THAT(heard.states, ElementsAre(AD_State::AD_LOAD_OK, AD_State::AD_LOAD_OK, AD_State::AD_SHOW,
                                          AD_State::AD_REWARD_OK, AD_State::AD_CLOSE));
    EXPECT_THAT(calls.reports, IsEmpty());
    EXPECT_THAT(exceptions, IsEmpty());
}

}  // namespace
