#pragma once
// The proxy of the maker's MAX plug-in: it implements the plug-in's callback interface
// "rozaro.plugin.myads.adsmax.IFAdsMaxMy" and holds the plug-in object of class
// "rozaro.plugin.myads.adsmax.AdsMaxMy", made at its creation with the current activity and the
// proxy itself. The network is switched off, so nothing makes one: no such class is known to the
// Java bridge, and a creation would fail with an error line and throw to its creator.
//
// Callbacks carry an ad-kind code first (7 app-open ad, 3 native full-screen ad; any other is
// dropped) and go to the bridge's receivers while a bridge is registered.

#include <memory>
#include <span>
#include <string>

#include "ads/core/bridge/PluginProxy.h"
#include "ads/networks/off/AdsMaxMyEvents.h"
#include "ads/networks/off/AdsMaxMyIF.h"

namespace muster {

class AdsMaxMyAndroid final : public PluginProxy, public AdsMaxMyIF {
  public:
    static constexpr const char* AdsMaxMyName = "rozaro.plugin.myads.adsmax.AdsMaxMy";
    static constexpr const char* IFAdsMaxMyName = "rozaro.plugin.myads.adsmax.IFAdsMaxMy";

    // `events` are the bridge's. Throws the Java bridge's failure when the plug-in cannot be made.
    explicit AdsMaxMyAndroid(std::shared_ptr<AdsMaxMyEvents> events);
    ~AdsMaxMyAndroid() override;

    const engine::JavaObject& adsMaxMy() const { return adsMaxMy_; }
    const std::shared_ptr<AdsMaxMyEvents>& events() const { return events_; }
    static std::span<const Callback> callbackTable();

    void Initialize() override;
    void setLog(bool isLog);
    void setTestDevices(const std::string& testDevices);
    void loadOpenAd(const std::string& placement, const std::string& adsId) override;
    bool showOpenAd(const std::string& placement, int timeDelay) override;
    void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) override;
    void loadNativeFull(const std::string& placement, const std::string& adsId, int orient) override;
    bool showNativeFull(const std::string& placement, int timeShowBtClose, int timeDelay,
                        bool isAutoCloseWhenClick) override;

  private:
    std::shared_ptr<AdsMaxMyEvents> events_;
    engine::JavaObject adsMaxMy_;
};

}  // namespace muster
