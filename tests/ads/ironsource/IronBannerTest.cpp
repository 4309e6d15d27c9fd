// ironSource's banner: its shape and place from the show request, the walk over its ids, the
// show of a loaded banner, the move to another position, and the sound forms of the hide, the
// empty list, the replaced object and the answer of a loaded banner.
#include <gmock/gmock.h>

#include "ads/core/banner/BannerHealth.h"
#include "ads/ironsource/IronFixture.h"

using namespace muster;
using namespace muster::irontest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Type = engine::ironsource::AdEventType;

namespace {

constexpr int kTop = int(AD_BANNER_POS::TOP);
constexpr int kBottom = int(AD_BANNER_POS::BOTTOM);

class IronBannerTest : public IronFixture {
  protected:
    // A banner asked for at the bottom and loaded (object #1), with the orchestrator wanting it.
    void bannerUp(std::vector<AD_State>& heard) {
        // Without this the loaded event would hide the banner instead of showing it, as the test
        // of a load without a show relies on.
        helper().isShowBanner = true;
        // False means that nothing could be shown at once and a load was begun.
        EXPECT_FALSE(iron->showBanner("bn_home", kBottom, -2, 0, noting(heard), 0, false));
        fake->send(1, Type::Loaded, "ban-1");
        // The event waits in the main thread's queue, so a frame has to run before the adapter
        // reacts.
        frames(1);
        EXPECT_THAT(fake->take(),
                    ElementsAre("banner ban-1 adaptive bottom bn_home #1", "load #1", "show #1 bn_home"));
    }
};

TEST_F(IronBannerTest, TheRequestGivesTheBannersSizeAndPlace) {
    struct Case {
        int width, pos;
        const char* made;
    };
    // Widths -2 and -3 give an adaptive banner, -1 and a plain 320 a standard one. Only TOP is
    // placed at the top; the other positions here, CENTER included, go to the bottom.
    const Case cases[] = {
        {-2, kBottom, "banner ban-1 adaptive bottom bn_a #1"},
        {-3, int(AD_BANNER_POS::TOPDOWN), "banner ban-1 adaptive bottom bn_a #1"},
        {-1, kTop, "banner ban-1 standard top bn_a #1"},
        {320, int(AD_BANNER_POS::CENTER), "banner ban-1 standard bottom bn_a #1"},
    };
    for (const Case& c : cases) {
        started();
        iron->showBanner("bn_a", c.pos, c.width, 0, nullptr, 0, false);
        EXPECT_THAT(fake->take(), ElementsAre(c.made, "load #1")) << c.width << " " << c.pos;
        // Each case gets its own launch, and with it a new fake whose numbers start at 1 again.
        quit();
    }
}

TEST_F(IronBannerTest, AFailedIdTriesTheNextAndTheLastFailsTheRequest) {
    started();
    std::vector<AD_State> heard;
    // A load names neither width nor position, and the banner is made standard and at the top.
    iron->loadBanner("bn_home", noting(heard));
    fake->send(1, Type::LoadFailed, "ban-1");
    frames(1);
    fake->send(2, Type::LoadFailed, "ban-2");
    frames(1);
    EXPECT_THAT(fake->take(), ElementsAre("banner ban-1 standard top bn_home #1", "load #1", "destroy #1",
                                          "banner ban-2 standard top bn_home #2", "load #2", "destroy #2",
                                          "banner ban-3 standard top bn_home #3", "load #3"))
        << "each object goes before the next is made";
    fake->send(3, Type::LoadFailed, "ban-3");
    // The first frame delivers the third failure and the adapter queues its answer; the second
    // frame hands that answer to the callback.
    frames(1);
    EXPECT_TRUE(heard.empty()) << "through the queue";
    frames(1);
    EXPECT_THAT(heard, ElementsAre(AD_State::AD_LOAD_FAIL));
    EXPECT_EQ(helper().banners().state.statusLoadBanner, banner::kHealthFailed);
    iron->loadBanner("bn_home", noting(heard));
    // The last failed object is kept until the next request replaces it, hence the destroy first.
    // The object number runs on to 4 while the id returns to ban-1.
    EXPECT_THAT(fake->take(), ElementsAre("destroy #3", "banner ban-1 standard top bn_home #4", "load #4"))
        << "the next request starts at the first id";
    fake->send(2, Type::Loaded, "ban-2");
    // Two frames leave room for the event and for an answer queued by it, so a wrong answer would
    // show up here.
    frames(2);
    EXPECT_THAT(heard, ElementsAre(AD_State::AD_LOAD_FAIL)) << "a destroyed object's event is ignored";
}

TEST_F(IronBannerTest, ABannerLoadedWithoutAShowIsHiddenAndAnsweredOnce) {
    started();
    std::vector<AD_State> heard;
    iron->loadBanner("bn_home", noting(heard));
    fake->send(1, Type::Loaded, "ban-1");
    frames(1);
    EXPECT_THAT(heard, ElementsAre(AD_State::AD_LOAD_OK));
    EXPECT_TRUE(helper().banners().state.isLoadBannerok);
    // The second request is answered inside the call, with no frame run and no new object made.
    iron->loadBanner("bn_home", noting(heard));
    EXPECT_THAT(heard, ElementsAre(AD_State::AD_LOAD_OK, AD_State::AD_LOAD_OK))
        << "a loaded banner answers at once";
    fake->send(1, Type::Loaded, "ban-1");  // the SDK's refresh
    frames(1);
    // The callback must be dropped once answered; kept, it would be called again at each refresh
    // of the banner.
    EXPECT_EQ(heard.size(), 2u) << "the answer at once is not repeated by the next loaded event";
    // One hide for each loaded event, since nobody has asked for the banner to be on screen.
    EXPECT_THAT(fake->take(),
                ElementsAre("banner ban-1 standard top bn_home #1", "load #1", "hide #1", "hide #1"));
}

TEST_F(IronBannerTest, ALoadedBannerShowsAtOnceAndAnotherPositionLoadsAnew) {
    started();
    std::vector<AD_State> heard;
    bannerUp(heard);
    EXPECT_THAT(heard, ElementsAre(AD_State::AD_LOAD_OK));
    fake->send(1, Type::Loaded, "ban-1");
    frames(1);
    EXPECT_THAT(fake->take(), IsEmpty()) << "a refresh of a banner on screen is not shown again";
    iron->hideBanner();
    // True means shown at once: the object hidden before is used again, with no load.
    EXPECT_TRUE(iron->showBanner("bn_home", kBottom, -2, 0, noting(heard), 0, false));
    EXPECT_THAT(fake->take(), ElementsAre("hide #1", "show #1 bn_home"));
    EXPECT_EQ(heard.size(), 1u) << "a show at once answers nothing";

    // A banner made for the bottom is not moved. It is destroyed at once and the new position is
    // noted, but the replacement follows only after a delay of between 0.2 and 0.3 seconds.
    EXPECT_FALSE(iron->showBanner("bn_home", kTop, -2, 0, noting(heard), 0, false));
    EXPECT_THAT(fake->take(), ElementsAre("destroy #1"));
    EXPECT_EQ(iron->posBnCurr, kTop);
    seconds(0.2);
    EXPECT_THAT(fake->take(), IsEmpty());
    seconds(0.1);
    EXPECT_THAT(fake->take(), ElementsAre("banner ban-1 adaptive top bn_home #2", "load #2"));
    fake->send(2, Type::Loaded, "ban-1");
    frames(1);
    // The show that had to load anew gets its own answer, the second in the list.
    EXPECT_THAT(heard, ElementsAre(AD_State::AD_LOAD_OK, AD_State::AD_LOAD_OK));
}

TEST_F(IronBannerTest, HideAndDestroyTouchTheSdkOnlyWithABanner) {
    started();
    iron->hideBanner();
    iron->destroyBanner();
    EXPECT_THAT(fake->take(), IsEmpty());
    std::vector<AD_State> heard;
    bannerUp(heard);
    // After the destroy there is no object left, so the hide that follows must not reach the SDK.
    // Position -1 then means that there is no banner.
    iron->destroyBanner();
    iron->hideBanner();
    EXPECT_THAT(fake->take(), ElementsAre("destroy #1"));
    EXPECT_EQ(iron->posBnCurr, -1);
}

TEST_F(IronBannerTest, AnEmptyIdListFailsTheRequestAndMakesNothing) {
    // Only the banner's id text is empty. The stored consent is given again because passing a map
    // replaces the default one.
    started({{"mem_ss_consent_ir", 1}}, {"", "full-1", "gift-1"});
    std::vector<AD_State> heard;
    EXPECT_FALSE(iron->showBanner("bn_home", kBottom, -1, 0, noting(heard), 0, false));
    // The failure also comes through the queue, and not from inside showBanner.
    frames(1);
    EXPECT_THAT(heard, ElementsAre(AD_State::AD_LOAD_FAIL));
    EXPECT_THAT(fake->take(), IsEmpty());
    EXPECT_EQ(helper().banners().state.statusLoadBanner, banner::kHealthFailed);
}

TEST_F(IronBannerTest, AClickGoesToTheShellAndTheClickHook) {
    started();
    std::vector<AD_State> heard;
    bannerUp(heard);
    // The log line below takes its placement from here, and the fake's default network "Unity Ads"
    // appears in it as unity.
    SDKManager::Instance()->currPlacement = "bn_home";
    fake->send(1, Type::Clicked, "ban-1");
    frames(1);
    EXPECT_TRUE(SDKManager::Instance()->isClickAd) << "app-open ads wait for the return";
    EXPECT_TRUE(
        logged("mysdk: ads onAdClickAd pl=bn_home adformat=banner adplatform=iron net=unity id=ban-1"));
}

}  // namespace
