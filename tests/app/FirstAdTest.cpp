// The first full-screen ad of a launch: the first-frame gate, the try at the splash's end, the
// wait loop's branches and call sites, the one-second cover, one ad per launch, and the guard
// that ends a pause which outlived its ad.
#include "app/ShellFixture.h"
#include "platform/input/Input.h"

using namespace muster;

namespace {

using Stored = std::map<std::string, engine::SettingValue>;

// Settings under which the ads layer wants a first ad of kind 2 at this launch.
Stored firstAdWanted(Stored extra = {}) {
    Stored s{{"cf_open_ad_showat", 1}, {"cf_open_ad_level_show", 0}, {"cf_open_ad_show_firstopen", 2}};
    for (auto& [key, value] : extra) s[key] = value;
    return s;
}

class FirstAdTest : public apptest::ShellFixture {
  protected:
    SDKManager& startWith(Stored stored, int kind, float wait, int keepTrying, bool answer = false) {
        SDKManager& sdk = start(std::move(stored));
        if (AdsHelper* a = AdsHelper::Instance()) {
            a->currConfig.OpenAdShowtype = kind;
            a->currConfig.OpenAdTimeWaitShowFirst = int(wait);
            a->currConfig.OpenAdIsShowFirstOpen = keepTrying;
            a->isNewlogFirtOpen = kind;
            AdsHelperSeam::answerFull(*a, answer, &kept);
        }
        return sdk;
    }
    bool tried() const {
        return std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
            return l.rfind("mysdk: doShowFirst isSetAllowShowFirst", 0) == 0;
        });
    }
    bool triedAt(int site) const {
        return logged("mysdk: sdkmanager first ad try at call site " + std::to_string(site));
    }
    engine::GameObject& cover(SDKManager& sdk) { return *sdk.PopupShowFirstAds; }
    float scale() const { return app->frameTime().timeScale; }
    std::vector<AdCallBack> kept;
};

TEST_F(FirstAdTest, RemovedAdsMeanNoTryAndNoLoop) {
    SDKManager& sdk = startWith(firstAdWanted({{"key_mem_rm_ads", 1}}), 2, 15, 2);
    EXPECT_TRUE(logged("mysdk: sdkmanager removeads not show first"));
    EXPECT_EQ(sdk.tcheckFirstShow, FirstAdController::kLoopDone);
    sdk.onSplashFinishLoding(true);
    app->runSeconds(16);
    EXPECT_EQ(reports("AdsHelper.showFull"), 0u);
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
        EXPECT_FALSE(sdk.isAllowShowFirstOpen) << "no more tries unless the configuration keeps trying";
    }
}

TEST_F(FirstAdTest, KindTwoTriesAReadyInterstitialFromTwelveSecondsElseOnceAtTheEnd) {
    for (bool ready : {true, false}) {
        lines.clear();
        SDKManager& sdk = startWith(firstAdWanted({{"cf_show_first_open", 0}}), 2, 15, 2);
        AdsHelperSeam::fullLoaded(ads(), [ready] { return ready; });
        sdk.onSplashFinishLoding(true);
        EXPECT_TRUE(sdk.isAllowShowFirstOpen);
        app->runSeconds(11.9);
        EXPECT_FALSE(tried()) << ready;
        app->runSeconds(0.6);  // the next half-second check after 12 s
        EXPECT_EQ(triedAt(3), ready);
        app->runSeconds(3);
        EXPECT_EQ(triedAt(2), !ready);
        EXPECT_EQ(reports("AdsHelper.showFull(placement=full_splash"), 1u) << ready;
        EXPECT_GE(sdk.tcheckFirstShow, 15) << "the loop is over";
    }
}

TEST_F(FirstAdTest, AReadyInterstitialGetsOneSecondOfCoverAndATryThatShowsNothingLiftsIt) {
    SDKManager& sdk = startWith(firstAdWanted({{"cf_show_first_open", 0}}), 1, 15, 2);
    AdsHelperSeam::fullLoaded(ads(), [] { return true; });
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
    AdsHelperSeam::fullLoaded(ads(), [] { return true; });
    sdk.onSplashFinishLoding(true);
    app->runSeconds(0.6);
    ASSERT_EQ(scale(), 0);
    sdk.onFirstAdShow();  // the plug-in's own ad showed meanwhile
    app->runSeconds(1);
    EXPECT_TRUE(triedAt(5));
    EXPECT_FALSE(cover(sdk).activeSelf());
    EXPECT_EQ(scale(), 1);
    EXPECT_EQ(reports("AdsHelper.showFull(placement=full_splash"), 0u);
}

TEST_F(FirstAdTest, ALaunchShowsAtMostOneFirstAd) {
    SDKManager& sdk = startWith(firstAdWanted(), 2, 15, 2, true);
    EXPECT_TRUE(sdk.doShowFirst(false, false));
    EXPECT_EQ(sdk.flagTimeScale, 1);
    EXPECT_EQ(scale(), 0);
    ASSERT_EQ(kept.size(), 1u);
    kept[0](AD_State::AD_CLOSE);
    EXPECT_EQ(scale(), 1);
    EXPECT_EQ(sdk.flagTimeScale, 0);
    EXPECT_FALSE(sdk.doShowFirst(false, false));
    sdk.onSplashFinishLoding(true);
    EXPECT_EQ(reports("AdsHelper.showFull(placement=full_splash"), 1u);
}

TEST_F(FirstAdTest, TheKindForTheDeviceDropsTheSecondChanceFromTwenty) {
    struct Case {
        int value;
        const char* asked;  // the device facade's log of what it was asked, or null
    };
    for (Case c : {Case{2, "flagShow=2 low2=True"}, Case{22, "flagShow=2 low2=False"}, Case{-1, nullptr}}) {
        lines.clear();
        SDKManager& sdk = startWith(firstAdWanted(), 2, 15, 2);
        ads().isNewlogFirtOpen = c.value;
        cover(sdk).setActive(true);
        EXPECT_FALSE(sdk.doShowFirst(false, false));
        const bool asked = std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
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
    input.pushPointerDown({10, 10});
    app->runFrames(150);
    EXPECT_EQ(scale(), 0) << "too early: the touch does nothing";
    input.pushPointerUp({10, 10});
    app->runFrames(60);
    EXPECT_EQ(scale(), 0) << "no touch, no resume";
    input.pushPointerDown({10, 10});
    app->runFrames(1);
    EXPECT_EQ(scale(), 1);
    EXPECT_EQ(sdk.flagTimeScale, 0);
}

}  // namespace
