// The analytics component: where events go before and after the analytics service starts, the
// order of the service start, timing events, push, the notification permission, the country's
// tier and the country gate.
#include <gmock/gmock.h>

#include <thread>

#include "services/support/AnalyticsFixture.h"

#include "foundation/PlayerPrefsBase.h"
#include "platform/analytics/Analytics.h"

using namespace muster;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Drives the analytics component against a scripted Firebase and a clock the tests move
// themselves. Events have two destinations: the engine's channel, recorded in events, and the
// analytics service, read through serviceNames(). The usual order is start(), a frame for the
// component to ask for its dependencies, then serviceStarts(), which opens the service and lets
// the waiting queue out. Tests that stop short of the last step look at what is held back.
// Settings passed to start() stand for choices stored by an earlier run.
class FIRhelperTest : public servicetest::AnalyticsFixture {};

TEST_F(FIRhelperTest, EventsWaitForTheServiceStartAndFollowInitAndLoginThere) {
    // The callback logs while no component exists yet, so the channel hears the event but the
    // queue does not keep it for the service.
    start({}, true, [] { FIRhelper::logEvent("before_creation"); });
    EXPECT_THAT(events, ElementsAre("before_creation", "Login")) << "the engine's channel: at once";
    EXPECT_EQ(FIRhelper::waitingEvents(), 0u) << "events from before creation are dropped";
    FIRhelper::logEvent("queued_plain");
    FIRhelper::logEvent("queued_empty", {});
    FIRhelper::logEvent("queued_params", {{"level", 3.0}, {"mode", std::string("normal")}});
    // Frames alone do not release the queue; the service has to answer first.
    app->runFrames(2);
    EXPECT_THAT(serviceNames(), IsEmpty());
    serviceStarts();
    std::vector<std::string> names = serviceNames();
    // Taking the smaller size keeps resize from padding a short list with empty names, so a
    // missing event shows up plainly in the comparison.
    names.resize(std::min<size_t>(names.size(), 5));  // the device facade's own come after
    EXPECT_THAT(names, ElementsAre("fir_init_1", "login", "queued_plain", "queued_empty", "queued_params"));
    EXPECT_EQ(firebase.analytics->find("queued_params")->text(), "queued_params level='3' mode='normal'")
        << "parameters reach the service as texts";
    // The lower-case "login" is meant for the service alone; the channel had its own "Login" at
    // creation.
    EXPECT_THAT(events, Not(Contains("login")));
    EXPECT_EQ(std::count(events.begin(), events.end(), "queued_params"), 1) << "the channel hears it once";
    EXPECT_EQ(std::count(events.begin(), events.end(), "fir_init_1"), 1);
    FIRhelper::logEvent("after_start");
    EXPECT_EQ(serviceNames().back(), "after_start") << "straight to the service once started";
    EXPECT_EQ(FIRhelper::waitingEvents(), 0u);
    EXPECT_TRUE(logged("mysdk: fir InitializeFirebase"));
    EXPECT_THAT(firebase.remote->fetches, ElementsAre(0)) << "one fetch, cache age 0";
}

TEST_F(FIRhelperTest, TheInitEventNamesTheStartedSecondOfTheStart) {
    // Milliseconds are rounded up to whole seconds and held between 1 and 10: 1000 gives 1, 1001
    // gives 2, 9001 gives 10, and 60000 stays at 10. A clock that ran backwards (-5) also counts
    // as the first second.
    const std::pair<int64_t, int> buckets[] = {{-5, 1},   {0, 1},    {1000, 1},  {1001, 2},
                                               {2000, 2}, {9000, 9}, {9001, 10}, {60000, 10}};
    for (auto [dt, bucket] : buckets) EXPECT_EQ(FIRhelper::timingBucket(dt), bucket) << dt;
    start();
    app->runFrames(1);
    // The clock jumps without running frames. 9001 ms already belong to the tenth second, and the
    // cap at 10 absorbs any time the frame before added.
    clock->set(clock->utcMillis() + 9'001);
    serviceStarts();
    ASSERT_FALSE(serviceNames().empty());
    EXPECT_EQ(serviceNames().front(), "fir_init_10");
}

TEST_F(FIRhelperTest, WithoutDependenciesEverythingStaysQueuedAndOnlyTheChannelHearsIt) {
    // The stored 101 switches the diagnostic events on, so "check_err" below is held back by the
    // service and not by its flag.
    start({{"flag_log_4check_err", 101}});
    app->runFrames(1);
    firebase.app->answer(engine::DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(logged("mysdk: fir Could not resolve all Firebase dependencies: UnavailableMissing"));
    FIRhelper::logEvent4CheckErr("check_err");
    FIRhelper::logEvent("level_001_play");
    // Unlike events, a user property is not kept for later, and it does not reach the service
    // while that is down.
    FIRhelper::setUserProperty("tier", "1");
    run(5);
    std::vector<std::string> waiting;
    for (const QueueLogFir& e : FIRhelper::listWaitLog()) waiting.push_back(e.nameevent);
    // A superset is enough because events from the start itself may be waiting in the same queue.
    EXPECT_THAT(waiting, ::testing::IsSupersetOf({"check_err", "level_001_play"}));
    EXPECT_THAT(serviceNames(), IsEmpty());
    EXPECT_THAT(firebase.analytics->properties, IsEmpty());
    EXPECT_THAT(events, Contains("level_001_play"));
    EXPECT_THAT(events, Not(Contains("check_err"))) << "diagnostics never reach the channel";
    EXPECT_THAT(firebase.remote->fetches, IsEmpty());
}

TEST_F(FIRhelperTest, DiagnosticsNeedTheFlagAndUserPropertiesTheStartedService) {
    start();
    app->runFrames(1);
    serviceStarts();
    FIRhelper::logEvent4CheckErr("check_err");
    EXPECT_THAT(serviceNames(), Not(Contains("check_err")));
    // 101 is the value that opens logEvent4CheckErr; the identical call just before, with the flag
    // off, left no trace at the service.
    FIRhelper::flagLog4CheckErr = 101;
    FIRhelper::logEvent4CheckErr("check_err");
    EXPECT_EQ(serviceNames().back(), "check_err");
    FIRhelper::setUserProperty("tier", "1");
    EXPECT_EQ(firebase.analytics->properties.size(), 1u);
}

TEST_F(FIRhelperTest, TheFetchCompletionHandsOverOrIsOnlyLogged) {
    for (bool completed : {true, false}) {
        start();
        app->runFrames(1);
        serviceStarts();
        firebase.remote->complete(completed);
        EXPECT_EQ(logged("mysdk: fir fetchRemote"), completed);
        EXPECT_EQ(logged("mysdk: fir FetchAsync Retrieval hasn't finished"), !completed);
        EXPECT_EQ(firebase.remote->activations, completed ? 1 : 0) << "a completed fetch is activated";
        // The second pass expects the success line to be absent, so the lines of the first pass
        // must not be left to be found.
        lines.clear();
    }
}

TEST_F(FIRhelperTest, PushFollowsTheStoredChoiceAndKeepsTheTokenUnlogged) {
    start({{"is_enable_push_notification", 0}});
    app->runFrames(1);
    serviceStarts();
    EXPECT_TRUE(firebase.messaging->registrationOnInit);
    // The minus marks leaving a topic and the plus joining it: a stored 0 leaves the topic at the
    // service start, and switching push on later joins it.
    EXPECT_THAT(firebase.messaging->topics, ElementsAre("-/topics/all"));
    const std::string token = "push-token-7c1d";
    // The token arrives on a foreign thread. Joining that thread proves delivery is over, so the
    // empty gcm_id that follows shows the component waiting for a frame and not a race.
    std::thread([&] { firebase.messaging->sendToken(token); }).join();
    EXPECT_EQ(FIRhelper::Instance()->gcm_id, "") << "the token waits for the main thread";
    app->runFrames(1);
    EXPECT_EQ(FIRhelper::Instance()->gcm_id, token);
    EXPECT_EQ(settings->getString("get_gcm_id", ""), token);
    for (const auto& line : lines) EXPECT_EQ(line.find(token), std::string::npos) << line;
    FIRhelper::Instance()->SetActivePushNotificationsForUser(true);
    EXPECT_THAT(firebase.messaging->topics, ElementsAre("-/topics/all", "+/topics/all"));
    EXPECT_EQ(settings->getInt("is_enable_push_notification", -1), 1);
    // The scripted messaging outlives the component, so a handler left registered would call into
    // a destroyed object.
    engine::GameObject::destroy(&FIRhelper::Instance()->gameObject());
    app->runFrames(1);
    EXPECT_THAT(firebase.messaging->tokenHandlers, IsEmpty()) << "the handlers leave with the component";
}

TEST_F(FIRhelperTest, ThePermissionIsAskedFromLevel33OnAtALengtheningCadence) {
    constexpr int64_t kDay = 86'400'000;
    struct Start {
        int64_t afterMillis;  // since the first start
        int sdkLevel;
        bool asks;
        int countAfter;
    };
    // Waits count from the last request, not from the first start: one day before the second, two
    // before the third and fourth, five before the fifth. On day 9 only four days have passed
    // since the request on day 5, so nothing is asked; on day 10 the fifth goes out.
    const Start starts[] = {
        {0, 32, false, 0},            // Android 12: no permission to ask for
        {0, 33, true, 1},             //
        {kDay - 1000, 33, false, 1},  // within a day of the first request
        {kDay, 33, true, 2},          //
        {kDay * 2, 33, false, 2},     // the third request waits two days
        {kDay * 3, 33, true, 3},      //
        {kDay * 5, 33, true, 4},      //
        {kDay * 9, 33, false, 4},     // from the fifth on, five days
        {kDay * 10, 33, true, 5},     //
    };
    // Carries the stored settings from one launch to the next, which is how the count and the time
    // of the last request survive a restart.
    std::map<std::string, engine::SettingValue> kept;
    for (const Start& s : starts) {
        sandbox.sdkLevel = s.sdkLevel;
        launch(kept, apptest::kStartUtcMillis + s.afterMillis);
        // Each launch brings a new app, so a fresh Firebase is installed before the scene creates
        // the component that looks for it.
        firebase = servicetest::ScriptedFirebase{};
        firebase.install(*app);
        app->registerScene(0, "Services", [](engine::Scene& scene) {
            engine::GameObject::create("FIRhelper", &scene.createRoot("Services")).addComponent<FIRhelper>();
        });
        app->loadScene(0);
        app->runFrames(1);
        threads->settle();
        EXPECT_EQ(android->notificationPermission(), s.asks)
            << s.afterMillis / 1000 << " s, level " << s.sdkLevel;
        kept = quit();
        // On level 32 the count is not stored, so a missing key reads as 0. The lookup comes first
        // because indexing the map would insert an empty entry.
        EXPECT_EQ(kept.count("mem_count_req_noti") ? std::get<int32_t>(kept["mem_count_req_noti"]) : 0,
                  s.countAfter);
    }
}

TEST_F(FIRhelperTest, TheTierFollowsTheCountryGroupsAndSetsTheChunkUnlessRemoteDid) {
    start();
    // The code's case does not matter: "vn" is logged as VN below. An empty code and the lone "U"
    // land in tier 0 together with the US.
    const std::pair<const char*, int> tiers[] = {{"us", 0}, {"cn", 1}, {"vn", 2},
                                                 {"", 0},   {"it", 1}, {"U", 0}};
    for (auto [code, tier] : tiers) {
        FIRhelper::checkGroupTier(code);
        EXPECT_EQ(FIRhelper::IdxTier(), tier) << code;
        EXPECT_FLOAT_EQ(FIRhelper::ValueDailyAdRevenew, FIRhelper::TroasTier[size_t(tier)]) << code;
    }
    EXPECT_TRUE(logged("mysdk: fir check troas get from group IdxTroasTier=2 countrycode=VN"));
    // The stored 500 is in ten-thousandths, so the chunk is 0.05. Once it is set this way, a
    // country check still moves the tier but no longer replaces the chunk with the tier's own
    // value.
    start({{"cf_threshold_troas", 500}});
    EXPECT_FLOAT_EQ(FIRhelper::ValueDailyAdRevenew, 0.05f) << "read at creation";
    FIRhelper::checkGroupTier("us");
    EXPECT_EQ(FIRhelper::IdxTier(), 0);
    EXPECT_FLOAT_EQ(FIRhelper::ValueDailyAdRevenew, 0.05f);
    EXPECT_TRUE(logged("mysdk: fir check troas has va from remote IdxTroasTier=0 countrycode=US"));
}

TEST_F(FIRhelperTest, ForChinaTheOrchestratorIsClearedThirtySecondsAfterStartOrACountryCode) {
    struct Case {
        const char* country;
        bool cleared;
    };
    for (const Case& c : {Case{"cn", true}, Case{"us", false}}) {
        sandbox.country = c.country;  // as the device facade detects it
        start();
        app->runFrames(1);
        // 29.9 s and then 0.2 s put the two checks on either side of the 30 s mark.
        run(29.9);
        EXPECT_NE(AdsHelper::Instance(), nullptr) << c.country;
        run(0.2);
        EXPECT_EQ(AdsHelper::Instance() == nullptr, c.cleared) << c.country;
    }
    sandbox.country = "us";
    start();
    // Runs past the check made at the start, which found the US and kept the ads. The clearing
    // further down can then come only from the explicit checkcounty() call, which begins a 30 s
    // wait of its own.
    run(31);
    ASSERT_NE(AdsHelper::Instance(), nullptr);
    GameHelper::Instance()->countryCode = "cn";
    FIRhelper::Instance()->checkcounty();
    run(29.9);
    EXPECT_NE(AdsHelper::Instance(), nullptr);
    run(0.2);
    EXPECT_EQ(AdsHelper::Instance(), nullptr);
    // Keeps the app going after the clearing so that anything still reaching for the missing ads
    // object would show up as an exception.
    run(5);
    EXPECT_THAT(exceptions, IsEmpty()) << "the app runs on without ads";
}

}  // namespace
