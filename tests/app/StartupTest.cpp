// The start-up road: launch counting, the splash's course with and without a scene load, and the
// hand-over to the game scene.
#include "app/SDKManager.h"

#include "platform/graphics/NullRenderer.h"

#include "app/AppFixture.h"
#include "app/SplashLoadingCtr.h"
#include "content/Content.h"
#include "foundation/PlayerPrefsBase.h"
#include "game/flow/GameManager.h"

#include <stdexcept>

using namespace muster;

namespace {

// Follows a launch from the first session count, through the splash, to the first level of the
// game scene, stepping the frames by hand. start() only creates the services scene; the splash
// appears in the first step after it, so a test that wants another course sets the controller's
// fields in between. Relaunches hand the settings returned by quit() to the next start(). The
// splash ends in a hand-over that calls those subscribed to CBFinishShowLanAge at that moment, so
// the game scene has to be active and listening before it fires.
constexpr int64_t kDayMillis = 86'400'000;

// A 2x1 screen whose frame is one red and one green pixel with odd alphas.
class TwoPixelRenderer : public engine::NullRenderer {
  public:
    TwoPixelRenderer() : NullRenderer(2, 1) {}
    // Counts the read-backs, so a test can tell that a frame nobody asked for is not read.
    int reads = 0;
    std::vector<uint8_t> readPixels() override {
        ++reads;
        // Red with alpha 10 and green with alpha 20. As neither alpha is 0 or 255, code that
        // blends by alpha instead of dropping it would change the colours.
        return {255, 0, 0, 10, 0, 255, 0, 20};
    }
};

class StartupTest : public apptest::AppFixture {
  protected:
    // Launches the app with its content and loads the services scene (creation steps only).
    SDKManager& start(std::map<std::string, engine::SettingValue> stored = {},
                      int64_t utc = apptest::kStartUtcMillis, int offsetMinutes = 0) {
        launch(std::move(stored), utc, offsetMinutes);
        content::registerContent(*app);
        app->loadScene(content::kServicesScene);
        return *SDKManager::Instance();
    }
    // The unusual default tells a key that was never stored from one stored as 0.
    int stored(const char* key) { return settings->getInt(key, -999); }
};

TEST_F(StartupTest, LaunchesCountSessionsAndCalendarDaysInTheDeviceZone) {
    // 23:30 UTC on 1 January.
    const int64_t lateEvening = apptest::kStartUtcMillis + 11 * 3'600'000 + 30 * 60'000;
    // The time is 11 hours 30 minutes after the fixture's start, which is therefore noon.
    SDKManager& first = start({}, lateEvening);
    EXPECT_EQ(first.counSessionGame, 1);
    EXPECT_EQ(first.activeDay, 1);
    EXPECT_TRUE(first.flagNewDay);
    EXPECT_EQ(stored("mem_ver_app_ins"), SDKManager::kVersionApp);
    EXPECT_EQ(first.mediaSource, "UnKnown");
    EXPECT_EQ(first.mediaCampain, "UnKnown");
    EXPECT_EQ(first.afAdset + first.afAd + first.afAdId, "");
    EXPECT_EQ(first.timeOnline, -1);
    EXPECT_EQ(first.timeWhenGetOnline, -1);

    struct Relaunch {
        int64_t utc;
        int offsetMinutes;
        bool newDay;
        int activeDays;
        const char* what;
    };
    // The rows build on each other and must stay in this order. With an offset of 60 minutes 23:30
    // becomes 00:30 on 2 January, so the day counts although the UTC time is that of the first
    // launch; a day later it is 00:30 on 3 January and the count reaches 3.
    const Relaunch relaunches[] = {
        {lateEvening + 60'000, 0, false, 1, "the same day"},
        {lateEvening - kDayMillis, 0, false, 1, "a clock set back a day counts no day"},
        {lateEvening, 60, true, 2, "one hour east it is already 2 January"},
        {lateEvening + kDayMillis, 60, true, 3, "the next day"},
    };
    int launches = 1;
    for (const Relaunch& r : relaunches) {
        // Without the kept settings each round would be a first launch again.
        auto kept = quit();
        SDKManager& sdk = start(kept, r.utc, r.offsetMinutes);
        // Sessions rise with each launch, from 2 to 5 here, whether or not the day is new.
        EXPECT_EQ(sdk.counSessionGame, ++launches) << r.what;
        EXPECT_EQ(sdk.flagNewDay, r.newDay) << r.what;
        EXPECT_EQ(sdk.activeDay, r.activeDays) << r.what;
        EXPECT_EQ(stored("mem_ver_app_ins"), SDKManager::kVersionApp) << "set on the first launch only";
    }
}

TEST_F(StartupTest, ASecondControllerDestroysItselfWithoutCounting) {
    SDKManager& sdk = start();
    // The handle turns empty when its component is destroyed, where a plain pointer would be left
    // dangling.
    engine::Handle<SDKManager> copy(&engine::GameObject::create("SDKManager2").addComponent<SDKManager>());
    app->step();
    EXPECT_EQ(SDKManager::Instance(), &sdk);
    EXPECT_FALSE(copy) << "destroyed at the frame's end";
    // The count is still that of the first controller, so the copy gave up before it counted a
    // session.
    EXPECT_EQ(stored("mem_gl_count_play"), 1);
}

TEST_F(StartupTest, DisabledLogKeepsOnlyExceptions) {
    for (bool disable : {false, true}) {
        lines.clear();
        launch();
        app->registerTemplate("Test/SDKManager", [disable](engine::GameObject& root) {
            // The flag is set while the template builds the object, so it is in force before the
            // controller writes its install line.
            root.addComponent<SDKManager>().isDisableLog = disable;
        });
        app->instantiate("Test/SDKManager");
        ASSERT_NE(SDKManager::Instance(), nullptr);
        EXPECT_EQ(engine::Log::filter(),
                  disable ? engine::LogFilter::ExceptionsOnly : engine::LogFilter::All);
        EXPECT_EQ(logged("mysdk: ver app install=21"), !disable) << disable;
        // Exceptions must get through under both filters, or a build with the log disabled would
        // hide its faults.
        engine::Log::exception("step", "boom");
        EXPECT_EQ(exceptions.back(), "step: boom") << disable;
    }
}

TEST_F(StartupTest, ScreenshotReadsTheDrawnFrameAsRgb) {
    for (bool withRenderer : {true, false}) {
        SDKManager& sdk = start();
        auto renderer = std::make_shared<TwoPixelRenderer>();
        if (withRenderer) app->provide<engine::Renderer>(renderer);
        // One whole frame passes before the request, so that there has been a frame without one.
        app->step();
        app->endFrame();
        std::vector<engine::RgbImage> shots;
        sdk.Screenshot([&](const engine::RgbImage& image) { shots.push_back(image); });
        app->step();
        EXPECT_TRUE(shots.empty()) << "waits until the frame is drawn";
        app->endFrame();
        // The callback comes exactly once in both rounds; without a renderer it gets an empty
        // image, so a caller is not left waiting.
        ASSERT_EQ(shots.size(), 1u) << withRenderer;
        if (withRenderer) {
            EXPECT_EQ(shots[0].width, 2);
            EXPECT_EQ(shots[0].height, 1);
            // Two pixels of three bytes: the alphas 10 and 20 are dropped and the colours stay as
            // they were.
            EXPECT_EQ(shots[0].pixels, (std::vector<uint8_t>{255, 0, 0, 0, 255, 0}));
            // The frame ended before the request was not read back.
            EXPECT_EQ(renderer->reads, 1);
        } else {
            EXPECT_TRUE(shots[0].empty());
            EXPECT_TRUE(logged("mysdk: Screenshot no drawn frame to read"));
        }
    }
}

TEST_F(StartupTest, WithoutASceneLoadTheSplashRunsItsFullTime) {
    SDKManager& sdk = start();
    // This has to be set before the first step, which creates the splash.
    sdk.IndexSceneLoading = 0;
    int handOvers = 0;
    SDKManager::CBFinishShowLanAge().subscribe([&](int flag) {
        EXPECT_EQ(flag, 0);
        ++handOvers;
    });
    app->runFrames(2);
    engine::Handle<SplashLoadingCtr> splash = sdk.splashLoadingCtr;
    ASSERT_TRUE(splash);
    EXPECT_EQ(sdk.currPlacement, "splash");
    EXPECT_FALSE(sdk.isAllowShowFirstOpen) << "no first ad while the splash runs";
    while (splash->timer < 6.0f) app->step();
    // The first stretch ends here: 90 percent at 6 seconds, three quarters of the full 8. The last
    // ten percent take the remaining two seconds.
    EXPECT_EQ(splash->percent(), 90);
    EXPECT_EQ(splash->txtFill->text, "90%");
    EXPECT_FALSE(splash->isLoadNext && splash->asyncLoadNext) << "no load with IndexSceneLoading 0";
    EXPECT_FALSE(sent("finish_loading"));
    while (splash && splash->timer < 7.97f) app->step();
    // At 7.97 seconds the hand-over must not have happened yet; the two frames that follow carry
    // the timer past 8.
    EXPECT_FALSE(sent("finish_loading"));
    app->runFrames(2);
    EXPECT_TRUE(sent("finish_loading"));
    EXPECT_EQ(handOvers, 1);
    EXPECT_FALSE(splash) << "the splash destroys itself";
    EXPECT_EQ(app->activeScene().buildIndex(), content::kServicesScene);
    EXPECT_EQ(stored("mem_show_langage"), 2) << "no gate configured";
}

TEST_F(StartupTest, SceneLoadStartsAtTwentyActivatesAtEightyFiveAndHandsOverToTheGame) {
    SDKManager& sdk = start();
    app->step();
    engine::Handle<SplashLoadingCtr> splash = sdk.splashLoadingCtr;
    ASSERT_TRUE(splash);
    float loadStartedAt = -1, activationAllowedAt = -1;
    int maxPercentWhileLoading = 0;
    int64_t activatedFrame = -1, finishFrame = -1;
    bool gameHadSubscribed = false;
    // The limit of 600 frames keeps a splash that never ends from hanging the test; finishFrame
    // then stays -1 and the checks below fail.
    for (int frame = 0; frame < 60 * 10 && finishFrame < 0; ++frame) {
        app->step();
        // The splash destroys itself after the hand-over, so the handle is tested before each use.
        if (splash) {
            if (loadStartedAt < 0 && splash->asyncLoadNext) loadStartedAt = splash->timeRun;
            if (activationAllowedAt < 0 && splash->asyncLoadNext &&
                splash->asyncLoadNext->allowSceneActivation)
                activationAllowedAt = splash->timeRun;
            if (splash->asyncLoadNext)
                maxPercentWhileLoading = std::max(maxPercentWhileLoading, splash->percent());
        }
        if (activatedFrame < 0 && app->activeScene().buildIndex() == content::kGameScene) {
            activatedFrame = app->frameTime().frameCount;
            // The game scene's first frame ran in the activating frame: the manager listens already.
            gameHadSubscribed = SDKManager::CBFinishShowLanAge().hasSubscribers();
        }
        if (sent("finish_loading")) finishFrame = app->frameTime().frameCount;
    }
    // The splash reaches 90 percent in 6 seconds at an even pace, so 20 percent falls at 6 * 20 /
    // 90 = 1.333 seconds and 85 percent at 6 * 85 / 90 = 5.667.
    EXPECT_NEAR(loadStartedAt, 1.333f, 0.02f);
    EXPECT_NEAR(activationAllowedAt, 5.667f, 0.02f);
    // The bar may not show 100 while the load is still pending.
    EXPECT_LE(maxPercentWhileLoading, 99);
    ASSERT_GT(activatedFrame, 0);
    // The event is not kept for late listeners, so without this subscription the game would never
    // be told to start.
    EXPECT_TRUE(gameHadSubscribed);
    EXPECT_GT(finishFrame, activatedFrame) << "finish_loading comes just after the load completes";
    EXPECT_LE(finishFrame - activatedFrame, 3);
    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->isGameStarted()) << "the hand-over reached the game scene";
    EXPECT_EQ(game->levelsCreated(), 1) << "the hand-over builds the first level";
    EXPECT_EQ(SDKManager::Instance(), &sdk) << "the controller survived the scene switch";
    EXPECT_FALSE(splash);
    app->runFrames(2);
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
}

TEST_F(StartupTest, AFaultInTheHandOverNeitherFreezesTheSplashNorSilencesTheGame) {
    struct Case {
        const char* fault;
        bool subscriberThrows;  // else the hand-over itself throws, in its analytics event
        const char* step;       // the step the exception is reported under
    };
    for (Case c : {Case{"a subscriber", true, "SDKManager.CBFinishShowLanAge"},
                   Case{"the hand-over", false, nullptr}}) {
        SDKManager& sdk = start();
        // Joins before the game scene's manager, so the game hears the event after it.
        if (c.subscriberThrows)
            SDKManager::CBFinishShowLanAge().subscribe(
                [](int) { throw std::runtime_error("subscriber broke"); });
        else
            engine::Analytics::of(*app).addListener(
                [](std::string_view event, const engine::AnalyticsParams&) {
                    if (event == "finish_loading") throw std::runtime_error("hand-over broke");
                });
        app->step();
        engine::Handle<SplashLoadingCtr> splash = sdk.splashLoadingCtr;
        ASSERT_TRUE(splash) << c.fault;
        // The component and its object are watched apart: this handle shows that the whole object
        // is gone, not just the script.
        engine::Handle<engine::GameObject> splashObject(&splash->gameObject());
        exceptions.clear();
        // The loop stops at the first reported exception; the two frames after it leave time for
        // the splash to be removed.
        for (int frame = 0; frame < 60 * 10 && exceptions.empty(); ++frame) app->step();
        app->runFrames(2);
        // Exactly one report: the hand-over is not tried again in each following frame.
        ASSERT_EQ(exceptions.size(), 1u) << c.fault;
        if (c.step) {
            EXPECT_EQ(exceptions[0], std::string(c.step) + ": subscriber broke");
        }
        EXPECT_FALSE(splashObject) << c.fault << ": the splash is hidden and gone";
        EXPECT_EQ(app->activeScene().buildIndex(), content::kGameScene) << c.fault;
        // A started game is checked only for the throwing subscriber. When the hand-over itself
        // throws, the test asks just that the splash goes and the game scene is active.
        if (c.subscriberThrows) {
            GameManager* game = GameManager::Instance();
            ASSERT_NE(game, nullptr);
            EXPECT_TRUE(game->isGameStarted()) << "the game's handler still heard the event";
            EXPECT_EQ(game->levelsCreated(), 1) << "the first level is built";
        }
    }
}

TEST_F(StartupTest, ALaunchWhoseDeviceClockFailsGoesOnWithTheWallClockAndSaysSoOnce) {
    // The failure is set before the launch because the day is already counted while the services
    // scene is created.
    sandbox.pluginFailures = {"getTimeLocal"};
    start();
    EXPECT_EQ(stored("mem_day_4new"), 1) << "the new day was counted by the wall clock";
    for (int frame = 0; frame < 60 * 10 && app->activeScene().buildIndex() != content::kGameScene; ++frame)
        app->step();
    EXPECT_EQ(app->activeScene().buildIndex(), content::kGameScene) << "the launch left the splash";
    app->runFrames(2);
    EXPECT_TRUE(exceptions.empty()) << exceptions.front();
    // The whole run is counted, from creation through the splash into the game scene, so a warning
    // repeated at any later clock read would show.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.starts_with("mysdk: device clock failed"); }),
              1);
}

TEST_F(StartupTest, SplashDurationChangesKeepTheTwoSecondFloor) {
    SDKManager& sdk = start({{"time_splash_scr", 1}});
    app->step();
    ASSERT_TRUE(sdk.splashLoadingCtr);
    // The stored value of 1 second is raised to 2 when the splash is created; the loop below
    // checks the same floor for changes made while it runs.
    EXPECT_FLOAT_EQ(sdk.splashLoadingCtr->toTimeWait, 2);
    struct Case {
        int seconds;
        float duration;
    };
    for (Case c : {Case{1, 2}, Case{3, 3}, Case{12, 12}}) {
        sdk.updateTimeSplash(c.seconds);
        EXPECT_FLOAT_EQ(sdk.splashLoadingCtr->toTimeWait, c.duration) << c.seconds;
        // The first stretch moves with the duration: 1.5 seconds of 2, 2.25 of 3 and 9 of 12.
        EXPECT_FLOAT_EQ(sdk.splashLoadingCtr->timestep1, 0.75f * c.duration);
    }
}

TEST_F(StartupTest, HandOverFiresAtOnceWhenNoGateIsConfigured) {
    struct Case {
        int showLangage;
        int storedAfter;
    };
    // Gates configured later skip this install: it is marked as past them at once.
    for (Case c : {Case{0, 2}, Case{-1, 2}}) {
        SDKManager& sdk = start({{"cf_show_langage", c.showLangage}});
        sdk.flagShowSplashLoading = 2;  // the caller ends the splash itself
        app->step();
        int fired = 0;
        SDKManager::CBFinishShowLanAge().subscribe([&](int) { ++fired; });
        sdk.onSplashFinishLoding(false);
        // No frame is stepped between the call and this check, so the event has to fire inside the
        // call itself.
        EXPECT_EQ(fired, 1) << c.showLangage;
        EXPECT_EQ(settings->getInt("mem_show_langage", 0), c.storedAfter) << c.showLangage;
        EXPECT_TRUE(sent("finish_loading"));
        EXPECT_EQ(app->frameTime().timeScale, 1);
    }
}

TEST_F(StartupTest, AHandOverNobodyListensToIsLost) {
    SDKManager& sdk = start();
    sdk.flagShowSplashLoading = 2;
    app->step();
    sdk.onSplashFinishLoding(false);  // nothing has subscribed yet
    int fired = 0;
    SDKManager::CBFinishShowLanAge().subscribe([&](int) { ++fired; });
    app->runFrames(3);
    EXPECT_EQ(fired, 0) << "the event is not kept for a later listener";
    // A second event does reach the listener, which shows that the zero above came from a lost
    // event and not from a subscription that does not work.
    sdk.onCloseLangAge(2);
    EXPECT_EQ(fired, 1);
}

}  // namespace
