/*
 * Registers one bridge object and turns plug-in callbacks into posted events. awake claims the
 * registration and records the bridge in the shared events' token; onDestroy gives both back. The
 * proxy checks that token before it calls a receiver here. The receivers form two parallel sets,
 * one for native full-screen and one for native icon full-screen ads, and each posts to the
 * matching member of the event object. They are static and get that object as an argument, so they
 * need no bridge instance.
 */
#include "ads/networks/off/AdsFbMyBridge.h"

#include "ads/core/bridge/PluginEvent.h"
#include "foundation/PerEngine.h"
#include "platform/scene/GameObject.h"

namespace muster {

AdsFbMyBridge::Events AdsFbMyBridge::SharedEvents() {
    // Called for its effect, with the result dropped, so that the per-engine object has been
    // requested before its shared pointer is fetched. Shared ownership lets a proxy keep the
    // events after the bridge is destroyed.
    perEngine<AdsFbMyEvents>();
    return engine::Engine::current().sharedService<AdsFbMyEvents>();
}

void AdsFbMyBridge::awake() {
    if (!Registration::claim(*this)) return;  // a later bridge stays inert
    // Reached only after a successful claim, so a bridge that lost the claim keeps its object's
    // name and leaves the token alone.
    gameObject().setName(kObjectName);
    events().token.registerBridge(this);
}

// Once the token is released, the proxy's liveEvents gives null and later plug-in callbacks are
// dropped instead of posted.
void AdsFbMyBridge::onDestroy() {
    // Both clear only when this is the registered bridge.
    events().token.release(this);
    Registration::release(*this);
}

// ---- native full-screen ad ----
void AdsFbMyBridge::onNtFullLoaded(const Events& e, const std::string& placement, const std::string& adsId) {
    // Both the shared event object and the chosen member are passed on; the member decides which
    // listeners are addressed.
    postPluginEvent(e, e->onNativeFullLoaded, placement, adsId);
}
// The error text comes from the plug-in and is empty when the Java string was null.
void AdsFbMyBridge::onNtFullLoadFail(const Events& e, const std::string& placement, const std::string& adsId,
                                     const std::string& err) {
    postPluginEvent(e, e->onNativeFullLoadFail, placement, adsId, err);
}
// Has the same parameters as the load failure, so the compiler would not notice the two being
// swapped in the proxy's table.
void AdsFbMyBridge::onNtFullFailedToShow(const Events& e, const std::string& placement,
                                         const std::string& adsId, const std::string& err) {
    postPluginEvent(e, e->onNativeFullFailedToShow, placement, adsId, err);
}
void AdsFbMyBridge::onNtFullShowed(const Events& e, const std::string& placement, const std::string& adsId) {
    postPluginEvent(e, e->onNativeFullShowed, placement, adsId);
}
void AdsFbMyBridge::onNtFullClick(const Events& e, const std::string& placement, const std::string& adsId) {
    postPluginEvent(e, e->onNativeFullClick, placement, adsId);
}
// Separate from onNtFullShowed: the plug-in reports showing and impression through different
// callbacks, and neither is derived from the other here.
void AdsFbMyBridge::onNtFullImpresstion(const Events& e, const std::string& placement,
                                        const std::string& adsId) {
    postPluginEvent(e, e->onNativeFullImpresstion, placement, adsId);
}
void AdsFbMyBridge::onNtFullDismissed(const Events& e, const std::string& placement,
                                      const std::string& adsId) {
    postPluginEvent(e, e->onNativeFullDismissed, placement, adsId);
}
// The amount stays in micros, with its currency code beside it: 2500000 means 2.5 units. No
// conversion is made here, so listeners must scale it themselves.
void AdsFbMyBridge::onNtFullPaid(const Events& e, const std::string& placement, const std::string& adsId,
                                 const std::string& adNet, int precisionType, const std::string& currencyCode,
                                 int64_t valueMicros) {
    postPluginEvent(e, e->onNativeFullPaid, placement, adsId, adNet, precisionType, currencyCode,
                    valueMicros);
}

// ---- native icon full-screen ad ----
void AdsFbMyBridge::onNtIcFullLoaded(const Events& e, const std::string& placement,
                                     const std::string& adsId) {
    // The icon set starts here and serves callback code 30. It posts to the onNativeIcFull
    // members, so listeners of the other kind do not receive these events.
    postPluginEvent(e, e->onNativeIcFullLoaded, placement, adsId);
}
void AdsFbMyBridge::onNtIcFullLoadFail(const Events& e, const std::string& placement,
                                       const std::string& adsId, const std::string& err) {
    postPluginEvent(e, e->onNativeIcFullLoadFail, placement, adsId, err);
}
void AdsFbMyBridge::onNtIcFullFailedToShow(const Events& e, const std::string& placement,
                                           const std::string& adsId, const std::string& err) {
    postPluginEvent(e, e->onNativeIcFullFailedToShow, placement, adsId, err);
}
// Shares its parameter list with the loaded, click, impression and dismissed receivers; the
// pairing with a Java callback is made only in the proxy's table.
void AdsFbMyBridge::onNtIcFullShowed(const Events& e, const std::string& placement,
                                     const std::string& adsId) {
    postPluginEvent(e, e->onNativeIcFullShowed, placement, adsId);
}
void AdsFbMyBridge::onNtIcFullClick(const Events& e, const std::string& placement, const std::string& adsId) {
    postPluginEvent(e, e->onNativeIcFullClick, placement, adsId);
}
void AdsFbMyBridge::onNtIcFullImpresstion(const Events& e, const std::string& placement,
                                          const std::string& adsId) {
    postPluginEvent(e, e->onNativeIcFullImpresstion, placement, adsId);
}
void AdsFbMyBridge::onNtIcFullDismissed(const Events& e, const std::string& placement,
                                        const std::string& adsId) {
    postPluginEvent(e, e->onNativeIcFullDismissed, placement, adsId);
}
// The parameter list must equal that of onNtFullPaid, because the proxy selects between the two
// through one function pointer type.
void AdsFbMyBridge::onNtIcFullPaid(const Events& e, const std::string& placement, const std::string& adsId,
                                   const std::string& adNet, int precisionType,
                                   const std::string& currencyCode, int64_t valueMicros) {
    postPluginEvent(e, e->onNativeIcFullPaid, placement, adsId, adNet, precisionType, currencyCode,
                    valueMicros);
}

}  // namespace muster
