#pragma once
// The maker's AdMob plug-in as the Java bridge sees it in the sandbox: the class
// "rozaro.plugin.myads.adsmob.AdsAdmobMy", made with the activity and a callback object of the
// interface "rozaro.plugin.myads.adsmob.IFAdsAdmobMy", with every method in its Java parameter
// types, so that a call with other types fails as a missing method would.
//
// Each object keeps its own ads and talks back from its own thread (the worker
// "plugin-admob-<object number>"), in the order its ads' lives produce the callbacks and never
// inside the call. Full-screen kinds and the app-open ad load as the sandbox's fill for "admob"
// says (per kind and per unit too) and show through the test-ad presenter: shown, impression
// and paid when the ad is up, clicks as the body is tapped, the reward as the presenter decides,
// dismissed at the close. Native full-screen ads keep their close dead for the time their show
// passes. The banner family (banner, collapsible, rectangle, banner-native, collapsible native)
// loads as the fill says too and goes up through the presenter in its place, at the show or as
// soon as the ad it waits for has loaded, one ad per kind; a hide takes it down without a report,
// and the banner-native puts a fresh ad up every `trefresh` seconds. Nothing asks it to load a
// collapsible native, so it keeps one of its own for a placement it is asked to show. The second
// object made answers as the low-floor network ("admob_low"), the others as "admob".
// Calls come from the main thread; one from any other thread is logged as an error.

#include <memory>
#include <string>

#include "host/sandbox/SandboxConfig.h"

namespace host {

class SandboxThreads;
class TestAdPresenter;
// What the objects of the class share with the registration: the configuration, the threads and
// the presenter. Objects that outlive the registration find it gone.
struct AdmobPluginShared;

class AdmobPluginStandIn {
  public:
    static constexpr const char* kClass = "rozaro.plugin.myads.adsmob.AdsAdmobMy";
    static constexpr const char* kCallbacks = "rozaro.plugin.myads.adsmob.IFAdsAdmobMy";
    // The network the sandbox configuration knows the plug-in by (`fill`, `delay_ms`, ...).
    static constexpr const char* kNetwork = "admob";
    static constexpr const char* kNoFill = "No fill.";
    // The second object of the class serves the low-floor interstitials, and answers as that
    // network of the sandbox configuration (its fill, delays and failures, its ads' mark).
    static constexpr int kLowFloorObject = 2;
    static constexpr const char* kLowFloorNetwork = "admob_low";
    static std::string networkOf(int objectNumber);
    // The thread of the plug-in object of that number.
    static std::string workerOf(int objectNumber);

    // Registers the class with the Java bridge. The threads must outlive this object; the
    // presenter may go first (then no ad can be shown). Made on the main thread.
    AdmobPluginStandIn(const SandboxConfig& config, SandboxThreads& threads,
                       std::weak_ptr<TestAdPresenter> presenter);
    // Unregisters the class; objects still held answer every call as failed.
    ~AdmobPluginStandIn();
    AdmobPluginStandIn(const AdmobPluginStandIn&) = delete;
    AdmobPluginStandIn& operator=(const AdmobPluginStandIn&) = delete;

    // The objects asked for so far, made or failed.
    int constructions() const;

  private:
    std::shared_ptr<AdmobPluginShared> shared_;
};

}  // namespace host
