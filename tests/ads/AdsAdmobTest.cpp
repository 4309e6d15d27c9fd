// The switched-off AdMob package adapter: every load fails at once (a load attempt fails the
// record's stored callback), a banner show fails as a load and answers false, and full-screen
// shows answer false without a word to the caller.
#include "ads/admob/AdsAdmob.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <vector>

#include "app/AppFixture.h"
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
        std::function<bool(AdCallBack)> call;  // the show's answer; false for a load
        std::optional<AD_State> heard;
    };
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
        std::vector<AD_State> heard;
        EXPECT_FALSE(c.call([&](AD_State s) { heard.push_back(s); })) << c.operation;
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
