// The receiver of the plug-in's messages in a running services scene: each message's report,
// which ones wait for the next frame, the consent event's states, the tracking answer, the
// close-watch on return, an orchestrator gone mid-run, and a second receiver.
#include "ads/core/GameAdsHelperBridge.h"

#include <gmock/gmock.h>

#include "ads/orchestrator/OrchestratorFixture.h"
#include "foundation/FoundationKeys.h"
#include "foundation/PlayerPrefsBase.h"
#include "services/ServiceKeys.h"

using namespace muster;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Plays the part of the plug-in: it sends messages to the receiver by method name and text
// payload, then looks at the log lines, analytics events, device calls, settings and consent
// states that follow. A test calls begin() first, since the receiver does not exist before it.
// Some messages act during the call and others are posted to the main-thread queue, so those tests
// run a frame before they look. The recorded lists are shared and grow, which is why tests clear
// them between steps.
class GameAdsHelperBridgeTest : public adtest::OrchestratorFixture {
  protected:
    // Starts the orchestrator with network 3 enabled before adding the receiver, then clears the
    // lines and device calls of the start-up, so that a test sees what its own messages cause.
    GameAdsHelperBridge& begin() {
        start({}, adtest::Networks{.enabled = {{3, true}}});
        auto& object = engine::GameObject::create("Receiver");
        bridge = &object.addComponent<GameAdsHelperBridge>();
        // The reports take their pl= part from here, so the expected lines below all name
        // full_resume.
        SDKManager::Instance()->currPlacement = "full_resume";
        GameAdsHelperBridge::CBRequestGDPR().subscribe(
            [this](int state, const std::string& text) { consent.emplace_back(state, text); });
        lines.clear();
        device.clear();
        return *bridge;
    }
    // The result tells whether the message was taken, not whether its payload was usable: a known
    // method with too few parts still returns true.
    bool send(const char* method, const std::string& payload) {
        return bridge->receiveMessage(method, payload);
    }
    bool hasLine(const std::string& text) const { return logged(text); }

    GameAdsHelperBridge* bridge = nullptr;
    std::vector<std::pair<int, std::string>> consent;
};

// The first receiver renames its own object. A later one leaves both its object's name and the
// shared instance alone and refuses messages, so the consent event is not raised twice.
TEST_F(GameAdsHelperBridgeTest, TheReceiverNamesItsObjectAndALaterOneDoesNothing) {
    GameAdsHelperBridge& first = begin();
    EXPECT_EQ(GameAdsHelperBridge::Instance(), &first);
    EXPECT_EQ(first.gameObject().name(), "GameAdsHelperBridge");
    auto& later = engine::GameObject::create("Later").addComponent<GameAdsHelperBridge>();
    EXPECT_EQ(GameAdsHelperBridge::Instance(), &first);
    EXPECT_EQ(later.gameObject().name(), "Later");
    EXPECT_FALSE(later.receiveMessage("AndroidCBCMP", "CPxyz"));
    EXPECT_THAT(consent, IsEmpty());
    EXPECT_FALSE(first.receiveMessage("noSuchMessage", "1"));
}

TEST_F(GameAdsHelperBridgeTest, TheOpenAdReportsRunAtOnceWithTheirPartsOrNotAtAll) {
    begin();
    struct Case {
        const char* method;
        const char* payload;
        const char* line;  // empty: no report
    };
    // The net= part comes from the last piece of the adapter class, so pkg.MintegralAdapter gives
    // mintegral. Methods differ on short payloads: a load result, a failed show or a dismissal
    // without all its parts reports nothing, while a click is still reported with net and id both
    // empty.
    const Case cases[] = {
        {"onOpenAdLoad", "unit-1;more",
         "mysdk: ads onAdLoad pl=full_resume adformat=openad adplatform=admob id=unit-1"},
        {"onOpenAdLoad", "", "mysdk: ads onAdLoad pl=full_resume adformat=openad adplatform=admob id="},
        {"onOpenAdLoadResult", "1;unit-1;pkg.AdMobAdapter",
         "mysdk: ads onAdLoadResult pl=full_resume adformat=openad adplatform=admob net=admob id=unit-1 "
         "loadResult=True t=0"},
        {"onOpenAdLoadResult", "0;unit-2;pkg.MintegralAdapter",
         "mysdk: ads onAdLoadResult pl=full_resume adformat=openad adplatform=admob net=mintegral id=unit-2 "
         "loadResult=False t=0"},
        {"onOpenAdLoadResult", "1;unit-1", ""},
        {"onOpenAdClicked", "unit-3;pkg.AdMobAdapter",
         "mysdk: ads onAdClickAd pl=full_resume adformat=openad adplatform=admob net=admob id=unit-3"},
        {"onOpenAdClicked", "unit-3",
         "mysdk: ads onAdClickAd pl=full_resume adformat=openad adplatform=admob net= id="},
        {"onOpenAdShowFailed", "unit-4;pkg.AdMobAdapter;expired",
         "mysdk: ads onAdShowEnd pl=full_resume adformat=openad adplatform=admob net=admob "
         "id=unit-4-is=False "
         "r=expired, tshow=0"},
        {"onOpenAdShowFailed", "unit-4;cls", ""},
        {"onOpenAdDismiss", "unit-5;pkg.AdMobAdapter",
         "mysdk: ads onAdShowEnd pl=full_resume adformat=openad adplatform=admob net=admob id=unit-5-is=True "
         "r=, tshow=0"},
        {"onOpenAdDismiss", "unit-5", ""},
    };
    for (const Case& c : cases) {
        lines.clear();
        EXPECT_TRUE(send(c.method, c.payload)) << c.method;
        if (*c.line)
            EXPECT_TRUE(hasLine(c.line)) << c.method << " " << c.payload << "\n"
                                         << ::testing::PrintToString(lines);
        else
            EXPECT_THAT(lines, IsEmpty()) << c.method << " " << c.payload;
    }
}

TEST_F(GameAdsHelperBridgeTest, TheShowAndPaidReportsWaitForTheNextFrame) {
    begin();
    SDKManager& sdk = *SDKManager::Instance();
    // Set by hand so that the two show messages can be told apart: the one with flag 1 must leave
    // it set and the one with flag 0 must clear it.
    sdk.isAdsShowFirsted = true;  // the launch's first ad still due
    send("onOpenAdShow", "1;unit-6");
    EXPECT_THAT(lines, IsEmpty()) << "posted";
    app->runFrames(1);
    EXPECT_TRUE(
        hasLine("mysdk: ads onAdShowStart pl=full_resume adformat=openad adplatform=admob id=unit-6"));
    EXPECT_TRUE(sdk.isAdsShowFirsted) << "flag 1 only reports";
    send("onOpenAdShow", "0;unit-6");
    app->runFrames(1);
    EXPECT_FALSE(sdk.isAdsShowFirsted) << "flag 0: the launch's first ad is shown";
    send("onOpenAdShow", "0");
    send("onOpenAdImpression", "");

    events.clear();
    // The last part counts billionths of the currency unit, so 2500000000 is reported as va=2.5,
    // with the raw number beside it as originva.
    send("onOpenAdPaidEvent", "unit-7;pkg.AdMobAdapter;1;USD;2500000000");
    EXPECT_THAT(events, IsEmpty());
    app->runFrames(1);
    for (const char* event : {"show_ads_full_open", "show_ads_full_resume", "show_ads_full_imp_0_oad"})
        EXPECT_TRUE(sent(event)) << event;
    EXPECT_TRUE(
        hasLine("mysdk: ads onAdImpresstion pl=full_resume adformat=openad adplatform=admob net=admob "
                "id=unit-7 va=2.5 originva=2500000000"))
        << ::testing::PrintToString(lines);
    events.clear();
    // Four parts of the five needed. The frame is run before the check, because without it a
    // posted report would go unnoticed.
    send("onOpenAdPaidEvent", "unit-7;cls;1;USD");
    app->runFrames(1);
    EXPECT_THAT(events, IsEmpty()) << "a short payload sends nothing";
    // All five parts are there, so the report goes out even though the value is no number. The
    // class name cls has no known adapter ending and appears unchanged as the network.
    send("onOpenAdPaidEvent", "unit-7;cls;1;USD;many");
    app->runFrames(1);
    EXPECT_TRUE(
        hasLine("mysdk: ads onAdImpresstion pl=full_resume adformat=openad adplatform=admob net=cls "
                "id=unit-7 va=0 originva=0"))
        << "a value that does not parse counts as 0";
}

TEST_F(GameAdsHelperBridgeTest, TheConsentMessagesRaiseEveryStateAsGiven) {
    begin();
    send("AndroidCBOnShowCMP", "form");
    EXPECT_EQ(PlayerPrefsBase::Instance().get(foundation_keys::kConsentShown), 1);
    EXPECT_TRUE(hasLine("mysdk: GameAdsHelperBridge AndroidCBOnShowCMP"));
    send("AndroidCBCMP", "CPabc");
    send("AndroidCBCMP", "");
    // The text ends in the first byte of a two-byte UTF-8 character. The receiver puts the
    // replacement character U+FFFD, bytes EF BF BD, in its place, both in the log and in the text
    // subscribers get.
    send("iOSCBCMP", "a\xC3");
    send("iOSCBOnShowCMP", "");
    // Called directly, not through a message; it raises state 0 with the text "0", the last entry
    // in the list below.
    GameAdsHelperBridge::onCMPNotShown();
    EXPECT_TRUE(hasLine("mysdk: GameAdsHelperBridge AndroidCBCMP=CPabc"));
    EXPECT_TRUE(hasLine("mysdk: GameAdsHelperBridge iOSCBCMP=a\xEF\xBF\xBD"));
    using P = std::pair<int, std::string>;
    // State 0 comes from the form messages and onCMPNotShown, state 1 from the consent answers.
    // The order and the empty texts count too: an empty answer is still raised.
    EXPECT_THAT(consent, ElementsAre(P{0, "form"}, P{1, "CPabc"}, P{1, ""}, P{1, "a\xEF\xBF\xBD"}, P{0, ""},
                                     P{0, "0"}));
}

TEST_F(GameAdsHelperBridgeTest, TheTrackingAnswerSetsTheSettingAndStartsTheAdaptersOnce) {
    begin();
    auto& prefs = PlayerPrefsBase::Instance();
    // Taken before any answer arrives, so the comparison further down shows that authorising does
    // not initialise the adapter a second time.
    const int inits = adapters[3]->inits;
    // The setting has three values: an empty answer leaves it at 0, a refusal stores -1 and an
    // authorisation stores 1. The device is asked for the advertising identifier after the last of
    // these, not after a refusal.
    send("requestIDFACallBack", "");
    EXPECT_EQ(prefs.get(service_keys::kUserAllowTrackAds), 0);
    send("requestIDFACallBack", "0");
    EXPECT_EQ(prefs.get(service_keys::kUserAllowTrackAds), -1);
    EXPECT_FALSE(device.called("getAdsIdentify()"));
    send("requestIDFACallBack", "3");
    EXPECT_EQ(prefs.get(service_keys::kUserAllowTrackAds), 1);
    EXPECT_TRUE(device.called("getAdsIdentify()"));
    EXPECT_TRUE(hasLine("mysdk: GameAdsHelperBridge requestIDFACallBack=3"));
    EXPECT_EQ(adapters[3]->inits, inits) << "initialised once, at the start";

    send("sendFlagCheckMaxAdsErr", "");
    EXPECT_TRUE(device.called("cbCheckAdErr()"));
    send("gameIsResignActive", "");
    EXPECT_TRUE(hasLine("GameAdsHelperBridge gameIsResignActive"));
}

TEST_F(GameAdsHelperBridgeTest, TheReturnArmsTheCloseWatchAndAnEmptyOrchestratorStopsIt) {
    begin();
    AdsHelper& ads = *AdsHelper::Instance();
    // The status the return message finds; it is printed at the end of its log line and arms the
    // watch.
    ads.statuschekAdsFullCloseErr = 2;
    send("gameIsBecomeActive", "");
    EXPECT_TRUE(hasLine("mysdk: ads GameAdsHelperBridge gameIsBecomeActive=2"));
    // The two runs enclose the delay: nothing after 1.5 s, the check's line by 2.5 s.
    app->runSeconds(1.5);
    EXPECT_FALSE(hasLine("mysdk: ads GameAdsHelperBridge waitCheckAdsCloseErr"));
    app->runSeconds(1);
    EXPECT_TRUE(hasLine("mysdk: ads GameAdsHelperBridge waitCheckAdsCloseErr"));

    // From here on there is no orchestrator, as when it is destroyed while the plug-in still
    // sends.
    AdsHelper::clearInstance();
    lines.clear();
    send("gameIsBecomeActive", "");
    EXPECT_TRUE(hasLine("mysdk: ads GameAdsHelperBridge gameIsBecomeActive AdsHelper null"));
    for (const char* method : {"showOpenAd", "showOpenAdsRe", "requestIDFACallBack", "onOpenAdLoad"})
        EXPECT_TRUE(send(method, "3")) << method;
    // Work posted by these messages runs in the coming frames, so an exception in it would not be
    // recorded yet if the list were checked at once.
    app->runFrames(2);
    EXPECT_THAT(exceptions, IsEmpty());
}

}  // namespace
