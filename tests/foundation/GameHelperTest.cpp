// The device facade over the sandbox's plug-in: what it caches and when it asks again, the
// Vietnam flag, the plug-in's two messages (field at once, the rest at the next frame), vibration,
// the consent form, failures, and the gate of the plug-in's own app-open ad.
#include "foundation/GameHelper.h"

#include <gmock/gmock.h>

#include "ads/core/AdsBase.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/GameAdsHelperBridge.h"
#include "ads/support/QuietAdapter.h"
#include "ads/support/ScriptedAdsInScene.h"
#include "app/AppFixture.h"
#include "app/SDKManager.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/device/DeviceCalls.h"
#include "platform/device/AppValues.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaMessage.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Strings.h"
#include "platform/time/Time.h"
#include "services/analytics/FIRhelper.h"

using namespace muster;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

using Stored = std::map<std::string, engine::SettingValue>;

// What adopting the policy tells the plug-in: its app-open settings with the built-in id.
constexpr const char* kConfiguredOpenAd = "configAppOpenAd(3, 1, 1, 30, \"sandbox-app-open-0001\")";

// A low-floor adapter that shows whatever it is asked, and keeps the callback.
class ShowingAdapter : public adtest::QuietAdapter {
  public:
    // Returning true tells the caller that the ad was taken. The callback is only stored, so no ad
    // event arrives until the test calls it with a state of its choice, which lets a test look at
    // the game between the ad showing and closing.
    bool showFull(std::string placement, float, bool, AdCallBack cb) override {
        asked.push_back(placement);
        callback = std::move(cb);
        return true;
    }
    // One entry per show request, in order, so an unchanged list proves that a later call passed
    // this adapter by.
    std::vector<std::string> asked;
    AdCallBack callback;
};

class GameHelperTest : public apptest::AppFixture {
  protected:
    // Launches a services scene of the facade with analytics and, unless told not to, the ads
    // orchestrator and the start-up controller; runs its creation steps and, with `frames`, as
    // many frames.
    GameHelper& start(Stored stored = {}, int frames = 0, bool withAds = true) {
        // Below Android 13 the analytics asks for no notification permission: the Java calls
        // seen are the facade's own.
        sandbox.sdkLevel = 32;
        // The order matters: the recorder attaches to the app that the launch creates, and must be
        // attached before the scene loads, or the Java calls of the creation steps would go
        // unrecorded.
        launch(std::move(stored));
        device.attach(*app);
        app->registerScene(0, "Services", [withAds](engine::Scene& scene) {
            auto& root = scene.createRoot("Services");
            engine::GameObject::create("FIRhelper", &root).addComponent<FIRhelper>();
            if (withAds) {
                auto& sdk = engine::GameObject::create("SDKManager", &root).addComponent<SDKManager>();
                sdk.flagShowSplashLoading = 3;  // no splash in these tests
                auto& cover = engine::GameObject::create("PopupShowFirstAds", &root);
                sdk.PopupShowFirstAds = engine::Handle<engine::GameObject>(&cover);
            }
            // The facade is created after the analytics and start-up controller but before the
            // orchestrator. Tests that compare the whole list of calls depend on this order, since
            // it also decides whose first frame runs first.
            engine::GameObject::create("GameHelper", &root).addComponent<GameHelper>();
            // The ad id is set after the component's creation step but before any frame. That is
            // early enough, because the app-open settings are sent to the plug-in in the first
            // frame.
            if (withAds)
                engine::GameObject::create("AdsHelper", &root).addComponent<AdsHelper>().OpenAdIdAndroid =
                    "sandbox-app-open-0001";
        });
        // Loading runs the creation steps at once. With the default of 0 frames a test can
        // therefore examine the state between creation and the first frame.
        app->loadScene(0);
        app->runFrames(frames);
        // The instance belongs to the newest launch, so a test that starts twice must use the
        // reference returned by the later call.
        return *GameHelper::Instance();
    }
    void frame() { app->runFrames(1); }
    // Delivers the plug-in's answers due by now, then runs a frame.
    void settleAndFrame() {
        // Settling comes first because a worker's answer is only posted to the main thread, and
        // the frame then delivers it. In the reverse order the answer would still be waiting when
        // this returns.
        threads->settle();
        frame();
    }
    // The marker tells a key that was never written from one that holds an empty string; both
    // cases occur in these tests.
    std::string stored(const char* key) { return settings->getString(key, "<none>"); }
    // The analytics' log line of a country's revenue tier.
    static std::string tierLine(int tier, const std::string& code) {
        // Callers pass the code in capitals, as the log prints it, while the facade's field and
        // the store hold it in lower case.
        return "mysdk: fir check troas get from group IdxTroasTier=" + std::to_string(tier) +
               " countrycode=" + code;
    }

    apptest::DeviceCalls device;
};

// The work is split in two. Creation reads the store and asks for the language; the country, the
// Vietnam flag and the advertising id are asked for in the first frame. Clearing the record in
// between lets each half be compared as a complete, ordered list.
TEST_F(GameHelperTest, CreationReadsTheStoreAndAsksTheLanguageFirstFrameConfiguresAndDetects) {
    sandbox.language = "PT";
    GameHelper& helper = start();
    EXPECT_EQ(helper.deviceid, "");
    EXPECT_EQ(helper.languageCode, "pt") << "the plug-in's answer, lower-cased";
    EXPECT_EQ(stored("mem_languageCode"), "pt");
    // The orchestrator's count of ads on screen starts at 0 and tells the facade so.
    EXPECT_THAT(device.methods(), ElementsAre("getLanguageCode()", "setAllowShowOpen(true)"))
        << "no other call at creation";
    EXPECT_TRUE(logged(tierLine(0, ""))) << "the tier of no country yet";
    EXPECT_THAT(device.reports, Contains("MutilLanguage.initRes()"));
    device.clear();
    frame();
    EXPECT_THAT(
        device.methods(),
        ElementsAre("ShowconsentCMP(false)", "configAppOpenAd(3, 1, 1, 30, \"sandbox-app-open-0001\")",
                    "getDetectedCountryCode()", "isVn()", "getAdsIdentify()", "cfCheckAdErr(false)"))
        << "the orchestrator's first frame comes after the facade's";
    EXPECT_EQ(helper.countryCode, "us");
    EXPECT_EQ(stored("mem_countryCode"), "<none>") << "only the country message stores the code";
}

TEST_F(GameHelperTest, AStoredCountryIsNotDetectedAgainAndIsCheckedAtCreationAndFirstFrame) {
    // An empty string and the word "default" both count as no country, so a stored value alone
    // does not prevent detection.
    for (const char* code : {"", "default"}) {
        start({{"mem_countryCode", std::string(code)}}, 1);
        EXPECT_TRUE(device.called("getDetectedCountryCode()")) << "stored '" << code << "'";
        device.clear();
    }
    lines.clear();
    GameHelper& helper = start({{"mem_countryCode", std::string("us")}}, 1);
    EXPECT_FALSE(device.called("getDetectedCountryCode()"));
    EXPECT_EQ(helper.countryCode, "us");
    // One line comes from creation and one from the first frame. The log is cleared before this
    // launch so that the two launches above cannot add to the count.
    EXPECT_EQ(apptest::DeviceCalls::count(lines, tierLine(0, "US")), 2u);
    EXPECT_TRUE(logged("mysdk: GameHelper Start countryCode=us"));
}

TEST_F(GameHelperTest, TheVietnamFlagFollowsDetectionAndIsNotAskedOnceSet) {
    struct Case {
        const char* detected;
        std::optional<int> storedFlag;
        int isVnAnswer;
        bool asksIsVn;
        int flagAfter;
        const char* event;
    };
    // Row one: "VN" sets the flag to 1 without asking isVn(). Row two: a stored 1 stands although
    // "us" is detected, with no question and no event. In the last two rows the plug-in's answer
    // becomes the flag unchanged, even 2. The event name joins a1 (by detection) or a2 (by
    // answer), the code and the flag, as in check_isvna2th_2.
    const Case cases[] = {
        {"VN", std::nullopt, 0, false, 1, "check_isvna1vn_1"},
        {"us", 1, 0, false, 1, nullptr},
        {"us", std::nullopt, 0, true, 0, "check_isvna2us_0"},
        {"th", std::nullopt, 2, true, 2, "check_isvna2th_2"},
    };
    for (const Case& c : cases) {
        sandbox.country = c.detected;
        sandbox.isVn = c.isVnAnswer;
        Stored storedFlag;
        // The key is written only for a case that has a flag, so the other launches start with the
        // flag absent rather than 0.
        if (c.storedFlag) storedFlag["mem_dt_iam"] = *c.storedFlag;
        events.clear();
        GameHelper& helper = start(storedFlag, 1);
        EXPECT_EQ(helper.countryCode, engine::toLower(c.detected));
        EXPECT_EQ(device.called("isVn()"), c.asksIsVn) << c.detected;
        EXPECT_EQ(GameHelper::getFlagVn(), c.flagAfter) << c.detected;
        if (c.event) {
            EXPECT_TRUE(sent(c.event)) << c.event;
        } else {
            EXPECT_THAT(events, ElementsAre("Login")) << "only the analytics' own, at its creation";
        }
        device.clear();
    }
}

TEST_F(GameHelperTest, AZeroedAdvertisingIdIsDroppedAndAskedAgainALongerOneIsKept) {
    GameHelper& zeroed = start({{"key_ads_identify", std::string("00000000-0000-0000-0000-000000000000")}});
    // The id is dropped during creation, before any frame, so the first frame finds none and asks
    // as it would on a fresh install.
    EXPECT_EQ(zeroed.AdsIdentify, "");
    frame();
    EXPECT_TRUE(device.called("getAdsIdentify()"));
    device.clear();
    // Two characters are enough for an id to be kept; its length and form are not checked against
    // a full id.
    GameHelper& kept = start({{"key_ads_identify", std::string("ab")}}, 1);
    EXPECT_EQ(kept.AdsIdentify, "ab");
    EXPECT_FALSE(device.called("getAdsIdentify()"));
}

TEST_F(GameHelperTest, TheAdvertisingIdMessageSetsTheFieldAtOnceAndIsStoredTheFrameAfter) {
    sandbox.adsId = "Id-With-Capitals";
    GameHelper& helper = start({}, 1);
    // The sandbox answers after its delay on the test clock, given in milliseconds and converted
    // here to microseconds. Without this step the answer would not be due when the workers settle.
    clock->advanceMicros(sandbox.pluginDelayMillis * 1000);
    threads->settle();  // the message is posted to the main thread
    frame();            // delivered: the field is set, the store waits
    EXPECT_EQ(helper.AdsIdentify, "Id-With-Capitals");
    EXPECT_EQ(stored("key_ads_identify"), "<none>");
    // The handler sets the field and leaves the store write to work that runs one frame later,
    // hence a second frame.
    frame();
    EXPECT_EQ(stored("key_ads_identify"), "Id-With-Capitals");
}

TEST_F(GameHelperTest, ACountryMessageSetsTheCodeAtOnceAndReSelectsTheAdsOnlyWhenItChanged) {
    // Two frames let the first-frame configuration finish, so the calls recorded after the clear
    // come from the message alone.
    GameHelper& helper = start({{"mem_countryCode", std::string("us")}}, 2);
    device.clear();
    // The handler is called directly, without the plug-in's delay or message queue. An unchanged
    // code is still stored and its tier looked up again; only adopting the ad policy is skipped.
    helper.HandleGetCountryCode("us");
    frame();
    EXPECT_EQ(stored("mem_countryCode"), "us");
    EXPECT_TRUE(logged(tierLine(0, "US")));
    EXPECT_THAT(device.calls, Not(Contains(kConfiguredOpenAd))) << "the same code: not adopted again";
    device.clear();
    helper.HandleGetCountryCode("DE");
    // The message says "DE", but the field is lower-cased within the call, before any frame runs.
    EXPECT_EQ(helper.countryCode, "de") << "at once";
    EXPECT_TRUE(device.reports.empty()) << "the rest waits for the next frame";
    frame();
    EXPECT_THAT(device.calls, Contains(kConfiguredOpenAd)) << "the policy adopted for the new code";
    EXPECT_EQ(stored("mem_countryCode"), "de");
    // Two messages before a frame both act on the later code.
    helper.HandleGetCountryCode("FR");
    // Each message queues its own follow-up, and a follow-up reads the field when it runs instead
    // of keeping the code it came with. By then the field is "it", so the tier line for IT appears
    // twice.
    helper.HandleGetCountryCode("IT");
    lines.clear();
    frame();
    EXPECT_EQ(apptest::DeviceCalls::count(lines, tierLine(1, "IT")), 2u);
    EXPECT_EQ(stored("mem_countryCode"), "it");
}

TEST_F(GameHelperTest, ACountryMessageHasTheAnalyticsCheckTheCountryThirtySecondsLater) {
    start({}, 1);
    // Sixty frames make one second here. These 31 seconds use up the analytics' own delayed check,
    // so that the later change can only come from the message's check.
    app->runFrames(31 * 60);  // past the analytics' own check after its first frame
    // This is an assertion because the final null check would prove nothing if the orchestrator
    // were already gone.
    ASSERT_NE(AdsHelper::Instance(), nullptr);
    GameHelper::Instance()->HandleGetCountryCode("CN");
    // The check is due at 30 seconds: after 29 the orchestrator must still exist, and after 31 it
    // must be gone.
    app->runFrames(29 * 60);
    EXPECT_NE(AdsHelper::Instance(), nullptr);
    app->runFrames(2 * 60);
    EXPECT_EQ(AdsHelper::Instance(), nullptr) << "ads are off in that country";
}

TEST_F(GameHelperTest, ThePluginsMessagesReachTheFacadeByNameAndUnknownOnesAreLogged) {
    // The plug-in sends its country message one second after it is asked, which is exactly how far
    // the clock is moved below.
    sandbox.countryMessageMillis = 1000;
    sandbox.country = "BR";
    GameHelper& helper = start({}, 1);
    clock->advanceMicros(1'000'000);
    settleAndFrame();
    EXPECT_EQ(helper.countryCode, "br");
    frame();
    // The stored code is the proof that the message arrived. The field may already be "br" from
    // the first frame's detection, but detection does not write the store.
    EXPECT_EQ(stored("mem_countryCode"), "br");
    // Messages wait for the next frame. A known object without such a handler and an unknown
    // object name give different log lines, and neither stops the frame.
    engine::JavaMessage::send("GameHelper", "HandleSomethingElse", "x");
    engine::JavaMessage::send("NoSuchObject", "HandleGetCountryCode", "x");
    frame();
    EXPECT_TRUE(logged("Java message HandleSomethingElse to GameHelper: no receiver"));
    EXPECT_TRUE(logged("Java message HandleGetCountryCode to NoSuchObject: no such object"));
}

TEST_F(GameHelperTest, VibrationFollowsTheTableAndTheSettingAndIgnoresAFailure) {
    GameHelper& helper = start();
    device.clear();
    helper.Vibrate(Type_vibreate::Vib_Max);
    helper.Vibrate(Type_vibreate::Vib_Error);
    helper.Vibrate(Type_vibreate::Vib_Min);
    // A value cast from a plain 12 gets the same pair as Vib_Min, so an unlisted strength still
    // vibrates instead of failing.
    helper.Vibrate(Type_vibreate(12));
    EXPECT_THAT(device.methods(),
                ElementsAre("vibrate(100, 200)", "vibrate(-1, 70)", "vibrate(60, 35)", "vibrate(60, 35)"));
    // Turning the setting off takes effect for the facade that already exists; the next call ends
    // before it reaches the plug-in.
    GameHelper::ChangeSettingVibrate(0);
    device.clear();
    helper.Vibrate(Type_vibreate::Vib_Heavy);
    EXPECT_TRUE(device.calls.empty());
}

TEST_F(GameHelperTest, TheConsentFormIsAskedOncePerProcessAndNeverAfterItWasShown) {
    // No frame is run here, because the facade's first frame asks for the consent form itself and
    // would use up the single request of the process.
    start();
    std::vector<std::pair<int, std::string>> consent;
    GameAdsHelperBridge::CBRequestGDPR().subscribe(
        [&](int state, std::string text) { consent.emplace_back(state, text); });
    device.clear();
    EXPECT_TRUE(GameHelper::showCMP());
    EXPECT_THAT(device.methods(), ElementsAre("ShowconsentCMP(false)"));
    EXPECT_FALSE(GameHelper::showCMP());
    // Two calls to showCMP leave a single answer with the subscriber, who was registered before
    // the first of them.
    EXPECT_THAT(consent, ElementsAre(std::pair{0, std::string("0")}));
    start({{"mem_show_CMP", 1}});
    device.clear();
    EXPECT_FALSE(GameHelper::showCMP()) << "shown at an earlier launch";
    EXPECT_TRUE(device.calls.empty());
}

TEST_F(GameHelperTest, AnEmptyLanguageReadsDefaultAndStoresEmpty) {
    sandbox.language = "";
    GameHelper& helper = start();
    EXPECT_EQ(helper.languageCode, "default");
    EXPECT_EQ(stored("mem_languageCode"), "");
}

TEST_F(GameHelperTest, PluginFailuresReachCallersExceptForReviewAndVibration) {
    // The four failures end differently. The language failure cuts the creation step short, a
    // failed review becomes false, a failed vibration is swallowed, and a failed notification
    // throws to the caller.
    sandbox.pluginFailures = {"getLanguageCode", "appReview", "vibrate", "pushNoti"};
    GameHelper& helper = start();
    EXPECT_EQ(GameHelper::Instance(), &helper) << "registered before the failing step";
    EXPECT_FALSE(exceptions.empty()) << "the creation step's failure is reported";
    EXPECT_THAT(device.reports, Not(Contains("MutilLanguage.initRes()"))) << "the step ended there";
    EXPECT_FALSE(helper.appReview());
    EXPECT_NO_THROW(helper.Vibrate(Type_vibreate::Vib_Light));
    EXPECT_THROW(GameHelper::pushNotify(30, "t", "m"), engine::JavaException);
    // The first frame is a separate step, so it still runs although creation ended early.
    frame();
    EXPECT_TRUE(device.called("getDetectedCountryCode()")) << "the launch goes on";
}

TEST_F(GameHelperTest, LinksOpenTheStorePageAndTheConfiguredWebPages) {
    GameHelper& helper = start();
    std::vector<std::string> opened;
    links->addListener([&](const host::LinkOpened& event) { opened.push_back(event.address); });
    // The values are set after the launch, so the links must read them when called. The {0} in an
    // address is replaced by the argument or the package id: "muster" turns fanpage/{0} into
    // fanpage/muster.
    auto& values = engine::AppValues::of(*app);
    values.set("package_id", "com.muster.crowd");
    values.set("store_web_url", "https://play.google.com/store/apps/details?id={0}");
    values.set("fanpage_url", "http://sandbox.test/fanpage/{0}");
    helper.gotoStore("com.other.game");
    helper.gotoLink("https://example.org/x");
    helper.openFanpage("muster");
    EXPECT_THAT(opened, ElementsAre("market://details?id=com.other.game", "https://example.org/x",
                                    "http://sandbox.test/fanpage/muster"));
    EXPECT_EQ(helper.getlinkStore(), "market://details?id=com.muster.crowd");
    EXPECT_EQ(helper.getlinkHttpStore(), "https://play.google.com/store/apps/details?id=com.muster.crowd");
    EXPECT_TRUE(helper.appReview());
    EXPECT_THAT(notices, Contains("Store review: com.muster.crowd"));
    EXPECT_FALSE(helper.checkPackageAppIsPresent("com.other.game"));
}

// ---- the plug-in's app-open ad ----

TEST_F(GameHelperTest, GrantingFollowsTheLevelRuleWithdrawingNeverDoes) {
    // Permission needs level 3 and the player is at 2.
    GameHelper& helper = start({{"cf_open_ad_level_show", 3}});
    GameRes::SetLevel(Level_type::Normal, 2);
    device.clear();
    helper.setAllowShowOpenAd(true);
    EXPECT_TRUE(helper.isOpenAdCheck4Lv);
    helper.setAllowShowOpenAd(false);
    EXPECT_FALSE(helper.isOpenAdCheck4Lv);
    helper.setAllowShowOpenAd(true);
    GameRes::SetLevel(Level_type::Normal, 3);
    GameHelper::checkOpenAdCondtionLv();
    EXPECT_FALSE(helper.isOpenAdCheck4Lv);
    // In order: the grant at level 2 is sent as false and remembered in isOpenAdCheck4Lv; the
    // withdrawal sends false and clears that mark; the second grant is again held back as false;
    // the check at level 3 finds the mark, sends true and clears it.
    EXPECT_THAT(device.methods(), ElementsAre("setAllowShowOpen(false)", "setAllowShowOpen(false)",
                                              "setAllowShowOpen(false)", "setAllowShowOpen(true)"));
    EXPECT_EQ(plugin->appOpenAd().allowed, true);
}

TEST_F(GameHelperTest, AdsOnScreenAndTheVetoWithholdThePermission) {
    GameHelper& helper = start();
    AdsHelper& ads = *AdsHelper::Instance();
    device.clear();
    ads.setIsAdsShowing(true);  // tells the facade itself
    helper.isAlowShowOpen = false;
    // No ad is on screen any more, but the veto still holds, so the second call is false as well.
    ads.setIsAdsShowing(false);
    helper.isAlowShowOpen = true;
    // Changing the veto field sends nothing by itself. This call works the permission out again,
    // and with neither an ad nor a veto it sends true.
    helper.setFlagAdShowing();
    EXPECT_THAT(device.methods(),
                ElementsAre("setAllowShowOpen(false)", "setAllowShowOpen(false)", "setAllowShowOpen(true)"));
    // Ending this launch first removes its orchestrator, so the next scene really runs without
    // one. There the facade grants the permission even though the veto is set.
    quit();
    GameHelper& alone = start({}, 0, false);
    device.clear();
    alone.isAlowShowOpen = false;
    alone.setFlagAdShowing();
    EXPECT_THAT(device.methods(), ElementsAre("setAllowShowOpen(true)")) << "no orchestrator: granted";
}

// App-open ads due for the first ad of the launch (kind 1), at the second launch.
const Stored kOpenAdsDue = {{"cf_open_ad_showat", 1},
                            {"cf_open_ad_level_show", 1},
                            {"cf_open_ad_show_firstopen", 1},
                            {"mem_gl_count_play", 1}};

TEST_F(GameHelperTest, TheFirstAdOfKindZeroGoesStraightToThePluginsOwnAd) {
    GameHelper& helper = start(kOpenAdsDue);
    device.clear();
    // The result is false although an ad was requested: an ad left to the plug-in does not count
    // as taken, unlike one accepted by the low-floor adapter.
    EXPECT_FALSE(helper.showAppOpenAdFirst(0, false));
    EXPECT_THAT(device.methods(), ElementsAre("showAppOpenAd(true)"));
    EXPECT_FALSE(sent("show_ads_full_resume_call")) << "no interstitial request";
    EXPECT_EQ(SDKManager::Instance()->currPlacement, "full_splash");
}

TEST_F(GameHelperTest, AVetoedFirstAdShowsNothingAndLiftsTheVeto) {
    GameHelper& helper = start(kOpenAdsDue);
    helper.isAlowShowOpen = false;
    device.clear();
    // The veto covers one first ad only. The call returns before it reaches the plug-in and resets
    // the field, so a later request is not blocked.
    EXPECT_FALSE(helper.showAppOpenAdFirst(2, false));
    EXPECT_TRUE(device.calls.empty() && device.reports.empty());
    EXPECT_TRUE(helper.isAlowShowOpen);
}

TEST_F(GameHelperTest, TheFirstAdTriesTheLowFloorThenTheMediatedInterstitialAsItsKindSays) {
    GameHelper& helper = start(kOpenAdsDue);
    device.clear();
    // No low-floor adapter is set yet and the mediated interstitial has nothing to show, so kind 4
    // falls through each step to the plug-in's own ad and returns false.
    EXPECT_FALSE(helper.showAppOpenAdFirst(4, true));
    EXPECT_TRUE(sent("show_ads_full_resume_call")) << "the mediated splash interstitial was asked for";
    EXPECT_THAT(device.methods(), ElementsAre("setAllowShowOpen(true)", "showAppOpenAd(true)"))
        << "the waterfall counts no ad on screen; a miss ends with the plug-in's ad";

    auto& lowFloor = AdsHelper::Instance()->gameObject().addComponent<ShowingAdapter>();
    // From here the low-floor step has an adapter that accepts. The waterfall stops there, and the
    // plug-in receives no call.
    AdsHelper::Instance()->adsAdmobMyLower = engine::Handle<AdsBase>(&lowFloor);
    SDKManager& sdk = *SDKManager::Instance();
    bool resumed = false;
    // The callback gets true for a pause and false for a resume, so the flag turns true only when
    // the game is released.
    sdk.CBPauseGame = [&](bool paused) { resumed = !paused; };
    sdk.PopupShowFirstAds->setActive(true);
    device.clear();
    EXPECT_TRUE(helper.showAppOpenAdFirst(2, false));
    EXPECT_THAT(lowFloor.asked, ElementsAre("full_splash"));
    EXPECT_TRUE(device.calls.empty());
    // The scale is stopped by hand, as under a full-screen ad. Showing the ad hides the cover but
    // keeps the game paused; only closing it resumes the game and puts the scale back to 1.
    engine::Time::setTimeScale(0);
    lowFloor.callback(AD_State::AD_SHOW);
    EXPECT_FALSE(sdk.PopupShowFirstAds->activeSelf());
    EXPECT_FALSE(resumed);
    lowFloor.callback(AD_State::AD_CLOSE);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(app->frameTime().timeScale, 1);
    EXPECT_FALSE(helper.showAppOpenAdFirst(3, false)) << "kind 3 skips the low-floor adapter";
    // The list still has its single entry from the kind 2 call, which shows that kind 3 did not
    // ask the adapter.
    EXPECT_THAT(lowFloor.asked, ElementsAre("full_splash"));
}

TEST_F(GameHelperTest, ThePreloadAndTheTrackingQuestionAskTheOrchestratorOnlyWhenDue) {
    // The splash preload loads the low-floor interstitial too: a test network serves it.
    for (bool due : {false, true}) {
        GameHelper& helper = start(due ? kOpenAdsDue : Stored{});
        adtest::ScriptedAdsInScene scripted(*app, *threads);
        AdsHelper& ads = *AdsHelper::Instance();
        // The adapter must be in its slot before the preload, because the preload loads through
        // that handle. With nothing stored the ads are not due, and the network hears no load.
        ads.adsAdmobMyLower = engine::Handle<AdsBase>(&scripted.add(ads, 10, "admob_low"));
        helper.loadAppOpenAdFull4First();  // the network hears a load inside the call
        EXPECT_EQ(scripted.network().calls(),
                  due ? std::vector<std::string>{"load admob_low interstitial admob_low-full"}
                      : std::vector<std::string>{})
            << due;
    }
    PlayerPrefsBase::Instance().setInt("lv_show_request_idfa", 5);
    EXPECT_FALSE(GameHelper::isRequestIDFA());
    GameHelper::requestIDFA();
    // The call replaces the stored 5 with -1, although the question was not due just before.
    EXPECT_EQ(PlayerPrefsBase::Instance().getInt("lv_show_request_idfa", 0), -1);
}

}  // namespace
