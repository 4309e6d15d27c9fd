#pragma once
// The scene component through which a slot adapter (myTarget, Yandex) talks to its maker's
// plug-in. The first bridge of its kind created registers, renames its object to the bridge's
// name and makes the plug-in proxy; a later one stays inert. Its forwards pass the adapter's
// twelve requests to the proxy on the main thread. Plug-in callbacks come back as the static
// events of `SlotPluginEvents`, raised on the main thread in the plug-in's order, and only while
// somebody listens. The bridge also receives the same callbacks as messages addressed to its
// object by name ("iOSCB..."), for a plug-in that reports that way; nothing sends them here.
//
// `RegisteredSlotBridge<Names>` gives each network its own registration and events; `Names`
// holds `kObjectName`, `kClass` (the plug-in's Java class) and `kInterface` (its callback
// interface).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/networks/waterfall/SlotPluginEvents.h"
#include "foundation/PerEngine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class SlotPluginIF;
class SlotPluginAndroid;

class SlotPluginBridge : public engine::Component {
  public:
    SlotPluginBridge();
    ~SlotPluginBridge() override;

    // The plug-in proxy; null on an inert bridge.
    SlotPluginIF* pluginIF() const;
    SlotPluginAndroid* proxy() const { return proxy_.get(); }

    // ---- forwards (main thread); on an inert bridge they do nothing and answer false ----
    void Initialize();
    void addTestDevice(const std::string& deviceId);
    void setTestMode(bool isTestMode);
    void setBannerPos(int pos, int width, float dxCenter);
    void showBanner(const std::string& adsId, int pos, int width, int orien, bool iPad, float dxCenter);
    void hideBanner();
    void clearCurrFull();
    void loadFull(const std::string& adsId);
    bool showFull();
    void clearCurrGift();
    void loadGift(const std::string& adsId);
    bool showGift();

    // ---- the callbacks, as the proxy's receivers and the message receivers reach them ----
#define MUSTER_SLOT_PARAMS_None
#define MUSTER_SLOT_PARAMS_Error const std::optional<std::string>& err
#define MUSTER_SLOT_PARAMS_Paid int precisionType, const std::string &currencyCode, int64_t valueMicros
#define MUSTER_SLOT_BRIDGE_METHOD(java, method, event, shape) void method(MUSTER_SLOT_PARAMS_##shape);
    MUSTER_SLOT_PLUGIN_CALLBACKS(MUSTER_SLOT_BRIDGE_METHOD)
#undef MUSTER_SLOT_BRIDGE_METHOD

    // The message receivers: 19 that forward, three paid ones that do nothing.
    bool receiveMessage(std::string_view method, std::string_view argument) override;

  protected:
    // The registered bridge's start: names its object and makes the proxy over `events`.
    void registerAs(const char* objectName, const char* className, const char* interfaceName,
                    std::shared_ptr<SlotPluginEvents> events);
    // The registered bridge leaves: callbacks from now on are dropped.
    void unregister();
    bool registered() const {
        return events_ != nullptr;
    }

  private:
    std::shared_ptr<SlotPluginEvents> events_;
    std::unique_ptr<SlotPluginAndroid> proxy_;
};

template <class Names>
class RegisteredSlotBridge : public SlotPluginBridge {
  public:
    static constexpr const char* kObjectName = Names::kObjectName;
    struct Events : SlotPluginEvents {
        Events() : SlotPluginEvents(Names::kObjectName) {}
    };

    // The registered bridge, or null.
    static RegisteredSlotBridge* Instance() { return Registration::get(); }
    // The static events of this engine (made on first use). Main thread.
    static SlotPluginEvents& events() { return perEngine<Events>(); }
    // The same, shared: what the proxy and the adapter hold, so that neither looks the engine up
    // again (and both may outlive the engine's teardown order).
    static std::shared_ptr<SlotPluginEvents> sharedEvents() {
        events();
        return engine::Engine::current().sharedService<Events>();
    }

    void awake() override {
        if (!Registration::claim(*this)) return;  // a later bridge stays inert
        registerAs(Names::kObjectName, Names::kClass, Names::kInterface, sharedEvents());
    }
    void onDestroy() override {
        if (!registered()) return;
        unregister();
        Registration::release(*this);
    }

  private:
    using Registration = engine::RegisteredInstance<RegisteredSlotBridge, engine::SecondInstance::StayInert>;
};

}  // namespace muster
