#pragma once
// The maker's device utilities as the Java bridge sees them in the sandbox: the classes
// "rozaro.plugin.util.GameUtil" and "rozaro.plugin.util.TimeUtil", called statically on an object
// made for each call, and "rozaro.plugin.util.DeviceUtil", made with the activity and a country
// callback. Every method has its Java parameter types, so a call with its arguments in another
// order fails as a missing method would. Answers come from the sandbox configuration; the device
// clock is the wall clock's UTC milliseconds, with no zone offset.
//
// The plug-in talks back from its own thread (the worker "plugin-util"): the advertising id as the
// message HandleGetAdsIdentify to "GameHelper" shortly after each request, the country once per
// launch as HandleGetCountryCode, and the country callback of a DeviceUtil. To the receiver
// "GameAdsHelperBridge" it sends what a phone's activity tells it: "gameIsResignActive" when the
// app leaves, "gameIsBecomeActive" then "showOpenAd" when it comes back (never around a test ad,
// which does not take the app away); its own app-open ad's messages (PluginAppOpenAd.h); and the
// consent form's answers to "ShowconsentCMP": "AndroidCBOnShowCMP", then "AndroidCBCMP" with the
// sandbox's `consent` text, or nothing at all when `consent` is null.

#include <cstdint>
#include <memory>
#include <string>

#include "host/sandbox/SandboxConfig.h"
#include "host/sandbox/TestAdPresenter.h"

namespace engine {
class WallClock;
}

namespace host {

class LinkOpener;
class SandboxThreads;

class PluginUtilStandIn {
  public:
    static constexpr const char* kGameUtil = "rozaro.plugin.util.GameUtil";
    static constexpr const char* kTimeUtil = "rozaro.plugin.util.TimeUtil";
    static constexpr const char* kDeviceUtil = "rozaro.plugin.util.DeviceUtil";
    static constexpr const char* kCountryCallback = "rozaro.plugin.util.IFGetCountry";
    static constexpr const char* kWorker = "plugin-util";
    static constexpr const char* kMessageTarget = "GameHelper";
    static constexpr const char* kReceiverTarget = "GameAdsHelperBridge";

    // What the plug-in's own app-open ad was last told.
    struct AppOpenAd {
        int typeShow = 0, showAtOpen = 0, isShowFirst = 0, deltaTimeShow = 0;
        std::string adUnitId;
        int configured = 0;  // configAppOpenAd calls
        int removed = 0;
        bool allowed = true;
        bool checkAdErrors = false;
        int showRequests = 0;
    };

    // Registers the classes with the Java bridge and queues the launch's country message. The
    // threads, the opener and the clock must outlive the registration. The app-open ad shows
    // through the presenter; without one, every show of it fails.
    PluginUtilStandIn(const SandboxConfig& config, std::string packageName, SandboxThreads& threads,
                      LinkOpener& links, const engine::WallClock& clock,
                      std::weak_ptr<TestAdPresenter> presenter = {});
    ~PluginUtilStandIn();
    PluginUtilStandIn(const PluginUtilStandIn&) = delete;
    PluginUtilStandIn& operator=(const PluginUtilStandIn&) = delete;

    AppOpenAd appOpenAd() const;
    // Whether its app-open ad is on screen.
    bool openAdUp() const;

    // The app left (the focus went, it paused), and came back: the activity's messages.
    void appLeft();
    void appReturned();

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace host
