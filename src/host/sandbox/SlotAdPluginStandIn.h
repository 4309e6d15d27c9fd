#pragma once
// The maker's slot plug-ins (myTarget's and Yandex's) as the Java bridge sees them in the
// sandbox: the classes "rozaro.plugin.myads.mytarget.AdsMyTarget" and
// "rozaro.plugin.myads.myyandex.AdsMyYandex", each made with the activity and a callback object
// of its interface, with every method in its Java parameter types, so that a call with other
// types (the log switch's "Initialize"(boolean) among them) fails as a missing method would.
//
// Each object keeps one slot per kind (banner, interstitial, rewarded) and talks back from its
// own thread (the worker "plugin-<network>-<object number>"), in order and never inside a call.
// Loads fill as the sandbox's members for the network ("mytarget", "yandex") say, one answer per
// load or `showBanner`. A show answers true, then Showed, Impression and Paid as the ad comes up
// through the test-ad presenter, a click for each tap on it, the reward as the shared `reward`
// member says and Dismissed at its close; or true and FailedToShow (`show_failure`). A refusal
// (`show_refusal`, nothing loaded, an ad already on screen) answers false and sends nothing.
// `showBanner` loads the id, then shows the banner in its place; `hideBanner` takes it off and
// keeps a banner still loading hidden. Calls come from the main thread; one from any other
// thread is logged as an error. `plugin_failures` names methods as "Class.method".

#include <memory>
#include <string>

#include "host/sandbox/SandboxConfig.h"

namespace host {

class SandboxThreads;
class TestAdPresenter;
struct SlotPluginShared;

class SlotAdPluginStandIn {
  public:
    static constexpr const char* kMyTargetClass = "rozaro.plugin.myads.mytarget.AdsMyTarget";
    static constexpr const char* kYandexClass = "rozaro.plugin.myads.myyandex.AdsMyYandex";
    static constexpr const char* kNoFill = "No fill.";
    static constexpr const char* kShowFailed = "show failed";
    // The thread of the plug-in object of that network and number.
    static std::string workerOf(const std::string& network, int objectNumber);

    // Registers both classes with the Java bridge. The threads must outlive this object; the
    // presenter may go first (then no ad can be shown). Made on the main thread.
    SlotAdPluginStandIn(const SandboxConfig& config, SandboxThreads& threads,
                        std::weak_ptr<TestAdPresenter> presenter);
    // Unregisters both; objects still held answer every call as failed.
    ~SlotAdPluginStandIn();
    SlotAdPluginStandIn(const SlotAdPluginStandIn&) = delete;
    SlotAdPluginStandIn& operator=(const SlotAdPluginStandIn&) = delete;

  private:
    std::shared_ptr<SlotPluginShared> shared_;
};

}  // namespace host
