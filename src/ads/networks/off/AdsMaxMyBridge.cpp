/*
 * Registers the first bridge of its kind and forwards plug-in callbacks to the engine's static
 * events. Registration marks the shared token, which the proxy checks before it calls a receiver,
 * and destruction releases it. The receivers are static and work only on the events passed in, so
 * they touch neither the bridge object nor the engine lookup and can run on the plug-in's thread.
 * Each one pairs a callback with its event and leaves the dropping or posting to postPluginEvent.
 */
#include "ads/networks/off/AdsMaxMyBridge.h"

#include "ads/core/bridge/PluginEvent.h"
#include "foundation/PerEngine.h"
#include "platform/scene/GameObject.h"

namespace muster {

AdsMaxMyBridge::Events AdsMaxMyBridge::SharedEvents() {
    // Called for its effect, with the result discarded: it makes the events on first use, so it
    // has to come before the shared pointer is fetched below.
    perEngine<AdsMaxMyEvents>();
    return engine::Engine::current().sharedService<AdsMaxMyEvents>();
}

void AdsMaxMyBridge::awake() {
    // The claim comes first, so a refused bridge neither takes the object name that belongs to the
    // registered one nor touches its token.
    if (!Registration::claim(*this)) return;  // a later bridge stays inert
    gameObject().setName(kObjectName);
    // From here on the proxy's check of the token lets callbacks through; before it they are
    // dropped.
    events().token.registerBridge(this);
}

void AdsMaxMyBridge::onDestroy() {
    // Both clear only when this is the registered bridge.
    events().token.release(this);
    // Comes after the token's release, so callbacks are already being dropped by the time
    // Instance() stops returning this bridge.
    Registration::release(*this);
}

void AdsMaxMyBridge::onOpenLoaded(const Events& e, const std::string& placement, const std::string& adsId,
                                  const std::string& netName) {
    // The shared pointer goes along with the event because the event is a member of the object it
    // owns; a bare reference would not keep that object alive.
    postPluginEvent(e, e->onOpenAdLoaded, placement, adsId, netName);
}
void AdsMaxMyBridge::onOpenLoadFail(const Events& e, const std::string& placement, const std::string& adsId,
                                    const std::string& err) {
    // The third text is the error here, in the place where the other three-text receivers carry
    // the network name.
    postPluginEvent(e, e->onOpenAdLoadFail, placement, adsId, err);
}
void AdsMaxMyBridge::onOpenFailedToShow(const Events& e, const std::string& placement,
                                        const std::string& adsId, const std::string& netName,
                                        const std::string& err) {
    // A failed show carries both the network name and the error, in that order, so this event
    // takes four texts where a failed load takes three.
    postPluginEvent(e, e->onOpenAdFailedToShow, placement, adsId, netName, err);
}
void AdsMaxMyBridge::onOpenShowed(const Events& e, const std::string& placement, const std::string& adsId,
                                  const std::string& netName) {
    // The id comes before the network name, as in the other receivers; the proxy's routeShowed has
    // already reversed the callback's order.
    postPluginEvent(e, e->onOpenAdShowed, placement, adsId, netName);
}
void AdsMaxMyBridge::onOpenClick(const Events& e, const std::string& placement, const std::string& adsId,
                                 const std::string& netName) {
    postPluginEvent(e, e->onOpenAdClick, placement, adsId, netName);
}
void AdsMaxMyBridge::onOpenImpresstion(const Events& e, const std::string& placement,
                                       const std::string& adsId, const std::string& netName) {
    postPluginEvent(e, e->onOpenAdImpresstion, placement, adsId, netName);
}
void AdsMaxMyBridge::onOpenDismissed(const Events& e, const std::string& placement, const std::string& adsId,
                                     const std::string& netName) {
    postPluginEvent(e, e->onOpenAdDismissed, placement, adsId, netName);
}
void AdsMaxMyBridge::onOpenPaid(const Events& e, const std::string& placement, const std::string& adsId,
                                const std::string& netName, const std::string& format,
                                const std::string& adPlacement, const std::string& netPlacement,
                                double value) {
    // Five of the six texts after the events are easy to swap unnoticed, so their order must match
    // the event's; the value stays a double, with no conversion.
    postPluginEvent(e, e->onOpenAdPaid, placement, adsId, netName, format, adPlacement, netPlacement, value);
}

// From here on the receivers mirror the app-open ones, event for event. The proxy reaches them
// from the same callbacks, with code 3 in place of 7.
void AdsMaxMyBridge::onNtFullLoaded(const Events& e, const std::string& placement, const std::string& adsId,
                                    const std::string& netName) {
    postPluginEvent(e, e->onNativeFullLoaded, placement, adsId, netName);
}
void AdsMaxMyBridge::onNtFullLoadFail(const Events& e, const std::string& placement, const std::string& adsId,
                                      const std::string& err) {
    postPluginEvent(e, e->onNativeFullLoadFail, placement, adsId, err);
}
void AdsMaxMyBridge::onNtFullFailedToShow(const Events& e, const std::string& placement,
                                          const std::string& adsId, const std::string& netName,
                                          const std::string& err) {
    postPluginEvent(e, e->onNativeFullFailedToShow, placement, adsId, netName, err);
}
void AdsMaxMyBridge::onNtFullShowed(const Events& e, const std::string& placement, const std::string& adsId,
                                    const std::string& netName) {
    postPluginEvent(e, e->onNativeFullShowed, placement, adsId, netName);
}
void AdsMaxMyBridge::onNtFullClick(const Events& e, const std::string& placement, const std::string& adsId,
                                   const std::string& netName) {
    postPluginEvent(e, e->onNativeFullClick, placement, adsId, netName);
}
void AdsMaxMyBridge::onNtFullImpresstion(const Events& e, const std::string& placement,
                                         const std::string& adsId, const std::string& netName) {
    postPluginEvent(e, e->onNativeFullImpresstion, placement, adsId, netName);
}
void AdsMaxMyBridge::onNtFullDismissed(const Events& e, const std::string& placement,
                                       const std::string& adsId, const std::string& netName) {
    postPluginEvent(e, e->onNativeFullDismissed, placement, adsId, netName);
}
void AdsMaxMyBridge::onNtFullPaid(const Events& e, const std::string& placement, const std::string& adsId,
                                  const std::string& netName, const std::string& format,
                                  const std::string& adPlacement, const std::string& netPlacement,
                                  double value) {
    // Takes the same values in the same order as onOpenPaid, which lets routePaid call either one
    // through a single function pointer type.
    postPluginEvent(e, e->onNativeFullPaid, placement, adsId, netName, format, adPlacement, netPlacement,
                    value);
}

}  // namespace muster
