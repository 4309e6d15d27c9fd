#pragma once
// The low-floor AdMob plug-in proxy: a second object of the AdMob plug-in class, made with the
// current activity and this proxy, over the same call-outs as the main proxy save those of the
// kinds the low floor never asks for (targeting, the banner-native and rewarded full-screen
// kinds, the native set-up and test devices: they do nothing and shows answer false). Of the
// plug-in's callbacks only interstitial ones (`typeAds` 4) pass, and only while a low-floor bridge
// is registered and somebody listens; they reach the main thread as that bridge's events.

#include <memory>
#include <span>

#include "ads/admob/bridge/AdmobPluginProxy.h"
#include "ads/admob/bridge/AdsAdmobMyLowEvents.h"

namespace muster {

class AdsAdmobMyLowAndroid final : public AdmobPluginProxy {
  public:
    // The only kind that passes: interstitials.
    static constexpr int kTypeAds = 4;

    explicit AdsAdmobMyLowAndroid(std::shared_ptr<AdsAdmobMyLowEvents> events);
    ~AdsAdmobMyLowAndroid() override;

    const std::shared_ptr<AdsAdmobMyLowEvents>& events() const { return events_; }
    static std::span<const Callback> callbackTable();

  protected:
    bool hasCallOut(AdmobOp op) const override;

  private:
    std::shared_ptr<AdsAdmobMyLowEvents> events_;
};

}  // namespace muster
