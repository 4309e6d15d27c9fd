// The test-network adapter's strip ads: a banner comes on screen only while the orchestrator last
// asked its network, every request hears one answer and never inside the call, a request
// superseded or hidden before its answer shows nothing, and loads, paid impressions and clicks
// are reported.
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/networks/AdsSandboxNetwork.h"
#include "ads/support/ScriptedAdNetwork.h"
#include "app/AppFixture.h"
#include "platform/scene/GameObject.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The adapter is driven directly here, with the orchestrator present only as the state that both
// sides read and write. Network answers arrive while frames run, so nothing is heard until a test
// calls runSeconds.
class SandboxBannersTest : public apptest::AppFixture {
  protected:
    void SetUp() override {
        AppFixture::SetUp();
        launch();
        // The fixture keeps its own pointer to the network so that tests can script fills, send
        // clicks and read the call log.
        network = std::make_shared<adtest::ScriptedAdNetwork>(threads->worker("testads"));
        app->provide<engine::TestAdNetwork>(network);
        // An hour on screen outlasts the few seconds that a test runs, so a strip leaves the
        // screen because of a hide and not because its time is up.
        for (engine::TestAdKind kind : {engine::TestAdKind::Banner, engine::TestAdKind::CollapsibleNative})
            network->script("ironsource", kind).onScreenMillis = 3'600'000;  // banners stay up
        engine::GameObject::create("Queue").addComponent<AdsProcessCB>();
        ads = &engine::GameObject::create("Services").addComponent<AdsHelper>();
        adapter = &engine::GameObject::create("SandboxAds").addComponent<AdsSandboxNetwork>();
        adapter->networkName = "ironsource";
        // A test gives this adapter its turn by setting the orchestrator's bnCurrShow to the same
        // 3; any other value, such as 8, means another network is being asked.
        adapter->adsType = 3;
        adapter->bannerPlacements = "bn_default,-1,DefaultBanner";
        // Called by hand once the name, type and placements are set.
        adapter->AdsAwake();
    }
    // The callback captures this object's address, so a Heard must outlive every request it is
    // passed to.
    struct Heard {
        std::vector<AD_State> states;
        AdCallBack cb() {
            return [this](AD_State s) { states.push_back(s); };
        }
    };
    // The log is never cleared within a test, so a later step passes the log's size at its start
    // as `from` to leave out earlier shows.
    bool shows(size_t from = 0) const {
        const std::vector<std::string> calls = network->calls();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].starts_with("show")) return true;
        return false;
    }
    std::shared_ptr<adtest::ScriptedAdNetwork> network;
    AdsHelper* ads = nullptr;
    AdsSandboxNetwork* adapter = nullptr;
};

TEST_F(SandboxBannersTest, ABannerShowsWhileItsNetworkIsAskedAndEachRequestHearsOneAnswerLater) {
    ads->bnCurrShow = 3;
    Heard heard;
    EXPECT_TRUE(adapter->showBanner("bn_startlevel", 1, -2, 0, heard.cb(), 0, false));
    EXPECT_THAT(heard.states, IsEmpty()) << "never inside the call";
    app->runSeconds(0.5);
    EXPECT_THAT(heard.states, ElementsAre(AD_State::AD_LOAD_OK));
    // "bn_startlevel" has no entry of its own, so the id loaded is the one listed under
    // bn_default. The 1 in "show 1" is the number by which the ad is later clicked and destroyed.
    EXPECT_THAT(network->calls(), ElementsAre("load ironsource banner DefaultBanner", "show 1"));
    EXPECT_EQ(ads->statusLoadBanner, 1);
    EXPECT_TRUE(adapter->strips().onScreen(SandboxBanners::Strip::Banner));
    network->click(1);
    app->runSeconds(0.5);
    // The click is reported under the requested placement, not under bn_default, whose id was
    // used.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("mysdk: ads onAdClickAd pl=bn_startlevel adformat=banner");
    })) << "the click is reported";

    // Shown again for the same placement: no new load, one answer.
    Heard again;
    adapter->showBanner("bn_startlevel", 1, -2, 0, again.cb(), 0, false);
    app->runSeconds(0.1);
    EXPECT_THAT(again.states, ElementsAre(AD_State::AD_LOAD_OK));
    // The two calls are still the first request's load and show.
    EXPECT_EQ(network->calls().size(), 2u);

    adapter->hideBanner();
    // No frame runs after the hide, so it must take effect inside the call.
    EXPECT_FALSE(adapter->strips().onScreen(SandboxBanners::Strip::Banner));
    EXPECT_EQ(network->calls().back(), "destroy 1");
}

TEST_F(SandboxBannersTest, ALateAnswerAfterAHideANewerRequestOrAnotherNetworksTurnShowsNothing) {
    ads->bnCurrShow = 3;
    Heard hidden;
    adapter->showBanner("bn_a", 1, -2, 0, hidden.cb(), 0, false);
    // No frame has run since the request, so its load is still unanswered when the hide comes. The
    // caller hears the load's real result, but the strip stays off.
    adapter->hideBanner();
    app->runSeconds(0.5);
    EXPECT_THAT(hidden.states, ElementsAre(AD_State::AD_LOAD_OK)) << "answered once";
    EXPECT_FALSE(shows());

    Heard first, second;
    adapter->showBanner("bn_b", 1, -2, 0, first.cb(), 0, false);
    adapter->showBanner("bn_c", 1, -2, 0, second.cb(), 0, false);
    app->runSeconds(0.5);
    // The first load was not refused by the network: the newer request alone turns its answer into
    // a failure.
    EXPECT_THAT(first.states, ElementsAre(AD_State::AD_LOAD_FAIL)) << "superseded";
    EXPECT_THAT(second.states, ElementsAre(AD_State::AD_LOAD_OK));
    const std::vector<std::string> calls = network->calls();
    // This counts over the whole log. The hidden request above added no show, so the single one
    // belongs to bn_c.
    EXPECT_EQ(
        std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.starts_with("show"); }),
        1);
    adapter->hideBanner();

    const size_t before = network->calls().size();
    ads->bnCurrShow = 8;  // the walk moved to another network meanwhile
    Heard other;
    adapter->showBanner("bn_d", 1, -2, 0, other.cb(), 0, false);
    app->runSeconds(0.5);
    EXPECT_THAT(other.states, ElementsAre(AD_State::AD_LOAD_OK));
    EXPECT_FALSE(shows(before));

    network->script("ironsource", engine::TestAdKind::Banner).fill = false;
    Heard failed;
    // The turn goes back to this adapter, so the failure below comes from the missing fill.
    ads->bnCurrShow = 3;
    adapter->showBanner("bn_e", 1, -2, 0, failed.cb(), 0, false);
    app->runSeconds(0.5);
    EXPECT_THAT(failed.states, ElementsAre(AD_State::AD_LOAD_FAIL));
    EXPECT_EQ(ads->statusLoadBanner, -1);

    AdsHelper::clearInstance();  // ads off for the country: a loaded banner stays off screen
    // Fill is restored first, so a missing show cannot be put down to a failed load. With a null
    // callback, the log is the only evidence.
    network->script("ironsource", engine::TestAdKind::Banner).fill = true;
    const size_t cleared = network->calls().size();
    adapter->showBanner("bn_f", 1, -2, 0, nullptr, 0, false);
    app->runSeconds(0.5);
    EXPECT_FALSE(shows(cleared));
}

TEST_F(SandboxBannersTest, TheCollapsibleNativeCountsItselfAndBringsTheBannerBackWhenItGoes) {
    // These two fields stand for a normal banner that is already up, without showing one.
    ads->isShowBanner = true;
    ads->memPlacementBn = "bn_menu";
    adapter->showNtCl("cl_menu", 1, 0, 0, false, nullptr);
    app->runSeconds(0.5);
    EXPECT_EQ(ads->ntclCountShowing, 1);
    // The 1 records that a banner gave way and is owed a return; the dismissal below uses it up
    // and sets it back to 0.
    EXPECT_EQ(ads->statusShowBannerAfterCloseNtCl, 1);
    EXPECT_FALSE(ads->isShowBanner) << "the normal banner made room";
    adapter->hideNtCl();
    app->runSeconds(0.1);
    EXPECT_EQ(ads->ntclCountShowing, 0);
    EXPECT_EQ(ads->statusShowBannerAfterCloseNtCl, 0);
    EXPECT_TRUE(ads->isShowBanner) << "asked for again";
    EXPECT_EQ(ads->memPlacementBn, "bn_menu");
}

}  // namespace
