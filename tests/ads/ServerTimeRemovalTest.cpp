// The removal measured on server time, through the web client and the sandbox's time page: a
// grant stores its minutes from the server's present time, and the orchestrator's first frame
// fetches the server time while one is stored, retrying a minute of game time after a failed
// fetch, four fetches at most.
#include <gtest/gtest.h>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "app/SDKManager.h"
#include "foundation/web/WebStackFixture.h"
#include "platform/device/AppValues.h"

using namespace muster;

namespace {

class ServerTimeRemovalTest : public apptest::WebStackFixture {
  protected:
    void start(std::map<std::string, engine::SettingValue> stored, const char* timeUrl) {
        launchWeb(std::move(stored), [](engine::GameObject& root) {
            engine::GameObject::create("SDKManager", &root).addComponent<SDKManager>().flagShowSplashLoading =
                2;
            engine::GameObject::create("AdsProcessCB", &root).addComponent<AdsProcessCB>();
            engine::GameObject::create("AdsHelper", &root).addComponent<AdsHelper>();
        });
        engine::AppValues::of(*app).set("time_url", timeUrl);
    }
    AdsHelper& ads() { return *AdsHelper::Instance(); }
    // Runs `seconds` of frames, letting each request settle.
    void run(double seconds) { pump(int(seconds * 60)); }
};

TEST_F(ServerTimeRemovalTest, AGrantCountsItsHoursFromTheServersMinuteAndHoldsForThem) {
    start({}, "http://sandbox.test/time");
    pump();
    EXPECT_EQ(ads().countTryCheckRemoveInterval, 0) << "nothing stored: no fetch";
    std::optional<bool> result;
    ads().removeAdsWithTimeInterval(2, [&](bool ok) { result = ok; });
    ASSERT_TRUE(pumpUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(*result);
    const int serverMinute = int(clock->utcMillis() / 60'000);
    EXPECT_EQ(settings->getInt("ads_remove_inval", -1), 120);
    EXPECT_NEAR(settings->getInt("ads_remove_inval_tbegin", -1), serverMinute, 1);
    EXPECT_EQ(SDKManager::Instance()->timeOnline, settings->getInt("ads_remove_inval_tbegin", -1));
    EXPECT_FALSE(ads().isRemoveAdsInterval()) << "not later than the fetch on the device clock yet";
    clock->advanceMicros(60'000'000);
    EXPECT_TRUE(ads().isRemoveAdsInterval());
    clock->advanceMicros(int64_t(118) * 60'000'000);
    EXPECT_TRUE(ads().isRemoveAdsInterval());
    clock->advanceMicros(int64_t(2) * 60'000'000);
    EXPECT_FALSE(ads().isRemoveAdsInterval());
}

TEST_F(ServerTimeRemovalTest, AStoredRemovalFetchesAtTheFirstFrameAndRetriesEveryMinuteFourFetchesAtMost) {
    start({{"ads_remove_inval", 120}, {"ads_remove_inval_tbegin", 1}}, "http://sandbox.test/status/503/time");
    pump(2);
    EXPECT_EQ(ads().countTryCheckRemoveInterval, 1);
    for (int fetches = 2; fetches <= 4; ++fetches) {
        run(59);
        EXPECT_EQ(ads().countTryCheckRemoveInterval, fetches - 1);
        run(1.5);
        EXPECT_EQ(ads().countTryCheckRemoveInterval, fetches);
    }
    run(180);
    EXPECT_EQ(ads().countTryCheckRemoveInterval, 4);
    EXPECT_EQ(SDKManager::Instance()->timeOnline, -1) << "never fetched: the removal does not hold";
    EXPECT_FALSE(ads().isRemoveAdsInterval());
}

}  // namespace
