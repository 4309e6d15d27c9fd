// The collapsible banner's rules (per-level count, spacing on the UTC clock, the interval of
// requests, the policy's switch), the rectangle's rule, the names of the strip kinds, and the
// health loop that rebuilds a banner that never loaded, on game time.
#include <gmock/gmock.h>

#include "ads/banner/BannerFixture.h"
#include "ads/core/banner/BannerHealth.h"
#include "ads/core/banner/BannerNames.h"
#include "foundation/GameRes.h"
#include "platform/engine/Engine.h"
#include "platform/web/Web.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class CollapsibleTest : public adtest::BannerFixture {
  protected:
    // What one collapsible request led to on the AdMob adapter and the rotation: "cl" for the
    // collapsible banner, "banner" for the normal one in its place.
    std::string outcome(AdsHelper& ads, const std::string& placement, int lvShow = -1) {
        // The return value is ignored on purpose: the outcome is judged by what reached the
        // adapters. A collapsible that the adapter refuses still leaves its call behind, followed
        // by the banner's, and then reads "cl+banner".
        collapsible(ads, placement, lvShow);
        std::string out;
        for (auto& [id, list] : calls())
            for (auto& c : list) {
                if (c.starts_with("cl ")) out += out.empty() ? "cl" : "+cl";
                if (c.starts_with("show ")) out += out.empty() ? "banner" : "+banner";
            }
        return out;
    }
    // Sets what the rules are measured against: level 4, and useNativeCollapse 0 so that a request
    // goes for the collapsible banner. The rules are parsed after ready(), so they apply to the
    // requests that follow.
    AdsHelper& collapsibleReady(const char* rules) {
        AdsHelper& ads = ready({3}, {});
        ads.useNativeCollapse = 0;
        ads.parserConfigAdsPlacement(rules);
        GameRes::SetLevel(Level_type::Normal, 4);
        return ads;
    }
};

TEST(BannerNames, EachKindGetsItsPrefixAndTheOtherStripFormTurnsIntoIt) {
    struct Case {
        const char* given;
        const char* banner;
        const char* collapsible;
        const char* rectangle;
        const char* nextNative;
    } cases[] = {
        {"startlevel", "bn_startlevel", "cl_startlevel", "rect_startlevel", "cl_startlevel"},
        {"bn_menu", "bn_menu", "cl_menu", "rect_bn_menu", "cl_menu"},
        {"cl_menu_cl_x", "bn_menu_bn_x", "cl_menu_cl_x", "rect_cl_menu_cl_x", "cl_menu_cl_x"},
        {"menu_bn_x", "bn_menu_bn_x", "cl_menu_bn_x", "rect_menu_bn_x", "cl_menu_cl_x"},
        {"rect_end", "bn_rect_end", "cl_rect_end", "rect_end", "cl_rect_end"},
    };
    // The fourth row tells the two collapsible columns apart: in "menu_bn_x" collapsibleName only
    // adds its prefix and keeps the inner "bn_", while nextCollapsibleNativeName turns that into
    // "cl_" as well. rectangleName replaces nothing; it adds "rect_" unless the name already
    // starts with it.
    for (const Case& c : cases) {
        EXPECT_EQ(banner::bannerName(c.given), c.banner) << c.given;
        EXPECT_EQ(banner::collapsibleName(c.given), c.collapsible) << c.given;
        EXPECT_EQ(banner::rectangleName(c.given), c.rectangle) << c.given;
        EXPECT_EQ(banner::nextCollapsibleNativeName(c.given), c.nextNative) << c.given;
    }
}

TEST_F(CollapsibleTest, CountAndSpacingAllowMaxShowPlusOneShowsALevel) {
    AdsHelper& ads = collapsibleReady(R"({"cl_menu": {"flag": 1, "num": 1, "del_time": 5}})");
    EXPECT_EQ(outcome(ads, "menu"), "cl") << "the first passes";
    EXPECT_EQ(ads.deltaloverCountCl, 0);
    // Timeline with num 1 and del_time 5: shown at 0 s, refused at 3 s, shown at 6 s, refused at
    // 12 s. The refusal at 3 s does not restart the spacing, or 6 s would fail too. At 12 s the
    // spacing has passed, so only the count of two shows can refuse.
    app->runSeconds(3);
    EXPECT_EQ(outcome(ads, "menu"), "banner") << "3 s later: spacing";
    app->runSeconds(3);
    EXPECT_EQ(outcome(ads, "menu"), "cl") << "6 s after the first";
    app->runSeconds(6);
    EXPECT_EQ(outcome(ads, "menu"), "banner") << "the count is above maxShow";
    EXPECT_EQ(outcome(ads, "menu", 5), "cl") << "the next level counts again";
}

TEST_F(CollapsibleTest, TheIntervalRuleWantsThatManyRequestsAfterAShow) {
    AdsHelper& ads = collapsibleReady(R"({"cl_menu": {"flag": 1, "del_time": 0, "apply_interval": 1}})");
    // For levels 1 to 10 a show needs three requests. del_time 0 keeps the spacing out of the way.
    // The count goes from 2 to 3 and passes, the show sets it to 0, and the next requests bring it
    // to 1, 2 and 3, of which only the last passes.
    ads.currConfig.clListIntervalShow = {{.startlevel = 1, .endLevel = 10, .deltal4Show = 3}};
    ads.deltaloverCountCl = 2;  // a run starts with a count that passes
    EXPECT_EQ(outcome(ads, "menu"), "cl");
    EXPECT_EQ(outcome(ads, "menu"), "banner");
    EXPECT_EQ(outcome(ads, "menu"), "banner");
    EXPECT_EQ(outcome(ads, "menu"), "cl");
    GameRes::SetLevel(Level_type::Normal, 12);  // no record holds it: one request is enough
    EXPECT_EQ(outcome(ads, "menu"), "cl");
}

TEST_F(CollapsibleTest, RefusalsFallBackToTheBannerAndAFailedCollapsibleBringsItOnce) {
    AdsHelper& ads = collapsibleReady(
        R"({"cl_off": {"flag": 0}, "cl_late": {"flag": 1, "lv": 9}, "cl_neg": {"flag": -1, "del_time": 0}})");
    EXPECT_EQ(outcome(ads, "off"), "banner");
    EXPECT_EQ(outcome(ads, "neg"), "cl") << "a collapsible banner is off only at 0";
    EXPECT_EQ(outcome(ads, "late"), "banner") << "level 4 is below 9";
    ads.currConfig.fullFlagFor2vscl = 3;
    EXPECT_EQ(outcome(ads, "menu"), "banner") << "the policy's bit value 4 is clear";
    ads.currConfig.fullFlagFor2vscl = 7;

    EXPECT_EQ(outcome(ads, "menu"), "cl");
    EXPECT_TRUE(ads.bnIsCl);
    net[0]->answer(AD_State::AD_LOAD_FAIL);
    net[0]->again(AD_State::AD_LOAD_FAIL);  // a second failure of the same request brings nothing
    EXPECT_THAT(net[3]->take(), ElementsAre("show bn_menu")) << "the normal banner, once";
    EXPECT_TRUE(ads.bnIsCl);
    net[3]->answer(AD_State::AD_LOAD_OK);
    EXPECT_THAT(net[3]->take(), ElementsAre("hide")) << "a collapsible is wanted: the banner goes";

    // From here the adapter turns the collapsible down directly in the call instead of failing
    // later, so both calls are recorded by one request.
    net[0]->collapseShows = false;
    app->runSeconds(6);
    EXPECT_EQ(outcome(ads, "menu"), "cl+banner") << "refused by the adapter: the banner for the time being";
    EXPECT_TRUE(ads.bnIsCl);
}

TEST_F(CollapsibleTest, TheRectangleNeedsItsRuleAndDoesNotWaitForReadiness) {
    // start() instead of ready(): the rectangle calls below go out although readiness has not been
    // reported. "end" has no rule in the list and passes; only the explicit flag 0 refuses.
    AdsHelper& ads = start({3}, {});
    ads.parserConfigAdsPlacement(R"({"rect_off": {"flag": 0}, "rect_neg": {"flag": -1}})");
    ads.showBannerRect("off", AD_BANNER_POS::CENTER, 300, 250, 0, 0, 1);
    ads.showBannerRect("neg", AD_BANNER_POS::CENTER, 300, 250, 0, 0, 1);
    ads.showBannerRect("end", AD_BANNER_POS::CENTER, 300, 250, 0, 40, 1);
    EXPECT_THAT(net[0]->take(), ElementsAre("rect rect_neg", "rect rect_end")) << "off only at 0";
    EXPECT_EQ(ads.memPlacementRect, "rect_end");
    EXPECT_EQ(ads.bnRectDyVertical, 40);
    ads.hideBannerRect();
    EXPECT_THAT(net[0]->take(), ElementsAre("hide rect"));
}

TEST(BannerHealth, APassRebuildsOnlyAFailureStandingWithNoBannerEverLoaded) {
    struct Case {
        const char* what;
        int status;
        bool everLoaded, wanted, reachable;
        int64_t sinceMs;
        bool rebuilds;
        int statusAfter;
    } cases[] = {
        {"failed 20 s", -1, false, true, true, 20'000, true, 0},
        {"failed, not wanted", -1, false, false, true, 20'000, false, 0},
        {"failed 19.999 s", -1, false, true, true, 19'999, false, -1},
        {"failed, loaded once", -1, true, true, true, 20'000, false, -1},
        {"offline", -1, false, true, false, 20'000, false, -1},
        {"loaded a minute ago", 1, true, true, true, 60'001, false, 0},
        {"loaded lately", 1, true, true, true, 60'000, false, 1},
    };
    // A rebuild needs a standing failure of at least 20,000 ms, a banner that is wanted, a
    // reachable network and no load so far. A pass also writes the status: a failure nobody wants
    // goes to 0 without a rebuild, and a load goes to 0 only past 60,000 ms. Each row therefore
    // gets a fresh state.
    for (const Case& c : cases) {
        BannerState s;
        s.statusLoadBanner = c.status;
        s.isLoadBannerok = c.everLoaded;
        s.isShowBanner = c.wanted;
        EXPECT_EQ(banner::healthPassRebuilds(s, c.reachable, c.sinceMs), c.rebuilds) << c.what;
        EXPECT_EQ(s.statusLoadBanner, c.statusAfter) << c.what;
    }
    BannerState s;
    // The age of a failure counts from the first one, here 5. If the second failure moved the time
    // to 9, a network that keeps failing could put off the rebuild again and again.
    banner::noteLoadFail(s, 5);
    banner::noteLoadFail(s, 9);
    EXPECT_EQ(s.tbnLoadFail, 5) << "a failure standing keeps its first time";
    banner::noteLoadOk(s, 12);
    EXPECT_TRUE(s.isLoadBannerok);
    EXPECT_EQ(s.statusLoadBanner, 1);
}

TEST_F(CollapsibleTest, TheHealthLoopRebuildsEveryTwentySecondsOfGameTimeUntilAdsAreRemoved) {
    AdsHelper& ads = ready({3}, {});
    request(ads, "startlevel");
    EXPECT_TRUE(ads.isCallReloadBanner);
    ads.onBannerLoadFail(3);
    net[3]->answer(AD_State::AD_LOAD_FAIL);
    calls();
    // Stops just short of the 20 s pass; the next 0.2 s cross it. The rebuild is a hide, a destroy
    // and then a new request under the remembered placement name.
    app->runSeconds(19.9);
    EXPECT_THAT(calls(), IsEmpty());
    app->runSeconds(0.2);
    EXPECT_THAT(net[3]->take(), ElementsAre("hide", "destroy", "show bn_startlevel"));
    calls();
    ads.onBannerLoadFail(3);
    net[3]->answer(AD_State::AD_LOAD_FAIL);

    app->setTimeScale(0);  // game time stands: so does the loop
    app->runSeconds(30);
    EXPECT_THAT(calls(), IsEmpty());
    app->setTimeScale(1);

    AdsHelper::setRemoveAds(1, 0, 0);
    calls();
    ads.isShowBanner = true;
    app->runSeconds(20.1);  // this pass still destroys (the gate refuses the new request), then ends
    EXPECT_THAT(net[3]->take(), ElementsAre("hide", "destroy"));
    calls();
    // Puts back a wanted banner with a standing failure, the state in which a pass would act. The
    // silence over the next 60 s then shows that the loop has ended, not that it found nothing to
    // do.
    ads.isShowBanner = true;
    ads.statusLoadBanner = -1;
    app->runSeconds(60);
    EXPECT_THAT(calls(), IsEmpty());
}

}  // namespace
