// The orchestrator's hooks and counters: load and show timings with their log lines, the
// duplicate and missing starts, the count of ads on screen, the daily allowances with their
// new-day refill and what a kill leaves of them, the score milestones, the transition backdrop,
// and hooks that keep working once the orchestrator's place is emptied or a new engine starts.
#include "ads/core/hooks/AdHooks.h"

#include "ads/core/hooks/AdCounters.h"

#include <gmock/gmock.h>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "app/ShellFixture.h"
#include "content/Content.h"
#include "foundation/GameHelper.h"
#include "platform/scene/GameObject.h"

using namespace muster;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Fixture for driving the ad hooks and reading back what they logged and what reached the device.
// A test may call bare() a second time to carry on with a newly launched engine.
class AdHooksTest : public apptest::ShellFixture {
  protected:
    // Just the queue, the device facade and the orchestrator, after a first frame.
    AdsHelper& bare() {
        launch();
        device.clear();
        device.attach(*app);
        auto& services = engine::GameObject::create("Services");
        services.addComponent<GameHelper>();
        services.addComponent<AdsProcessCB>();
        AdsHelper& ads = services.addComponent<AdsHelper>();
        app->step();
        // Whatever the first frame logged or sent to the device is dropped, so expectations start
        // from an empty record.
        lines.clear();
        device.clear();
        return ads;
    }
    // Keeps only the lines that begin with the hooks' prefix: rfind from position 0 can match
    // nowhere but at the start.
    std::vector<std::string> hookLines() const {
        std::vector<std::string> out;
        for (const std::string& l : lines)
            if (l.rfind("mysdk: ads ", 0) == 0) out.push_back(l);
        return out;
    }
    // The clock takes microseconds, so 1250 ms is passed on as 1'250'000.
    void advanceMillis(int64_t ms) { clock->advanceMicros(ms * 1000); }
};

// Loads are paired by format, platform and id (inter_admob_u1), shows by placement, format and
// platform (full_win_inter_admob), as the logged keys tell. Hence a different placement still
// collides for a load, and a different id still collides for a show.
TEST_F(AdHooksTest, LoadsAndShowsAreTimedFromTheirFirstStartAndAnEndWithoutOneTakesZero) {
    bare();
    AdsHelper::onAdLoad("full_default", "inter", "u1", "admob");
    AdsHelper::onAdLoad("full_other", "inter", "u1", "admob");  // the same key: the first start stays
    advanceMillis(1250);
    AdsHelper::onAdLoadResult("full_default", "inter", "u1", "admob", "meta", true);
    // The first result used up the start, so this one finds no key and reports t=0.
    AdsHelper::onAdLoadResult("full_default", "inter", "u1", "admob", "meta", false);
    AdsHelper::onAdShowStart("full_win", "inter", "admob", "u1");
    advanceMillis(500);
    // A repeated start does not restart the timing: the end reports 500 + 500 = 1000 ms, counted
    // from the first one.
    AdsHelper::onAdShowStart("full_win", "inter", "admob", "u2");
    advanceMillis(500);
    AdsHelper::onAdShowEnd("full_win", "inter", "admob", "meta", "u1", true, "");
    AdsHelper::onAdShowEnd("full_win", "inter", "admob", "meta", "u1", false, "no fill");
    EXPECT_THAT(
        hookLines(),
        ElementsAre(
            "mysdk: ads onAdLoad pl=full_default adformat=inter adplatform=admob id=u1",
            "mysdk: ads onAdLoad pl=full_other adformat=inter adplatform=admob id=u1",
            "mysdk: ads onAdLoad key=inter_admob_u1 errrrrrrrrrrrr!!!!!",
            "mysdk: ads onAdLoadResult pl=full_default adformat=inter adplatform=admob net=meta id=u1 "
            "loadResult=True t=1250",
            "mysdk: ads onAdLoadResult key=inter_admob_u1 errrrrrrrrrrrr!!!!!",
            "mysdk: ads onAdLoadResult pl=full_default adformat=inter adplatform=admob net=meta id=u1 "
            "loadResult=False t=0",
            "mysdk: ads onAdShowStart pl=full_win adformat=inter adplatform=admob id=u1",
            "mysdk: ads onAdShowStart pl=full_win adformat=inter adplatform=admob id=u2",
            "mysdk: ads onAdShowStart key=full_win_inter_admob errrrrrrrrrrrr!!!!!",
            "mysdk: ads onAdShowEnd pl=full_win adformat=inter adplatform=admob net=meta id=u1-is=True r=, "
            "tshow=1000",
            "mysdk: ads onAdShowEnd key=full_win_inter_admob errrrrrrrrrrrr!!!!!",
            "mysdk: ads onAdShowEnd pl=full_win adformat=inter adplatform=admob net=meta id=u1-is=False r=no "
            "fill, "
            "tshow=0"));
    // Both matched starts were removed by their ends, and the ends without a start left no entry
    // behind.
    EXPECT_EQ(AdHooks::pendingLoads(), 0u);
    EXPECT_EQ(AdHooks::pendingShows(), 0u);
}

TEST_F(AdHooksTest, ClicksAndPaidImpressionsWriteTheirLinesAndNeedNoOrchestratorOrEventLog) {
    bare();
    // With the orchestrator's place emptied, the static hooks below must write their lines without
    // reaching through it.
    AdsHelper::clearInstance();
    AdsHelper::onAdClick("bn_home", "banner", "admob", "meta", "u9");
    // The value is logged in both forms it is passed in: 0.0125, and 12'500, which is the same
    // amount times a million.
    AdsHelper::onAdImpresstion("full_win", "u1", "inter", "admob", "meta", 0.0125f, 12'500);
    AdsHelper::onAdLoad("gift_spin", "reward", "u3", "iron");
    EXPECT_THAT(
        hookLines(),
        ElementsAre("mysdk: ads onAdClickAd pl=bn_home adformat=banner adplatform=admob net=meta id=u9",
                    "mysdk: ads onAdImpresstion pl=full_win adformat=inter adplatform=admob net=meta id=u1 "
                    "va=0.0125 originva=12500",
                    "mysdk: ads onAdLoad pl=gift_spin adformat=reward adplatform=iron id=u3"));
    // The timings belong to the engine: the next one starts without the pending load.
    bare();
    // This load began under the previous engine, so its key must be missing here. Contains is
    // enough because the result line itself is logged as well.
    AdsHelper::onAdLoadResult("gift_spin", "reward", "u3", "iron", "iron", true);
    EXPECT_THAT(hookLines(), Contains("mysdk: ads onAdLoadResult key=reward_iron_u3 errrrrrrrrrrrr!!!!!"));
}

TEST_F(AdHooksTest, TheCountOfAdsOnScreenNeverGoesBelowZeroAndTellsThePluginEachTime) {
    AdsHelper& ads = bare();
    EXPECT_EQ(ads.count4AdShowing, 0);
    // A hide with nothing on screen leaves the count at 0 but still tells the plugin, which
    // accounts for the first of the five calls expected below.
    ads.setIsAdsShowing(false);
    EXPECT_EQ(ads.count4AdShowing, 0);
    ads.setIsAdsShowing(true);
    ads.setIsAdsShowing(true);
    EXPECT_EQ(ads.count4AdShowing, 2);
    ads.setIsAdsShowing(false);
    ads.setIsAdsShowing(false);
    EXPECT_EQ(ads.count4AdShowing, 0);
    // The flag is true just when the count is 0: the five calls leave counts of 0, 1, 2, 1, 0,
    // giving true, false, false, false, true.
    EXPECT_THAT(device.methods(),
                ElementsAre("setAllowShowOpen(true)", "setAllowShowOpen(false)", "setAllowShowOpen(false)",
                            "setAllowShowOpen(false)", "setAllowShowOpen(true)"));
}

TEST_F(AdHooksTest, TheDaysAllowancesAreReadUsedAndRefilledOnTheFirstStartOfANewDay) {
    // 2030-01-01 is the stored day of the same-day launches; -1 stands for the policy's day total.
    const std::map<std::string, engine::SettingValue> today = {
        {"mem_day_4new", 1}, {"mem_month_4new", 1}, {"mem_year_4new", 2030}};
    // insert keeps the entries that are already in `more`, so a date field given there would win
    // over today's.
    auto with = [&](std::map<std::string, engine::SettingValue> more) {
        more.insert(today.begin(), today.end());
        return more;
    };
    struct Case {
        const char* launch;
        std::map<std::string, engine::SettingValue> stored;
        int full, gift;
    };
    // A stored 0 on the same day stays 0, as an allowance used up, while a missing value gives the
    // day's total. The last case stores 2029-12-31, one day earlier, so its leftover 3 must not
    // survive.
    const Case cases[] = {
        {"fresh install", {}, -1, -1},
        {"same day", with({{"mem_ads_count_showFull", 3}, {"mem_ads_count_showGift", 0}}), 3, 0},
        {"same day, nothing stored", today, -1, -1},
        {"next day",
         {{"mem_day_4new", 31},
          {"mem_month_4new", 12},
          {"mem_year_4new", 2029},
          {"mem_ads_count_showFull", 3}},
         -1,
         -1},
    };
    for (const Case& c : cases) {
        start(c.stored);
        const ObjectAdsCf& policy = ads().currConfig;
        EXPECT_EQ(ads().countFullShowOfDay, c.full < 0 ? policy.fullTotalOfday : c.full) << c.launch;
        EXPECT_EQ(ads().countGiftShowOfDay, c.gift < 0 ? policy.giftTotalOfday : c.gift) << c.launch;
        EXPECT_EQ(ads().isNewlogFirtOpen, 24) << c.launch;
    }

    // A new day with day totals of 200 and 150 refills whatever was left.
    settings->setInt("mem_ads_count_showFull", 3);
    // Used on its own here, the counters object works on the same settings keys as the
    // orchestrator's.
    AdCounters counters;
    counters.checkTotalShowGiftFull(200, 150, true);
    EXPECT_EQ(settings->getInt("mem_ads_count_showFull", -1), 200);
    EXPECT_EQ(settings->getInt("mem_ads_count_showGift", -1), 150);
    // One show is left and two are taken, so the second has to stop at 0. The gift count still
    // comes from the refill: 150 - 1 = 149.
    counters.countFullShowOfDay = 1;
    counters.subCountShowFull();
    counters.subCountShowFull();
    counters.subCountShowGift();
    EXPECT_EQ(counters.countFullShowOfDay, 0) << "never below 0";
    EXPECT_EQ(settings->getInt("mem_ads_count_showFull", -1), 0);
    EXPECT_EQ(settings->getInt("mem_ads_count_showGift", -1), 149);
}

TEST_F(AdHooksTest, AKillAtTheFirstStartOfADayLeavesTheDayAndItsAllowancesTogether) {
    launch({{"mem_day_4new", 31},
            {"mem_month_4new", 12},
            {"mem_year_4new", 2029},
            {"mem_ads_count_showFull", 3}});
    web = engine::Web::install(*app, std::make_unique<webtest::SilentWebBackend>());
    content::registerContent(*app);
    // No step follows the load yet, so the stored values can be checked before the first frame
    // ends.
    app->loadScene(content::kServicesScene);
    SDKManager::Instance()->flagShowSplashLoading = 2;
    // Looks into the backend's own store instead of asking the settings object, since a value
    // still waiting to be written would be lost in a kill. -1 stands for a key that is absent.
    auto onDisk = [&](const char* key) {
        auto it = backendView->stored().find(key);
        return it == backendView->stored().end() ? -1 : std::get<int32_t>(it->second);
    };
    // Created, not yet past a frame's end: the old day and its allowance.
    EXPECT_EQ(onDisk("mem_year_4new"), 2029);
    EXPECT_EQ(onDisk("mem_ads_count_showFull"), 3);
    // Day and allowance have to arrive in the same step. If the new date were stored alone, a
    // start after a kill would count as the same day and keep the old 3.
    app->step();
    EXPECT_EQ(onDisk("mem_year_4new"), 2030);
    EXPECT_EQ(onDisk("mem_ads_count_showFull"), ads().currConfig.fullTotalOfday);
    // Gives the check above its meaning: with a policy total of 3, an allowance that was never
    // refilled would pass unnoticed.
    EXPECT_NE(ads().currConfig.fullTotalOfday, 3);
}

// The steps share the stored last milestone, so their order matters: each one is judged against
// what the earlier ones sent.
TEST_F(AdHooksTest, AMilestoneIsSentOnceForEachStepOfFiveAboveFifteenPoints) {
    bare();
    struct Step {
        int fulls, gifts;  // 2 and 3 points each
        const char* sent;  // null: nothing
    };
    // The points are 15, 16, 19, 20, 20 and 103. Exactly 15 sends nothing; 16 rounds down to 15
    // and is sent; 19 is still in that step; 20 is sent once and not repeated; 103 sends only 100,
    // without the milestones skipped on the way.
    const Step steps[] = {{6, 1, nullptr},  {5, 2, "SR_015"}, {8, 1, nullptr},
                          {7, 2, "SR_020"}, {10, 0, nullptr}, {50, 1, "SR_100"}};
    for (const Step& s : steps) {
        events.clear();
        settings->setInt("count_full_4_point", s.fulls);
        settings->setInt("count_gift_4_point", s.gifts);
        ads().checkLogVipAds();
        if (s.sent)
            EXPECT_THAT(events, ElementsAre(s.sent)) << s.fulls << "," << s.gifts;
        else
            EXPECT_THAT(events, IsEmpty()) << s.fulls << "," << s.gifts;
    }
    EXPECT_EQ(settings->getInt("point_last_log_vipads", -1), 100);
}

TEST_F(AdHooksTest, TheBackdropsSpinnerComesBackASecondLaterOnlyIfAShowPutTheBackdropUp) {
    AdsHelper& ads = bare();
    auto& backdrop = engine::GameObject::create("bgFullGift");
    auto& card = engine::GameObject::create("Spinner", &backdrop);
    ads.bgFullGift = engine::Handle<engine::GameObject>(&backdrop);
    // The pass with true comes first and leaves backdrop and spinner on, so the second pass also
    // proves that the call turns both off.
    for (bool shownMeanwhile : {true, false}) {
        ads.showTransFullGift();
        EXPECT_FALSE(backdrop.activeSelf());
        EXPECT_FALSE(card.activeSelf());
        if (shownMeanwhile) backdrop.setActive(true);
        // 0.9 s and then 0.2 s more bracket the one-second delay: the spinner is still off at 0.9
        // and its state is settled by 1.1.
        app->runSeconds(0.9);
        EXPECT_FALSE(card.activeSelf());
        app->runSeconds(0.2);
        EXPECT_EQ(card.activeSelf(), shownMeanwhile);
    }
    // The backdrop goes before the second is up, and the orchestrator's place is emptied.
    ads.showTransFullGift();
    // The delayed step is still pending when the backdrop and the orchestrator's registration go.
    // Running 1.5 s takes it past its due time, and an exception thrown there would show up in the
    // list.
    engine::GameObject::destroy(&backdrop);
    AdsHelper::clearInstance();
    app->runSeconds(1.5);
    EXPECT_THAT(exceptions, IsEmpty());
}

}  // namespace
