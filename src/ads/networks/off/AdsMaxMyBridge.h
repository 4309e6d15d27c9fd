#pragma once
// The engine-side end of the maker's MAX plug-in, switched off: the first bridge created
// registers (`Instance`) and renames its object "AdsMaxMyBridge"; a later one stays inert. It
// never makes its plug-in proxy, so its call-outs do nothing and its shows answer false.
//
// Its receivers are what the proxy would call, on the plug-in's thread, for each callback: with
// nobody listening to the receiver's event they drop it; otherwise they post it to the ads layer's
// main-thread queue, which raises the event on a later frame if anybody still listens. Nothing in
// the app listens, so in practice they post nothing.

#include <memory>
#include <string>

#include "ads/networks/off/AdsMaxMyEvents.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class AdsMaxMyIF;

class AdsMaxMyBridge : public engine::Component {
  public:
    static constexpr const char* kObjectName = "AdsMaxMyBridge";
    using Events = std::shared_ptr<AdsMaxMyEvents>;

    // The registered bridge, or null.
    static AdsMaxMyBridge* Instance() { return Registration::get(); }
    // The static events of this engine (made on first use), shared. Main thread.
    static Events SharedEvents();
    static AdsMaxMyEvents& events() { return *SharedEvents(); }

    void awake() override;
    void onDestroy() override;

    // The call-out interface; never set, as no proxy is made.
    AdsMaxMyIF* adsMaxIF = nullptr;

    // ---- call-outs (main thread): nothing reaches a plug-in ----
    void Initialize() {}
    void setCfNtFull(int, int, int, int, int, int) {}
    void setTestDevices(const std::string&) {}
    void loadOpenAd(const std::string&, const std::string&) {}
    bool showOpenAd(const std::string&) { return false; }
    void loadNativeFull(const std::string&, const std::string&, int) {}
    bool showNativeFull(const std::string&, int, int, bool) { return false; }

    // ---- receivers (any thread), the app-open ad's then the native full-screen ad's ----
    static void onOpenLoaded(const Events& e, const std::string& placement, const std::string& adsId,
                             const std::string& netName);
    static void onOpenLoadFail(const Events& e, const std::string& placement, const std::string& adsId,
                               const std::string& err);
    static void onOpenFailedToShow(const Events& e, const std::string& placement, const std::string& adsId,
                                   const std::string& netName, const std::string& err);
    static void onOpenShowed(const Events& e, const std::string& placement, const std::string& adsId,
                             const std::string& netName);
    static void onOpenClick(const Events& e, const std::string& placement, const std::string& adsId,
                            const std::string& netName);
    static void onOpenImpresstion(const Events& e, const std::string& placement, const std::string& adsId,
                                  const std::string& netName);
    static void onOpenDismissed(const Events& e, const std::string& placement, const std::string& adsId,
                                const std::string& netName);
    static void onOpenPaid(const Events& e, const std::string& placement, const std::string& adsId,
                           const std::string& netName, const std::string& format,
                           const std::string& adPlacement, const std::string& netPlacement, double value);
    static void onNtFullLoaded(const Events& e, const std::string& placement, const std::string& adsId,
                               const std::string& netName);
    static void onNtFullLoadFail(const Events& e, const std::string& placement, const std::string& adsId,
                                 const std::string& err);
    static void onNtFullFailedToShow(const Events& e, const std::string& placement, const std::string& adsId,
                                     const std::string& netName, const std::string& err);
    static void onNtFullShowed(const Events& e, const std::string& placement, const std::string& adsId,
                               const std::string& netName);
    static void onNtFullClick(const Events& e, const std::string& placement, const std::string& adsId,
                              const std::string& netName);
    static void onNtFullImpresstion(const Events& e, const std::string& placement, const std::string& adsId,
                                    const std::string& netName);
    static void onNtFullDismissed(const Events& e, const std::string& placement, const std::string& adsId,
                                  const std::string& netName);
    static void onNtFullPaid(const Events& e, const std::string& placement, const std::string& adsId,
                             const std::string& netName, const std::string& format,
                             const std::string& adPlacement, const std::string& netPlacement, double value);

  private:
    using Registration = engine::RegisteredInstance<AdsMaxMyBridge, engine::SecondInstance::StayInert>;
};

}  // namespace muster
