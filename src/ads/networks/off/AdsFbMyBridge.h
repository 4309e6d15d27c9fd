#pragma once
// The engine-side end of the maker's Facebook plug-in, switched off: the first bridge created
// registers (`Instance`) and renames its object "AdsFbMyBridge"; a later one stays inert. It
// never makes its plug-in proxy, so its call-outs do nothing (the AdMob adapter's native
// full-screen exclusion grid included) and its shows answer false.
//
// Its receivers are what the proxy would call, on the plug-in's thread, for each callback: with
// nobody listening to the receiver's event they drop it; otherwise they post it to the ads layer's
// main-thread queue, which raises the event on a later frame if anybody still listens. Nothing in
// the app listens, so in practice they post nothing.

#include <cstdint>
#include <memory>
#include <string>

#include "ads/networks/off/AdsFbMyEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class AdsFbMyIF;

class AdsFbMyBridge : public engine::Component {
  public:
    static constexpr const char* kObjectName = "AdsFbMyBridge";
    using Events = std::shared_ptr<AdsFbMyEvents>;

    // The registered bridge, or null.
    static AdsFbMyBridge* Instance() { return Registration::get(); }
    // The static events of this engine (made on first use), shared. Main thread.
    static Events SharedEvents();
    static AdsFbMyEvents& events() { return *SharedEvents(); }

    void awake() override;
    void onDestroy() override;

    // The plug-in proxy; never assigned.
    AdsFbMyIF* adsFbIF = nullptr;

    // ---- call-outs (main thread): nothing reaches a plug-in ----
    void Initialize() {}
    void setLog(bool) {}
    void setTestDevices(const std::string&) {}
    void setCfNtFull(int, int, int, int, int, int) {}
    // The native full-screen exclusion grid, as the AdMob adapter reads it.
    void setCfNtFullFbExcluse(int /*rows*/, int /*columns*/, const std::string& /*areaExcluse*/) {}
    void loadNativeFull(const std::string&, const std::string&, int) {}
    bool showNativeFull(const std::string&, bool, int, int, bool) { return false; }
    void loadNativeIcFull(const std::string&, const std::string&, int) {}
    bool showNativeIcFull(const std::string&, bool, int, int, bool) { return false; }

    // ---- receivers (any thread), the native full-screen ad's then the icon one's ----
    static void onNtFullLoaded(const Events& e, const std::string& placement, const std::string& adsId);
    static void onNtFullLoadFail(const Events& e, const std::string& placement, const std::string& adsId,
                                 const std::string& err);
    static void onNtFullFailedToShow(const Events& e, const std::string& placement, const std::string& adsId,
                                     const std::string& err);
    static void onNtFullShowed(const Events& e, const std::string& placement, const std::string& adsId);
    static void onNtFullClick(const Events& e, const std::string& placement, const std::string& adsId);
    static void onNtFullImpresstion(const Events& e, const std::string& placement, const std::string& adsId);
    static void onNtFullDismissed(const Events& e, const std::string& placement, const std::string& adsId);
    static void onNtFullPaid(const Events& e, const std::string& placement, const std::string& adsId,
                             const std::string& adNet, int precisionType, const std::string& currencyCode,
                             int64_t valueMicros);
    static void onNtIcFullLoaded(const Events& e, const std::string& placement, const std::string& adsId);
    static void onNtIcFullLoadFail(const Events& e, const std::string& placement, const std::string& adsId,
                                   const std::string& err);
    static void onNtIcFullFailedToShow(const Events& e, const std::string& placement,
                                       const std::string& adsId, const std::string& err);
    static void onNtIcFullShowed(const Events& e, const std::string& placement, const std::string& adsId);
    static void onNtIcFullClick(const Events& e, const std::string& placement, const std::string& adsId);
    static void onNtIcFullImpresstion(const Events& e, const std::string& placement,
                                      const std::string& adsId);
    static void onNtIcFullDismissed(const Events& e, const std::string& placement, const std::string& adsId);
    static void onNtIcFullPaid(const Events& e, const std::string& placement, const std::string& adsId,
                               const std::string& adNet, int precisionType, const std::string& currencyCode,
                               int64_t valueMicros);

  private:
    using Registration = engine::RegisteredInstance<AdsFbMyBridge, engine::SecondInstance::StayInert>;
};

}  // namespace muster
