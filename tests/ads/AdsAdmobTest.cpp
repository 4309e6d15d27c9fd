// The switched-off AdMob package adapter: every load fails at once (a load attempt fails the
// record's stored callback), a banner show fails as a load and answers false, and full-screen
// shows answer false without a word to the caller.
#include "ads/admob/AdsAdmob.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <vector>

#include "ads/support/FullScreenFixture.h"
#include "app/AppFixture.h"
#include "platform/admob/NativeAds.h"
#include "platform/scene/GameObject.h"

using namespace muster;
using ::testing::ElementsAre;

namespace {

class AdsAdmobTest : public apptest::AppFixture {};

TEST_F(AdsAdmobTest, ItServesNothingAndSaysSoAsEachOperationWants) {
    launch();
    auto& a = engine::GameObject::create("AdsAdmob").addComponent<AdsAdmob>();
    EXPECT_EQ(a.getname(), "adsmob");
    struct Case {
        const char* operation;
        // Loads return nothing, so the cases below use the comma operator to call them and then
        // yield false.
        std::function<bool(AdCallBack)> call;  // the show's answer; false for a load
        std::optional<AD_State> heard;
    };
    // The load attempts take a record and no callback, so their cases put the callback in cbLoad
    // first. The records live outside the table because the checks after the loop read what those
    // calls left in them.
    AdPlacementBanner banner;
    AdPlacementFull full;
    const Case cases[] = {
        {"loadBanner", [&](AdCallBack cb) { return a.loadBanner("bn_x", cb), false; },
         AD_State::AD_LOAD_FAIL},
        {"loadFull", [&](AdCallBack cb) { return a.loadFull("full_x", cb), false; }, AD_State::AD_LOAD_FAIL},
        {"loadGift", [&](AdCallBack cb) { return a.loadGift("gift_x", cb), false; }, AD_State::AD_LOAD_FAIL},
        {"tryLoadBanner", [&](AdCallBack cb) { return banner.cbLoad = cb, a.tryLoadBanner(banner), false; },
         AD_State::AD_LOAD_FAIL},
        {"tryLoadFull", [&](AdCallBack cb) { return full.cbLoad = cb, a.tryLoadFull(full), false; },
         AD_State::AD_LOAD_FAIL},
        {"tryloadGift", [&](AdCallBack cb) { return full.cbLoad = cb, a.tryloadGift(full), false; },
         AD_State::AD_LOAD_FAIL},
        {"showBanner", [&](AdCallBack cb) { return a.showBanner("bn_x", 0, 320, 50, cb, 0, false); },
         AD_State::AD_LOAD_FAIL},
        {"showFull", [&](AdCallBack cb) { return a.showFull("full_x", 0, true, cb); }, {}},
        {"showGift", [&](AdCallBack cb) { return a.showGift("gift_x", 0, cb); }, {}},
    };
    for (const Case& c : cases) {
        // The callback refers to this list, which lives for one pass of the loop. An adapter that
        // kept the callback and called it later would write to a dead object, so the answer has to
        // come during the call.
        std::vector<AD_State> heard;
        EXPECT_FALSE(c.call([&](AD_State s) { heard.push_back(s); })) << c.operation;
        // ElementsAre also fixes the count: a load that reported its failure twice would fail
        // here.
        if (c.heard)
            EXPECT_THAT(heard, ElementsAre(*c.heard)) << c.operation;
        else
            EXPECT_TRUE(heard.empty()) << c.operation;
    }
    EXPECT_FALSE(full.cbLoad) << "a failed load attempt forgets the stored callback";
    EXPECT_TRUE(a.isFull2) << "the refused show still notes that it was a second ad";
    EXPECT_FALSE(a.isEnable());
}

}  // namespace

namespace {

class AdsAdmobTablesTest : public muster::adtest::FullScreenFixture {};

TEST_F(AdsAdmobTablesTest, ItsTablesFollowThePolicyWithTheBuiltInEntryOnlyAfterConfiguredOnes) {
    auto& a = engine::GameObject::create("AdsAdmob").addComponent<AdsAdmob>();
    // The built-in ids and the policy both have to be set before InitAds, which builds the tables
    // from them.
    a.bannerId = "bn-built-in";
    a.bannerCollapseId = "cl-built-in";
    a.fullId = "full-built-in";
    a.giftId = "gift-built-in";
    // Each kind gets a different setting: no banner entry, one collapsible, one rectangle and no
    // interstitial. That shows which tables stay empty and which get the built-in entry anyway.
    ads->currConfig.adCfPlacementBanner = "";
    ads->currConfig.adCfPlacementCollapse = "cl_menu,-1,cl-remote";
    ads->currConfig.adCfPlacementRect = "rect_a,-1,rect-remote";
    ads->currConfig.adCfPlacementFull = "";
    a.InitAds();
    EXPECT_TRUE(a.dicPLBanner.empty()) << "no configured banner entry: no built-in one either";
    // The second argument picks the table: 1 finds a collapsible entry here, and 0 is used for a
    // plain banner in the next test.
    EXPECT_NE(a.getPlBanner("cl_menu", 1), nullptr);
    auto* rect = a.dicPLRect.find("cl_default");
    ASSERT_NE(rect, nullptr) << "the rectangle table takes the collapsible id";
    EXPECT_EQ((*rect)->adECPM.list.at(0).adsId, "cl-built-in");
    EXPECT_NE(a.dicPLRect.find("rect_a"), nullptr);
    EXPECT_NE(a.dicPLFull.find("full_default"), nullptr) << "the interstitial table always has its own";
    EXPECT_EQ(a.fullAdNetwork, "admob");
    EXPECT_EQ(a.giftAdNetwork, "admob");
    EXPECT_THAT(lines, ::testing::Contains(std::string("mysdk: admob version:") +
                                           std::string(engine::admob::platformVersion())));

    // Native and rectangle shows refuse as the banner show does, with a failed load and a false
    // answer. Both write to one list, so the check also counts one report from each.
    std::vector<AD_State> heard;
    EXPECT_FALSE(a.showNative("nt_win", nullptr, false, [&](AD_State s) { heard.push_back(s); }));
    EXPECT_FALSE(a.showRectBanner("rect_a", 0, 300, 250, 0, 0, [&](AD_State s) { heard.push_back(s); }));
    EXPECT_THAT(heard, ElementsAre(AD_State::AD_LOAD_FAIL, AD_State::AD_LOAD_FAIL));
}

TEST_F(AdsAdmobTablesTest, ABannerLoadingForTheRememberedPlacementKeepsTheBannerTablesAsTheyAre) {
    auto& a = engine::GameObject::create("AdsAdmob").addComponent<AdsAdmob>();
    a.bannerId = "bn-built-in";
    a.fullId = "full-built-in";
    ads->currConfig.adCfPlacementBanner = "bn_menu,-1,bn-remote";
    ads->currConfig.adCfPlacementCollapse = "cl_menu,-1,cl-remote";
    a.InitAds();
    AdPlacementBanner* menu = a.getPlBanner("bn_menu", 0);
    ASSERT_NE(menu, nullptr);
    // The tables are held back when the remembered placement names a record that is loading, so
    // the test sets both.
    ads->memPlacementBn = "bn_menu";
    menu->isLoading = true;

    // The new policy would drop bn_menu and cl_menu. The second InitAds has to leave all the
    // banner tables alone but still build the full-screen ones.
    ads->currConfig.adCfPlacementBanner = "bn_level,-1,bn-next";
    ads->currConfig.adCfPlacementCollapse = "";
    a.InitAds();
    // Compares addresses, not names: a rebuilt record called bn_menu would not be the one the
    // running load belongs to.
    EXPECT_EQ(a.getPlBanner("bn_menu", 0), menu) << "the loading record stays under its load";
    EXPECT_EQ(a.dicPLBanner.find("bn_level"), nullptr);
    EXPECT_NE(a.dicPLCl.find("cl_menu"), nullptr) << "all three banner tables stay";
    EXPECT_THAT(lines, ::testing::Contains(
                           std::string("mysdk: ads admob0 bn initBanner waitReinitBanner isprocessing")));
    EXPECT_NE(a.dicPLFull.find("full_default"), nullptr) << "the full-screen tables are still built";

    // Must be cleared before InitAds, which would otherwise hold the tables back again. Do not use
    // menu after that call, since its table no longer has the entry.
    menu->isLoading = false;
    a.InitAds();
    EXPECT_NE(a.dicPLBanner.find("bn_level"), nullptr)
        << "once the load is over the tables follow the policy";
    EXPECT_EQ(a.dicPLBanner.find("bn_menu"), nullptr);
}

}  // namespace
