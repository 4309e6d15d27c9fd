// The guards of the running app: ad clicks and their re-allow timings, the wait-for-ad overlay,
// low memory, the connection guard, and the level log with its timer.
#include "app/ShellFixture.h"
#include "app/popups/PopupNoConnectionCtr.h"
#include "platform/graphics/NullRenderer.h"

using namespace muster;

namespace {

// Each test launches the shell with start(), moves it on in frames, and reads the outcome from
// what the fixture collects: log lines, sent events, stored settings and calls to the device side.
class GuardTest : public apptest::ShellFixture {
  protected:
    bool openAdsAllowed() { return gameHelper().isAlowShowOpen; }
    // The app goes away for `seconds` of wall-clock time and comes back.
    void away(double seconds) {
        // The clock jumps while the app is paused, so no frame runs over those seconds and the
        // resume finds them already gone. away(30) adds 30,000,000 microseconds.
        app->pause();
        clock->advanceMicros(int64_t(seconds * 1e6));
        app->resume();
    }
};

TEST_F(GuardTest, AClickInTheAppIsForgivenAfterTwoAndAHalfSeconds) {
    SDKManager& sdk = start();
    sdk.onClickAd();
    EXPECT_FALSE(openAdsAllowed());
    EXPECT_TRUE(device.called("setAllowShowOpen(false)"));
    // The two checks bracket the 2.5 s delay: after 2.4 s open ads are still barred, after 2.6 s
    // in all they are allowed.
    app->runSeconds(2.4);
    EXPECT_FALSE(openAdsAllowed());
    app->runSeconds(0.2);
    EXPECT_TRUE(openAdsAllowed());
    EXPECT_FALSE(sdk.isClickAd);
    EXPECT_TRUE(logged("mysdk: sdkmanager ad click but not openLink"));
}

TEST_F(GuardTest, AClickThatTookThePlayerAwayIsForgivenJustAfterTheReturn) {
    SDKManager& sdk = start();
    sdk.onClickAd();
    app->runSeconds(1);
    away(30);
    // The return itself clears the click, before any further frame. The open-ad permission comes
    // later, between 0.3 and 0.4 s of game time after it.
    EXPECT_FALSE(sdk.isClickAd);
    app->runSeconds(0.3);
    EXPECT_FALSE(openAdsAllowed());
    app->runSeconds(0.1);
    EXPECT_TRUE(openAdsAllowed());
    EXPECT_TRUE(logged("mysdk: sdkmanager set allow openad after open link"));
    EXPECT_FALSE(logged("mysdk: sdkmanager ad click but not openLink")) << "the in-app re-allow stood down";
    // The re-allows wait in game time: a stopped clock holds them.
    sdk.onClickAd();
    // Five seconds of frames at scale 0 add no game time, so the 2.6 s run afterwards at scale 1
    // must cover the whole delay.
    app->setTimeScale(0);
    app->runSeconds(5);
    EXPECT_FALSE(openAdsAllowed());
    app->setTimeScale(1);
    app->runSeconds(2.6);
    EXPECT_TRUE(openAdsAllowed());
}

TEST_F(GuardTest, TheWaitOverlayCountsGameTimeAndGoesAtAPause) {
    SDKManager& sdk = start();
    engine::GameObject& overlay = engine::GameObject::create("WaitAd");
    ads().obWaitAd = engine::Handle<engine::GameObject>(&overlay);
    // Hidden first, so that an active overlay below can only come from showWait4ShowFull().
    overlay.setActive(false);

    sdk.showWait4ShowFull();
    EXPECT_TRUE(overlay.activeSelf());
    app->runSeconds(1.0);
    EXPECT_TRUE(overlay.activeSelf());
    app->runSeconds(0.1);
    EXPECT_FALSE(overlay.activeSelf()) << "1.05 s at time scale 1";

    sdk.showWait4ShowFull();
    app->setTimeScale(0);
    app->runSeconds(3);
    EXPECT_TRUE(overlay.activeSelf()) << "it does not count while the game stands";
    // The time scale is still 0 here, so the countdown cannot have ended the overlay; the pause
    // and return did.
    away(1);
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_EQ(sdk.tShowWaitShowfull, 0);
}

// Counts the renderer's low-memory releases.
class CountingRenderer : public engine::NullRenderer {
  public:
    CountingRenderer() : NullRenderer(1, 1) {}
    int releases = 0;
    int releaseUnused() override {
        ++releases;
        // The count returned here is the 3 expected in the log line of the low-memory test.
        return 3;
    }
};

TEST_F(GuardTest, LowMemoryIsReportedAndFreesUnusedPicturesOnlyWhenConfigured) {
    for (int unload : {0, 1}) {
        // The recorded events outlive a launch, so they are cleared for the count of 1 to hold in
        // each round.
        events.clear();
        start({{"is_unload_when_lowmem", unload}});
        auto renderer = std::make_shared<CountingRenderer>();
        app->provide<engine::Renderer>(renderer);
        app->lowMemory();
        app->step();
        EXPECT_EQ(std::count(events.begin(), events.end(), "app_low_mem"), 1) << unload;
        EXPECT_EQ(renderer->releases, unload);
        EXPECT_EQ(logged("mysdk: sdkmanager low memory, freed 3 unused textures and fonts"), unload == 1);
    }
}

TEST_F(GuardTest, OfflineNewPlayersPlayOnAndOthersSeeTheNoConnectionPopup) {
    struct Case {
        int launchesBefore, level;
        bool online, allowed;
    };
    // The second and third rows each change one value of the first, so each is refused by one
    // limit alone. The last row is past both limits and passes because it is online.
    const Case cases[] = {
        {2, 12, false, true},   // launch 3 at level 12
        {9, 12, false, false},  // launch 10
        {2, 50, false, false},  // level 50
        {20, 80, true, true},   // online
    };
    for (const Case& c : cases) {
        SDKManager& sdk = start({{"mem_gl_count_play", c.launchesBefore}, {"game_res_lv_cm", c.level}});
        web->setReachable(c.online);
        SCOPED_TRACE(testing::Message() << c.launchesBefore << " " << c.level);
        EXPECT_EQ(SDKManager::checkConnection("", ""), c.allowed);
        EXPECT_EQ(visible("PopupNotConnection") != nullptr, !c.allowed);
        EXPECT_EQ(sdk.PopupLoseConnection.get() != nullptr, !c.allowed);
    }
}

TEST_F(GuardTest, TheLevelLogNamesItsEventsByModeLevelAndOutcome) {
    SDKManager& sdk = start();
    sdk.onPlayGame(7, Myapi::LevelPassStatus::PlayAgain, "menu", "boss", 1);
    EXPECT_TRUE(sent("level_boss_007_play"));
    EXPECT_TRUE(sent("level_boss_007_playagain"));
    // The default is the opposite of the expected value, here and after the level's end, so a key
    // that was never written fails the check.
    EXPECT_EQ(settings->getInt("mem_status_play", 0), 1);
    sdk.onEndGame(Myapi::LevelPassStatus::WinAgain, "win");
    EXPECT_TRUE(sent("level_boss_007_win"));
    EXPECT_TRUE(sent("level_boss_007_winagain"));
    EXPECT_EQ(settings->getInt("mem_status_play", 1), 0);

    // From here the exact list is compared. An empty mode drops its part of the name with its
    // underscore: level_007_play, against level_boss_007_play above.
    events.clear();
    sdk.onPlayGame(7, Myapi::LevelPassStatus::Play, "menu", "", 1);
    sdk.onEndGame(Myapi::LevelPassStatus::End4Re, "menu");
    EXPECT_EQ(events, (std::vector<std::string>{"level_007_play", "level_007_endother"}));
    // The level was already ended, so a second end without a new start is logged as a wrong order
    // of calls.
    sdk.onEndGame(Myapi::LevelPassStatus::Lose, "menu");
    EXPECT_TRUE(logged("mysdk: Follow Play game is wrong, let double check play game!!!!!!!!!!!!"));
}

TEST_F(GuardTest, TheLevelTimerRunsOnRealTimeExceptWhileTheGameStandsAndLongLevelsRecheckTheAds) {
    // A special condition for the first 5 s of play: its interval stays in force until a long
    // level's end re-checks the ads (a short level's end does not).
    SDKManager& sdk = start(
        {{"cf_special_type", 1}, {"cf_special_data", std::string(R"([{"start":0,"end":5,"delta":12345}])")}});
    ASSERT_EQ(ads().fullDeltalTimeCurr, 12345);
    // The two lengths lie on either side of the 10 s limit. The short one must go first: the long
    // level replaces the interval 12345, which the short round still expects.
    for (double seconds : {8.0, 11.0}) {
        device.clear();
        sdk.onPlayGame(3, Myapi::LevelPassStatus::Play, "", "", 1);
        // The 20 s at scale 0 must not count, while the time at scale 0.5 counts in full: 8 s of
        // frames give a duration of 8, not 4 or 28.
        app->setTimeScale(0);
        app->runSeconds(20);
        app->setTimeScale(0.5f);
        app->runSeconds(seconds);
        app->setTimeScale(1);
        EXPECT_NEAR(sdk.duarationPlayLv, seconds, 0.05);
        // The total keeps growing over both rounds, so each level is measured by the difference.
        const int before = sdk.totalTimePlayGame;
        sdk.onEndGame(Myapi::LevelPassStatus::Win, "");
        EXPECT_EQ(sdk.totalTimePlayGame - before, int(seconds));
        EXPECT_EQ(ads().fullDeltalTimeCurr, seconds > 10 ? ads().currConfig.fullDeltatime : 12345) << seconds;
    }
    // Both levels add to the stored total: 8 + 11 = 19.
    EXPECT_EQ(settings->getInt("mem_tot_tim_gpla", 0), 19);
}

TEST_F(GuardTest, ALevelTheAppDiedInIsClosedAtTheNextLaunch) {
    // These settings are what a run leaves behind when it stops in mid-level: the status still 1,
    // and the level number for the closing event. The launch resets the status, so the event is
    // not sent again next time.
    start({{"mem_status_play", 1}, {"mem_lv_play_4_log", 12}});
    EXPECT_TRUE(sent("level_012_endother"));
    EXPECT_EQ(settings->getInt("mem_status_play", 1), 0);
}

}  // namespace
