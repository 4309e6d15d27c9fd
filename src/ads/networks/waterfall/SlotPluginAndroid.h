#pragma once
// The proxy of a slot plug-in (myTarget, Yandex): it implements the plug-in's callback interface
// and holds the plug-in object, made at its creation with the current activity and the proxy
// itself. Call-outs go to the Java methods of the same name; the 24 callbacks are routed on the
// plug-in's thread: dropped while no bridge is registered or nobody listens, else posted to the
// main thread as the bridge's event.
//
// When the plug-in object cannot be made or a call fails, the network is unavailable rather than
// silent: one error line, shows answer false, and a load (a banner's `showBanner` too) is
// answered by its kind's load-failed callback, as the plug-in answers a load without fill, so the
// adapter's waterfall moves on instead of waiting for ever.

#include <memory>
#include <span>
#include <string>

#include "ads/core/bridge/PluginProxy.h"
#include "ads/networks/waterfall/SlotPluginEvents.h"
#include "ads/networks/waterfall/SlotPluginIF.h"

namespace muster {

class SlotPluginAndroid : public PluginProxy, public SlotPluginIF {
  public:
    // The text a load answered for an unavailable plug-in carries.
    static constexpr const char* kUnavailable = "plugin unavailable";

    // `events` are the bridge's: the callbacks' only way to the rest of the system.
    SlotPluginAndroid(std::string className, std::string interfaceName,
                      std::shared_ptr<SlotPluginEvents> events);
    ~SlotPluginAndroid() override;

    // The plug-in object; null when it could not be made.
    const engine::JavaObject& plugin() const { return plugin_; }
    const std::shared_ptr<SlotPluginEvents>& events() const { return events_; }
    static std::span<const Callback> callbackTable();

    void Initialize() override;
    void addTestDevice(const std::string& deviceId) override;
    void setTestMode(bool isTestMode) override;
    void setBannerPos(int pos, int width, float dxCenter) override;
    void showBanner(const std::string& adsId, int pos, int width, int orien, bool iPad,
                    float dxCenter) override;
    void hideBanner() override;
    void clearCurrFull() override;
    void loadFull(const std::string& adsId) override;
    bool showFull() override;
    void clearCurrGift() override;
    void loadGift(const std::string& adsId) override;
    bool showGift() override;
    // The log switch, outside the call-out interface; nothing calls it.
    void setLog(bool isLog);

  private:
    // A load the plug-in could not take: answered through the interface with `failCallback`.
    void load(const char* method, const engine::JavaArgs& args, const char* failCallback);

    std::shared_ptr<SlotPluginEvents> events_;
    engine::JavaObject plugin_;
};

}  // namespace muster
