#pragma once
// The AdMob plug-in proxy: it implements the plug-in's callback interface
// "rozaro.plugin.myads.adsmob.IFAdsAdmobMy" and holds the plug-in object of class
// "rozaro.plugin.myads.adsmob.AdsAdmobMy", made at its creation with the current activity and the
// proxy itself. Call-outs follow the call-out table; callbacks follow the routing table, on the
// plug-in's thread: dropped while no bridge is registered or nobody listens, else posted to the
// main thread as the bridge's event. The call-outs, and what a failing plug-in does, are
// AdmobPluginProxy's.

#include <memory>
#include <string>

#include "ads/admob/bridge/AdmobPluginProxy.h"
#include "ads/admob/bridge/AdsAdmobMyEvents.h"

namespace muster {

class AdsAdmobMyAndroid final : public AdmobPluginProxy {
  public:
    // `events` are the bridge's: the callbacks' only way to the rest of the system.
    explicit AdsAdmobMyAndroid(std::shared_ptr<AdsAdmobMyEvents> events);
    ~AdsAdmobMyAndroid() override;

    const std::shared_ptr<AdsAdmobMyEvents>& events() const { return events_; }
    // The interface's callbacks: their Java parameter types and how each is routed.
    static std::span<const Callback> callbackTable();

    void setTestDevices(const std::string& testDevices);

  private:
    std::shared_ptr<AdsAdmobMyEvents> events_;
};

}  // namespace muster
