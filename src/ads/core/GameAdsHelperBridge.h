#pragma once
// The receiver of the plug-in's messages and the owner of the consent event. The plug-in talks
// back to the engine side by sending a text to a scene object by name: this component, on the
// object "GameAdsHelperBridge", turns the messages about the plug-in's own app-open ad, the app
// becoming active or inactive, the tracking answer and the consent form into calls of the ads
// orchestrator, the start-up controller, the device facade and the analytics. Each message
// takes one text payload whose parts are separated by ";" (receiver/PluginPayloads.h reads them).
//
// Messages arrive on the main thread; those that reach the show state of the ads ("showOpenAd",
// "showOpenAdsRe", "onOpenAdShow", "onOpenAdImpression", "onOpenAdPaidEvent") are posted to the
// ads' callback queue and run at the next frame, the others at once. Messages that need the
// orchestrator do nothing while it is missing.

#include <string>
#include <string_view>

#include "foundation/StaticEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class GameAdsHelperBridge : public engine::Component {
  public:
    // The scene object's name, the one the plug-in sends to.
    static constexpr const char* kObjectName = "GameAdsHelperBridge";

    static GameAdsHelperBridge* Instance() { return Registration::get(); }

    // (state, text): 0 the form is shown (or, with "0", it will not be: it was shown before),
    // 1 the consent string (IAB TCF v2). Listeners subscribe at their creation and keep their
    // thresholds themselves; every state is raised as given.
    static StaticEvent<int, std::string>& CBRequestGDPR();
    // The consent form was shown before: raises CBRequestGDPR(0, "0").
    static void onCMPNotShown();
    // Marks the consent form shown ("mem_show_CMP"), so that later launches skip it.
    void onshowCmp();
    // The close-watch of a full-screen ad that came back without its close: the orchestrator
    // ends its request.
    void waitCheckAdsCloseErr();

    // ---- the plug-in's messages (method name = message name) ----
    void showOpenAd(const std::string& payload);
    void showOpenAdsRe(const std::string& payload);
    void onOpenAdLoad(const std::string& payload);
    void onOpenAdLoadResult(const std::string& payload);
    void onOpenAdShow(const std::string& payload);
    void onOpenAdImpression(const std::string& payload);
    void onOpenAdClicked(const std::string& payload);
    void onOpenAdPaidEvent(const std::string& payload);
    void onOpenAdShowFailed(const std::string& payload);
    void onOpenAdDismiss(const std::string& payload);
    void requestIDFACallBack(const std::string& payload);
    void sendFlagCheckMaxAdsErr(const std::string& payload);
    void gameIsBecomeActive(const std::string& payload);
    void gameIsResignActive(const std::string& payload);
    void AndroidCBOnShowCMP(const std::string& payload);
    void iOSCBOnShowCMP(const std::string& payload);
    void AndroidCBCMP(const std::string& payload);
    void iOSCBCMP(const std::string& payload);

    // The first receiver registers and names its object; a later one does nothing.
    void awake() override;
    // A message by name: false for one this receiver does not know.
    bool receiveMessage(std::string_view method, std::string_view argument) override;

  private:
    using Registration = engine::RegisteredInstance<GameAdsHelperBridge, engine::SecondInstance::TakeOver>;
    bool isRegistered() const { return Instance() == this; }
    // The consent form is on screen: "mem_show_CMP", the log line, the event with state 0.
    void consentFormShown(std::string_view platform, const std::string& text);
    // The consent answer: the log line and the event with state 1.
    void consentAnswered(std::string_view platform, const std::string& text);
};

}  // namespace muster
