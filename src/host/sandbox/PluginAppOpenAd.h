#pragma once
// The utility plug-in's own app-open ad in the sandbox: an AdMob test ad that the plug-in loads
// once it is configured with an ad-unit id, and puts on screen through the test-ad presenter
// (kind app_open, network admob) when the app asks for it. It talks back as the plug-in does,
// with messages to the receiver "GameAdsHelperBridge" from the plug-in's thread, in order:
//   onOpenAdLoad       unit                                 a load starts
//   onOpenAdLoadResult 1 or 0;unit;adapter class            it filled or not
//   onOpenAdShow       0 or 1;unit                          on screen (0: the launch's first ad)
//   onOpenAdImpression (empty)
//   onOpenAdPaidEvent  unit;adapter class;precision;currency;value in billionths of the currency
//   onOpenAdClicked    unit;adapter class                   a tap on the ad's body
//   onOpenAdDismiss    unit;adapter class                   closed; the next ad loads
//   onOpenAdShowFailed unit;adapter class;reason            asked for while none can show
// It fills only with the sandbox's `plugin_open_ad_fill`, and then as the network "admob" fills
// the kind app_open; delay, show failure and refusal are admob's. The plug-in keeps its own gate: nothing
// shows while it is told the ads are removed or showing is not allowed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/sandbox/SandboxConfig.h"

namespace host {

class TestAdPresenter;

class PluginAppOpenAd {
  public:
    // Runs a delivery on the plug-in's thread after that many wall-clock milliseconds, in order.
    using Later = std::function<void(std::function<void()> delivery, int64_t afterMillis)>;

    static constexpr const char* kReceiver = "GameAdsHelperBridge";
    static constexpr const char* kNetwork = "admob";
    static constexpr const char* kAdapterClass = "sandbox.mediation.admob.TestAppOpenAdapter";
    // The paid value of each impression, in billionths of a US dollar.
    static constexpr int64_t kPaidBillionths = 1'500'000;

    PluginAppOpenAd(const SandboxConfig& config, std::weak_ptr<TestAdPresenter> presenter, Later later);
    ~PluginAppOpenAd();
    PluginAppOpenAd(const PluginAppOpenAd&) = delete;
    PluginAppOpenAd& operator=(const PluginAppOpenAd&) = delete;

    // The ad-unit id it loads under; a new id loads an ad (an empty one: none).
    void configure(const std::string& unitId);
    void setRemoved(bool removed);
    void setAllowed(bool allowed);
    // Loaded, not shown yet, and not removed.
    bool isLoaded() const;
    // Puts the loaded ad on screen; the main thread's call. `isShowFirst`: the launch's first ad.
    void show(bool isShowFirst);
    // Shown, and not closed yet.
    bool isUp() const;

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace host
