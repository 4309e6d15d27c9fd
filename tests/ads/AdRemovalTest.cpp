// The remove-ads state on injected clocks: what each mask removes, grants and their time limit
// with the expiry check on running game time, the resets, the policy's family switches, the no-ads
// window, the removal measured on server time, and what a kill leaves of a grant.
#include "ads/core/removal/AdRemoval.h"

#include <gmock/gmock.h>

#include <climits>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/core/removal/RemovalRules.h"
#include "app/AppFixture.h"
#include "foundation/GameHelper.h"
#include "foundation/device/DeviceCalls.h"
#include "platform/scene/GameObject.h"

using namespace muster;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The stored times differ in unit: a grant's start is kept in seconds, the start of the no-ads
// window in minutes.
constexpr int kStartSeconds = int(apptest::kStartUtcMillis / 1000);
constexpr int kStartMinutes = int(apptest::kStartUtcMillis / 60'000);
constexpr int64_t kMicrosPerHour = 3'600'000'000;

class AdRemovalTest : public apptest::AppFixture {
  protected:
    // The orchestrator (with the device facade and the queue) after its first frame.
    AdsHelper& start(std::map<std::string, engine::SettingValue> stored = {}) {
        // The order matters: settings are stored before the components exist, the call recorder is
        // attached before they can call out, and the first frame runs before the record is
        // cleared, so a test sees just the calls it causes. Each start is a fresh launch; use the
        // reference it returns, not an earlier one.
        launch(std::move(stored));
        calls.attach(*app);
        auto& services = engine::GameObject::create("Services");
        services.addComponent<GameHelper>();
        services.addComponent<AdsProcessCB>();
        AdsHelper& ads = services.addComponent<AdsHelper>();
        app->step();
        calls.clear();
        return ads;
    }
    // The -1 tells a missing key from a stored 0, so a check for 0 also proves that the key was
    // written.
    int stored(const char* key) const { return settings->getInt(key, -1); }
    // Keeps the argument in the text, so both the order and the value of the plug-in calls can be
    // compared.
    std::vector<std::string> openAdRemovals() const {
        std::vector<std::string> out;
        for (const std::string& c : calls.methods())
            if (c.rfind("setRemoveAds4OpenAds", 0) == 0) out.push_back(c);
        return out;
    }
    apptest::DeviceCalls calls;
};

TEST_F(AdRemovalTest, EachMaskRemovesItsKindsAndOnlyTwoAndFourTakeRewardedAds) {
    struct Case {
        int mask;
        bool removed, rewardedRemoved;
    };
    // Mask 9 is 8 + 1. Mask -4 has bits 4 and 8 set but is negative: rewarded ads count as removed
    // by the bit, while the other kinds do not, so the first query is more than a bit test.
    for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}, Case{4, true, true},
                   Case{8, true, false}, Case{9, true, false}, Case{-4, false, true}}) {
        start({{"key_mem_rm_ads", c.mask}});
        EXPECT_EQ(AdsHelper::isRemoveAds(0), c.removed) << c.mask;
        EXPECT_EQ(AdsHelper::isRemoveAds(1), c.rewardedRemoved) << c.mask;
        // The query is static and must still answer from the stored mask once the instance is
        // gone.
        AdsHelper::clearInstance();
        EXPECT_EQ(AdsHelper::isRemoveAds(0), c.removed) << c.mask << " without an orchestrator";
    }
    // Creation tells the plug-in's own app-open ads.
    launch({{"key_mem_rm_ads", 1}});
    // Built by hand because start() clears the recorded calls, and the call made during creation
    // is the one wanted here.
    calls.attach(*app);
    engine::GameObject::create("Services").addComponent<AdsHelper>();
    EXPECT_THAT(calls.methods(), Contains("setRemoveAds4OpenAds(1)"));
}

TEST_F(AdRemovalTest, ATimedGrantSetsBitEightAndEndsAtTheFirstCheckAfterItsHoursOnRunningGameTime) {
    AdsHelper& ads = start({{"key_mem_rm_ads", 0}});
    // Both flags are raised by hand so that the grant has something to take down.
    ads.isShowBanner = true;
    ads.isWaitShowCollapseBanner = true;
    // The arguments are the flag, the hours and the start. A start of 0 is replaced by the present
    // time, as the stored value below shows.
    AdsHelper::setRemoveAds(2, 24, 0);
    EXPECT_EQ(stored("key_mem_rm_ads"), 8) << "bit 8, whatever the flag";
    EXPECT_EQ(stored("key_mem_rm_time_ads"), 24);
    EXPECT_EQ(stored("key_mem_rm_timebuy_ads"), kStartSeconds);
    EXPECT_EQ(ads.flagTimeRmAd, kStartSeconds);
    EXPECT_EQ(ads.timeRmAd, 24 * 3600);
    EXPECT_THAT(openAdRemovals(), ElementsAre("setRemoveAds4OpenAds(1)"));
    EXPECT_FALSE(ads.isShowBanner) << "the banners are hidden";
    EXPECT_FALSE(ads.isWaitShowCollapseBanner) << "and the collapsible one kept for readiness";

    // Moves the clock to 10 seconds before the end without running a frame, so no check happens
    // yet. A run of 5.1 seconds is long enough for the periodic check to come round.
    clock->advanceMicros(24 * kMicrosPerHour - 10'000'000);
    app->runSeconds(5.1);
    EXPECT_EQ(stored("key_mem_rm_ads"), 8) << "not yet over";
    // At time scale 0 the game clock stops, so the check does not come round. The query does not
    // end the grant either; that waits until game time runs again.
    app->setTimeScale(0);
    app->runSeconds(10);
    EXPECT_EQ(stored("key_mem_rm_ads"), 8) << "the check stands still with the game clock";
    EXPECT_TRUE(AdsHelper::isRemoveAds(0));
    app->setTimeScale(1);
    app->runSeconds(5.1);
    EXPECT_EQ(stored("key_mem_rm_ads"), 0);
    EXPECT_EQ(stored("key_mem_rm_time_ads"), 0);
    EXPECT_EQ(stored("key_mem_rm_timebuy_ads"), 0);
    EXPECT_EQ(ads.flagTimeRmAd, 0);
    EXPECT_THAT(openAdRemovals(), ElementsAre("setRemoveAds4OpenAds(1)", "setRemoveAds4OpenAds(0)"));

    // A grant without hours stores its own flag and no time. The call after it has hours but flag
    // 0, and must leave this grant as it is.
    AdsHelper::setRemoveAds(1, 0, 0);
    AdsHelper::setRemoveAds(0, 5, 0);  // grants nothing
    EXPECT_EQ(stored("key_mem_rm_ads"), 1);
    EXPECT_EQ(stored("key_mem_rm_time_ads"), 0);
    AdsHelper::setRemoveAds(1, 2, 123'456);
    EXPECT_EQ(stored("key_mem_rm_timebuy_ads"), 123'456) << "a start after 9999 is kept";
    AdsHelper::setRemoveAds(1, INT_MAX, 0);
    // (2^31 - 1) * 3600 is 1800 * 2^32 - 3600, so the wrapped value is -3600. The product is
    // formed in 64 bits first to keep signed overflow out of the test itself.
    EXPECT_EQ(ads.timeRmAd, int(int64_t(INT_MAX) * 3600)) << "wraps in 32 bits";
}

TEST_F(AdRemovalTest, AStoredTimedRemovalIsTakenUpAfterARestartAndEndsWhenItsTimeHasGone) {
    struct Case {
        int startedHoursAgo;
        int maskAfter;
    };
    // With 24 hours granted, a start 25 hours ago is over and mask 9 drops bit 8 to become 1; a
    // start 1 hour ago keeps 9.
    for (Case c : {Case{25, 1}, Case{1, 9}}) {
        AdsHelper& ads = start({{"key_mem_rm_ads", 9},
                                {"key_mem_rm_time_ads", 24},
                                {"key_mem_rm_timebuy_ads", kStartSeconds - c.startedHoursAgo * 3600}});
        EXPECT_TRUE(AdsHelper::isRemoveAds(0));
        EXPECT_EQ(ads.timeRmAd, 24 * 3600) << "the first query takes the stored removal up";
        app->runSeconds(5.1);
        EXPECT_EQ(stored("key_mem_rm_ads"), c.maskAfter) << c.startedHoursAgo;
        EXPECT_THAT(openAdRemovals(), IsEmpty()) << "bit 1 stays: the plug-in keeps its removal";
    }
}

TEST_F(AdRemovalTest, ResetsKeepTheOtherBitsAndReEnableTheOpenAdsOnlyWhenNothingIsLeft) {
    struct Case {
        const char* reset;
        int before, after;
        bool reEnabled;
    };
    // The time reset clears bit 8, so 9 becomes 1. The subscription reset clears bits 4 and 16: 5
    // becomes 1, 12 becomes 8 and 21 becomes 1. The plug-in's open ads come back just in the case
    // that ends at 0.
    for (Case c : {Case{"time", 9, 1, false}, Case{"time", 8, 0, true}, Case{"sub", 5, 1, false},
                   Case{"sub", 12, 8, false}, Case{"sub", 16 + 4 + 1, 1, false}}) {
        AdsHelper& ads = start({{"key_mem_rm_ads", c.before}});
        if (std::string(c.reset) == "time")
            ads.ResetAdsTime();
        else
            AdsHelper::resetAdsSub();
        EXPECT_EQ(stored("key_mem_rm_ads"), c.after) << c.reset << " " << c.before;
        EXPECT_EQ(openAdRemovals().size(), c.reEnabled ? 1u : 0u) << c.reset << " " << c.before;
    }
    // A start time left over without a removal counts as none. With bit 8 set, the stored seconds
    // are returned as milliseconds.
    start({{"key_mem_rm_ads", 0}, {"key_mem_rm_timebuy_ads", 1000}});
    EXPECT_EQ(AdsHelper::timePurchaseRemoveAdWithTime(), 0);
    start({{"key_mem_rm_ads", 8}, {"key_mem_rm_timebuy_ads", kStartSeconds}});
    EXPECT_EQ(AdsHelper::timePurchaseRemoveAdWithTime(), apptest::kStartUtcMillis);
}

TEST_F(AdRemovalTest, ThePolicySwitchesFamiliesOffByTheirBitsAndTheNoAdsWindowLastsFourHours) {
    AdsHelper& ads = start();
    // 13 is binary 1101. Family 0 reads bit 1, family 1 bit 2 and family 2 bit 4, and a set bit
    // keeps the family on, so family 1 alone is off.
    ads.currConfig.maskAdsStatus = 13;
    EXPECT_FALSE(ads.isDisableAds(0));
    EXPECT_TRUE(ads.isDisableAds(1));
    EXPECT_FALSE(ads.isDisableAds(2));
    EXPECT_FALSE(ads.isDisableAds(3)) << "no such family";
    EXPECT_FALSE(ads.isDisableAds(-1));
    ads.currConfig.maskAdsStatus = 0;
    EXPECT_TRUE(ads.isDisableAds(0) && ads.isDisableAds(2));

    struct Case {
        int minutesAgo;
        bool open;
    };
    // The window includes its last minute: 240 minutes after the start it is still open, at 241 it
    // is closed.
    for (Case c : {Case{240, true}, Case{241, false}, Case{0, true}}) {
        AdsHelper& again = start({{"time_start_noads_fi", kStartMinutes - c.minutesAgo}});
        EXPECT_EQ(again.isNoAdsTime(), c.open) << c.minutesAgo;
    }
    AdsHelper& fresh = start();
    EXPECT_FALSE(fresh.isNoAdsTime()) << "nothing stored";
    fresh.setStartTimeNoAds();
    EXPECT_EQ(stored("time_start_noads_fi"), kStartMinutes);
    EXPECT_TRUE(fresh.isNoAdsTime());
}

TEST(ServerTimeRemovalRule, ItRunsForTheMinutesLeftAtTheFetchOnTheDeviceClock) {
    // Two hours granted 30 minutes before the fetch at server minute T: 90 minutes left, counted
    // on the device clock from the fetch at device minute D.
    constexpr int T = 50'000'000, D = 40'000'000;
    // The two clocks lie ten million minutes apart, so a rule that mixed up server and device time
    // would fail. The time left is 120 - 30 = 90 minutes, and both ends are excluded: D + 1 to D +
    // 89 run, D and D + 90 do not.
    removal::ServerTimeRemoval r{.lengthMinutes = 120,
                                 .beginServerMinutes = T - 30,
                                 .timeOnline = T,
                                 .timeWhenGetOnline = D,
                                 .switchedOn = true};
    struct Case {
        int64_t now;
        bool running;
    };
    for (Case c :
         {Case{D, false}, Case{D + 1, true}, Case{D + 89, true}, Case{D + 90, false}, Case{D - 5, false}})
        EXPECT_EQ(removal::serverRemovalRunning(r, c.now), c.running) << c.now - D;
    // Changes one value in a copy and asks at D + 10, well inside the running window, so a false
    // answer comes from that one change.
    auto without = [&](auto change) {
        removal::ServerTimeRemoval other = r;
        change(other);
        return removal::serverRemovalRunning(other, D + 10);
    };
    EXPECT_FALSE(without([](auto& o) { o.timeOnline = -1; })) << "never fetched";
    EXPECT_FALSE(without([](auto& o) { o.switchedOn = false; }));
    EXPECT_FALSE(without([](auto& o) { o.lengthMinutes = 0; }));
    // Begun at T - 200 with 120 minutes, it ended at T - 80.
    EXPECT_FALSE(without([](auto& o) { o.beginServerMinutes = T - 200; })) << "over before the fetch";
}

TEST_F(AdRemovalTest, AKillLeavesAGrantWholeOrNotAtAll) {
    start({{"key_mem_rm_ads", 1}});
    // The old mask 1 gains bit 8 and becomes 9, with hours and start in two more keys. All three
    // reach the backend at the next frame, so a kill before it finds the old mask and no hours,
    // not a mixture.
    AdsHelper::setRemoveAds(4, 6, 0);  // between two frames: not yet committed
    auto onDisk = [&](const char* key) { return backendView->stored().count(key) > 0; };
    EXPECT_FALSE(onDisk("key_mem_rm_time_ads"));
    EXPECT_EQ(std::get<int32_t>(backendView->stored().at("key_mem_rm_ads")), 1);
    app->step();
    EXPECT_EQ(std::get<int32_t>(backendView->stored().at("key_mem_rm_ads")), 9);
    EXPECT_EQ(std::get<int32_t>(backendView->stored().at("key_mem_rm_time_ads")), 6);
    EXPECT_EQ(std::get<int32_t>(backendView->stored().at("key_mem_rm_timebuy_ads")), kStartSeconds);
}

}  // namespace
