// The first full-screen ad of a launch: the first-frame gate, the try at the splash's end, the
// wait loop's branches and call sites, the one-second cover, one ad per launch, and the guard
// that ends a pause which outlived its ad.
#include <algorithm>
#include <optional>

#include "ads/support/ScriptedAdsInScene.h"
#include "app/ShellFixture.h"
#include "platform/input/Input.h"

using namespace muster;

namespace {

using Stored = std::map<std::string, engine::SettingValue>;

// Settings under which the ads layer wants a first ad of kind 2 at this launch.
Stored firstAdWanted(Stored extra = {}) {
    Stored s{{"cf_open_ad_showat", 1}, {"cf_open_ad_level_show", 0}, {"cf_open_ad_show_firstopen", 2}};
    // Assignment through the index overwrites as well as adds, so a test can replace a default:
    // {"cf_open_ad_show_firstopen", 1} turns the 2 above into 1. An insert would keep the 2.
    for (auto& [key, value] : extra) s[key] = value;
    return s;
}

// Each test launches through startWith, then drives time with runSeconds or runFrames and reads
// the result from log lines, analytics events and the time scale. A new launch does not empty
// lines or events, so tests that launch in a loop clear those they check.
class FirstAdTest : public apptest::ShellFixture {
  protected:
    // The stored settings are in place before start runs, while kind, wait and keepTrying are
    // written into the live configuration after it. Whatever start-up itself decides must
    // therefore be set through `stored`. With answer, an interstitial is already loaded on return.
    SDKManager& startWith(Stored stored, int kind, float wait, int keepTrying, bool answer = false) {
        SDKManager& sdk = start(std::move(stored));
        if (AdsHelper* a = AdsHelper::Instance()) {
            a->currConfig.OpenAdShowtype = kind;
            a->currConfig.OpenAdTimeWaitShowFirst = int(wait);
            a->currConfig.OpenAdIsShowFirstOpen = keepTrying;
            a->isNewlogFirtOpen = kind;
            // One test network serves the interstitials, and keeps an ad on screen until closed.
            scripted.emplace(*app, *threads);
            // The ad stays up until closeShown, so a test decides when, or whether, the pause
            // ends.
            scripted->network().script("ironsource", engine::AdKind::Interstitial).onScreenMillis = kForever;
            network = &scripted->add(*a, 3, "ironsource");
            // Must name the same number the adapter was added under, with the other list emptied,
            // so that the scripted network is the one step to ask.
            a->currConfig.fullStepShowCircle = {3};
            a->currConfig.fullStepShowRe.clear();
            if (answer) ready();
        }
        return sdk;
    }
    // An interstitial of the splash placement is loaded.
    void ready() { scripted->ready(*network, "full_splash"); }
    // The splash requests that reached the show waterfall, and the ads the network showed.
    size_t splashRequests() const {
        return size_t(std::count(events.begin(), events.end(), "show_ads_full_resume_call"));
    }
    size_t shown() const { return scripted->shows(); }
    bool tried() const {
        return std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            // Finding the text at position 0 is a prefix test; the rest of the line may vary.
            return l.rfind("mysdk: doShowFirst isSetAllowShowFirst", 0) == 0;
        });
    }
    // Compares a whole line, so the site number must match exactly. The tests below meet site 3
    // for a ready ad during the wait, 2 at the end of the wait and 5 after the cover.
    bool triedAt(int site) const {
        return logged("mysdk: sdkmanager first ad try at call site " + std::to_string(site));
    }
    engine::GameObject& cover(SDKManager& sdk) { return *sdk.PopupShowFirstAds; }
    float scale() const { return app->frameTime().timeScale; }
    // One hour in milliseconds, far beyond the game time run here.
    static constexpr int64_t kForever = 3'600'000;
    std::optional<adtest::ScriptedAdsInScene> scripted;
    adtest::ScriptedAdapter* network = nullptr;
};

TEST_F(FirstAdTest, RemovedAdsMeanNoTryAndNoLoop) {
    SDKManager& sdk = startWith(firstAdWanted({{"key_mem_rm_ads", 1}}), 2, 15, 2);
    EXPECT_TRUE(logged("mysdk: sdkmanager removeads not show first"));
    EXPECT_EQ(sdk.tcheckFirstShow, FirstAdController::kLoopDone);
    sdk.onSplashFinishLoding(true);
    // Sixteen seconds pass the 15-second limit, so a loop still running would have made its last
    // try by now.
    app->runSeconds(16);
    EXPECT_EQ(splashRequests(), 0u);
    EXPECT_EQ(shown(), 0u);
    EXPECT_FALSE(sdk.isAllowShowFirstOpen);
}

TEST_F(FirstAdTest, AnAdOfKindOneSkipsTheLoopButNotTheSplashEndTry) {
    SDKManager& sdk = startWith(firstAdWanted({{"cf_open_ad_show_firstopen", 1}}), 2, 15, 2);
    EXPECT_TRUE(logged("mysdk: ads open sdkmanager isshowopen=1"));
    EXPECT_EQ(sdk.tcheckFirstShow, FirstAdController::kLoopDone);
    sdk.onSplashFinishLoding(true);
    EXPECT_TRUE(tried());
}

TEST_F(FirstAdTest, TheFirstLaunchTriesAtTheSplashEndOnlyWhenAllowed) {
    for (int allowed : {0, 1}) {
        lines.clear();
        SDKManager& sdk = startWith(firstAdWanted({{"cf_show_first_open", allowed}}), 2, 15, 0);
        sdk.onSplashFinishLoding(true);
        EXPECT_EQ(tried(), allowed == 1) << allowed;
        // Holds in both rounds, because keepTrying is 0: the permission is withdrawn at the
        // splash's end whether or not a try was made.
        EXPECT_FALSE(sdk.isAllowShowFirstOpen) << "no more tries unless the configuration keeps trying";
    }
}

TEST_F(FirstAdTest, KindTwoTriesAReadyInterstitialFromTwelveSecondsElseOnceAtTheEnd) {
    for (bool ready : {true, false}) {
        lines.clear();
        events.clear();
        // With cf_show_first_open at 0 the splash's end makes no try of its own, so any try logged
        // later comes from the wait loop.
        SDKManager& sdk = startWith(firstAdWanted({{"cf_show_first_open", 0}}), 2, 15, 2);
        // The orchestrator's own start-up loads ask the network too: it fills only when ready.
        scripted->network().script("ironsource", engine::AdKind::Interstitial).fill = ready;
        // The loop variable hides the method of the same name, hence this->.
        if (ready) this->ready();
        sdk.onSplashFinishLoding(true);
        EXPECT_TRUE(sdk.isAllowShowFirstOpen);
        app->runSeconds(11.9);
        EXPECT_FALSE(tried()) << ready;
        app->runSeconds(0.6);  // the next half-second check after 12 s
        EXPECT_EQ(triedAt(3), ready);
        // Brings the total to 15.5 seconds, past the wait of 15. The ready ad was tried by 12.5
        // and the loop must not try again; without one, this is where the single last try falls.
        app->runSeconds(3);
        EXPECT_EQ(triedAt(2), !ready);
        EXPECT_EQ(splashRequests(), 1u) << ready;
        // Both rounds send one request, but only a loaded ad turns it into a show.
        EXPECT_EQ(shown(), ready ? 1u : 0u) << ready;
        EXPECT_GE(sdk.tcheckFirstShow, 15) << "the loop is over";
    }
}

TEST_F(FirstAdTest, AReadyInterstitialGetsOneSecondOfCoverAndATryThatShowsNothingLiftsIt) {
    SDKManager& sdk = startWith(firstAdWanted({{"cf_show_first_open", 0}}), 1, 15, 2);
    ready();
    sdk.onSplashFinishLoding(true);
    app->runSeconds(0.6);
    EXPECT_TRUE(cover(sdk).activeSelf());
    EXPECT_EQ(scale(), 0);
    EXPECT_EQ(sdk.stateShowFirstAds, 1);
    app->runSeconds(0.9);  // real time: the cover counts while the game clock stands
    EXPECT_TRUE(triedAt(5));
    EXPECT_FALSE(cover(sdk).activeSelf());
    EXPECT_EQ(scale(), 1);
}

TEST_F(FirstAdTest, ACoverWhoseTryMayShowNothingMoreDoesNotStayOverAStoppedGame) {
    SDKManager& sdk = startWith(firstAdWanted({{"cf_show_first_open", 0}}), 1, 15, 2);
    ready();
    sdk.onSplashFinishLoding(true);
    app->runSeconds(0.6);
    // Confirms that the cover really stopped the clock; otherwise the check for a scale of 1 at
    // the end would prove nothing.
    ASSERT_EQ(scale(), 0);
    // Uses up the launch's one first ad while the cover is up. The try at site 5 then sends no
    // request, but must still lift the cover and restart the clock.
    sdk.onFirstAdShow();  // the plug-in's own ad showed meanwhile
    app->runSeconds(1);
    EXPECT_TRUE(triedAt(5));
    EXPECT_FALSE(cover(sdk).activeSelf());
    EXPECT_EQ(scale(), 1);
    EXPECT_EQ(splashRequests(), 0u);
}

TEST_F(FirstAdTest, ALaunchShowsAtMostOneFirstAd) {
    SDKManager& sdk = startWith(firstAdWanted(), 2, 15, 2, true);
    EXPECT_TRUE(sdk.doShowFirst(false, false));
    EXPECT_EQ(sdk.flagTimeScale, 1);
    // The clock stops with the accepted request, before the ad is on screen, and starts again once
    // the ad is closed.
    EXPECT_EQ(scale(), 0);
    app->runSeconds(0.3);
    ASSERT_EQ(shown(), 1u);
    network->closeShown();  // the player closes it
    app->runSeconds(0.3);
    EXPECT_EQ(scale(), 1);
    EXPECT_EQ(sdk.flagTimeScale, 0);
    EXPECT_FALSE(sdk.doShowFirst(false, false));
    // The splash's end would normally try again; the counts below stay at one because the launch
    // has had its ad.
    sdk.onSplashFinishLoding(true);
    app->runSeconds(0.3);
    EXPECT_EQ(splashRequests(), 1u);
    EXPECT_EQ(shown(), 1u);
}

TEST_F(FirstAdTest, TheKindForTheDeviceDropsTheSecondChanceFromTwenty) {
    struct Case {
        int value;
        const char* asked;  // the device facade's log of what it was asked, or null
    };
    // The value 22 is asked as kind 2 with the second chance off, as 22 - 20 = 2. A plain 2 keeps
    // the second chance, and -1 asks the device nothing.
    for (Case c : {Case{2, "flagShow=2 low2=True"}, Case{22, "flagShow=2 low2=False"}, Case{-1, nullptr}}) {
        lines.clear();
        SDKManager& sdk = startWith(firstAdWanted(), 2, 15, 2);
        ads().isNewlogFirtOpen = c.value;
        // Raised by hand so that the last check shows doShowFirst taking it down even when it has
        // nothing to show.
        cover(sdk).setActive(true);
        EXPECT_FALSE(sdk.doShowFirst(false, false));
        const bool asked = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            // The null test comes first because find must not be given a null pointer.
            return c.asked && l.find("showAppOpenAdFirst") != std::string::npos &&
                   l.find(c.asked) != std::string::npos;
        });
        EXPECT_EQ(asked, c.asked != nullptr) << c.value;
        EXPECT_TRUE(logged("mysdk: doShowFirst not show newlogic=" + std::to_string(c.value)));
        EXPECT_FALSE(cover(sdk).activeSelf());
    }
}

TEST_F(FirstAdTest, APauseThatOutlivesItsAdEndsAtATouchAfterTwoHundredFrames) {
    SDKManager& sdk = startWith(firstAdWanted(), 2, 15, 2, true);
    ASSERT_TRUE(sdk.doShowFirst(false, false));
    engine::Input& input = engine::Input::of(*app);
    // The ad is never closed in this test, so only the guard can end the pause. It counts frames,
    // which go on while the time scale is 0.
    input.pushPointerDown({10, 10});
    app->runFrames(150);
    EXPECT_EQ(scale(), 0) << "too early: the touch does nothing";
    // Released so that the next press is a new touch and the 60 frames after this pass without
    // one.
    input.pushPointerUp({10, 10});
    app->runFrames(60);
    EXPECT_EQ(scale(), 0) << "no touch, no resume";
    // 150 + 60 = 210 frames have passed, beyond the 200 needed, so one frame with this touch ends
    // the pause and clears flagTimeScale.
    input.pushPointerDown({10, 10});
    app->runFrames(1);
    EXPECT_EQ(scale(), 1);
    EXPECT_EQ(sdk.flagTimeScale, 0);
}

}  // namespace
