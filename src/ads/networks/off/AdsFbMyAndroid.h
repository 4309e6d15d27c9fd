#pragma once
// The proxy of the maker's Facebook plug-in: it implements the plug-in's callback interface
// "rozaro.plugin.myads.adsfb.IFAdsFbMy" and holds the plug-in object of class
// "rozaro.plugin.myads.adsfb.AdsFbMy", made at its creation with the current activity and the
// proxy itself. The network is switched off, so nothing makes one: no such class is known to the
// Java bridge, and a creation would fail with an error line and throw to its creator.
//
// Callbacks carry an ad-kind code first (3 native full-screen, 30 native icon full-screen; any
// other is dropped) and go to the bridge's receivers while a bridge is registered.

#include <memory>
#include <span>
#include <string>

#include "ads/core/bridge/PluginProxy.h"
#include "ads/networks/off/AdsFbMyEvents.h"
#include "ads/networks/off/AdsFbMyIF.h"

namespace muster {

class AdsFbMyAndroid final : public PluginProxy, public AdsFbMyIF {
  public:
    static constexpr const char* adsFbMyName = "rozaro.plugin.myads.adsfb.AdsFbMy";
    static constexpr const char* IFadsFbMyName = "rozaro.plugin.myads.adsfb.IFAdsFbMy";

    // `events` are the bridge's. Throws the Java bridge's failure when the plug-in cannot be made.
    explicit AdsFbMyAndroid(std::shared_ptr<AdsFbMyEvents> events);
    ~AdsFbMyAndroid() override;

    const engine::JavaObject& adsFbMy() const { return adsFbMy_; }
    const std::shared_ptr<AdsFbMyEvents>& events() const { return events_; }
    static std::span<const Callback> callbackTable();

    void Initialize() override;
    void setLog(bool isLog) override;
    void setTestDevices(const std::string& testDevices);
    void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) override;
    void setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse) override;
    void loadNativeFull(const std::string& placement, const std::string& adsId, int orient) override;
    bool showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                        bool isAutoCloseWhenClick) override;
    void loadNativeIcFull(const std::string& placement, const std::string& adsId, int orient) override;
    bool showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                          bool isAutoCloseWhenClick) override;

  private:
    std::shared_ptr<AdsFbMyEvents> events_;
    engine::JavaObject adsFbMy_;
};

}  // namespace muster
