/*
 * Links the plug-in with the code that listens to its events. Calls go out through the proxy;
 * results come back either from the proxy directly or as named text messages handled here, and
 * both ways end in posts to the same shared events. An instance gets its events and proxy in
 * registerAs; before that, calls do nothing and shows answer false. The token inside the events
 * decides whether a callback is posted or dropped.
 */
#include "ads/networks/waterfall/SlotPluginBridge.h"

#include <array>
#include <functional>

#include "ads/core/bridge/PluginEvent.h"
#include "ads/networks/waterfall/SlotPluginAndroid.h"

namespace muster {

namespace {

using B = SlotPluginBridge;

// One message receiver: its name and what it does with the message's text.
struct Message {
    std::string_view name;
    void (*receive)(B& bridge, const std::string& text);
};

// Fits a callback without values to the table's signature; the message's text is discarded.
template <void (B::*method)()>
void plain(B& bridge, const std::string&) {
    (bridge.*method)();
}
// The text becomes an optional that holds a value even when it is empty, so by this way an error
// is never absent, only "".
template <void (B::*method)(const std::optional<std::string>&)>
void withText(B& bridge, const std::string& text) {
    (bridge.*method)(text);
}
// Takes a paid message without raising its event. The row still matters: receiveMessage answers
// true for it, so the message does not count as unreceived.
void nothing(B&, const std::string&) {}

// There is no receiver for the interstitial and rewarded clicks.
constexpr std::array kMessages = {
    Message{"iOSCBBannerLoaded", plain<&B::onBannerLoaded>},
    Message{"iOSCBBannerLoadFail", withText<&B::onBannerLoadFail>},
    Message{"iOSCBBannerClose", plain<&B::onBannerClose>},
    Message{"iOSCBBannerOpen", plain<&B::onBannerOpen>},
    Message{"iOSCBBannerClick", plain<&B::onBannerClick>},
    Message{"iOSCBBannerImpression", plain<&B::onBannerImpression>},
    Message{"iOSCBFullLoaded", plain<&B::onFullLoaded>},
    Message{"iOSCBonFullLoadFail", withText<&B::onFullLoadFail>},
    Message{"iOSCBFullFailedToShow", withText<&B::onFullFailedToShow>},
    Message{"iOSCBFullShowed", plain<&B::onFullShowed>},
    Message{"iOSCBFullDismissed", plain<&B::onFullDismissed>},
    Message{"iOSCBFullImpresstion", plain<&B::onFullImpresstion>},
    Message{"iOSCBGiftLoaded", plain<&B::onGiftLoaded>},
    Message{"iOSCBGiftLoadFail", withText<&B::onGiftLoadFail>},
    Message{"iOSCBGiftFailedToShow", withText<&B::onGiftFailedToShow>},
    Message{"iOSCBGiftShowed", plain<&B::onGiftShowed>},
    Message{"iOSCBGiftDismissed", plain<&B::onGiftDismissed>},
    Message{"iOSCBGiftImpresstion", plain<&B::onGiftImpresstion>},
    Message{"iOSCBGiftReward", plain<&B::onGiftReward>},
    Message{"iOSCBBannerPaid", nothing},
    Message{"iOSCBFullPaid", nothing},
    Message{"iOSCBGiftPaid", nothing},
};

}  // namespace

// Both are defined here because deleting the proxy needs the full type of SlotPluginAndroid, which
// this file includes.
SlotPluginBridge::SlotPluginBridge() = default;
SlotPluginBridge::~SlotPluginBridge() = default;

SlotPluginIF* SlotPluginBridge::pluginIF() const {
    return proxy_.get();
}

void SlotPluginBridge::registerAs(const char* objectName, const char* className, const char* interfaceName,
                                  std::shared_ptr<SlotPluginEvents> events) {
    gameObject().setName(objectName);
    events_ = std::move(events);
    // The events must not be null. The token is set before the proxy is made, since making the
    // proxy creates the plug-in object, and a callback arriving without a live token would be
    // dropped.
    events_->token.registerBridge(this);
    proxy_ = std::make_unique<SlotPluginAndroid>(className, interfaceName, events_);
}

void SlotPluginBridge::unregister() {
    // Needs registerAs to have run, as the events are used without a test. The proxy is kept, so
    // calls still go out afterwards, while callbacks are dropped as long as the token has no
    // bridge.
    events_->token.release(this);
}

void SlotPluginBridge::Initialize() {
    if (proxy_) proxy_->Initialize();
}

void SlotPluginBridge::addTestDevice(const std::string& deviceId) {
    if (proxy_) proxy_->addTestDevice(deviceId);
}

void SlotPluginBridge::setTestMode(bool isTestMode) {
    if (proxy_) proxy_->setTestMode(isTestMode);
}

void SlotPluginBridge::setBannerPos(int pos, int width, float dxCenter) {
    if (proxy_) proxy_->setBannerPos(pos, width, dxCenter);
}

void SlotPluginBridge::showBanner(const std::string& adsId, int pos, int width, int orien, bool iPad,
                                  float dxCenter) {
    if (proxy_) proxy_->showBanner(adsId, pos, width, orien, iPad, dxCenter);
}

void SlotPluginBridge::hideBanner() {
    if (proxy_) proxy_->hideBanner();
}

void SlotPluginBridge::clearCurrFull() {
    if (proxy_) proxy_->clearCurrFull();
}

void SlotPluginBridge::loadFull(const std::string& adsId) {
    // Without a proxy no load failure is reported either, because that answer is made by the proxy
    // itself.
    if (proxy_) proxy_->loadFull(adsId);
}

bool SlotPluginBridge::showFull() {
    return proxy_ && proxy_->showFull();
}

void SlotPluginBridge::clearCurrGift() {
    if (proxy_) proxy_->clearCurrGift();
}

void SlotPluginBridge::loadGift(const std::string& adsId) {
    if (proxy_) proxy_->loadGift(adsId);
}

bool SlotPluginBridge::showGift() {
    return proxy_ && proxy_->showGift();
}

// Each callback posts its event to the main-thread queue, as the proxy's routing does; an inert
// or unregistered bridge drops it.
#define MUSTER_SLOT_VALUES_None
// The comma belongs to the value list, so that the empty list of shape None leaves no stray comma
// after the event.
#define MUSTER_SLOT_VALUES_Error , err
// These must be the parameter names used by MUSTER_SLOT_PARAMS_Paid, since the macros only paste
// text.
#define MUSTER_SLOT_VALUES_Paid , precisionType, currencyCode, valueMicros
#define MUSTER_SLOT_BRIDGE_BODY(java, method, event, shape)                      \
    void SlotPluginBridge::method(MUSTER_SLOT_PARAMS_##shape) {                  \
        if (events_ && events_->token.live())                                    \
            postPluginEvent(events_, events_->event MUSTER_SLOT_VALUES_##shape); \
    }
// A row added to the shared list gets its method here and its route in the proxy, but no message
// receiver: kMessages is written by hand and needs its own row.
MUSTER_SLOT_PLUGIN_CALLBACKS(MUSTER_SLOT_BRIDGE_BODY)
#undef MUSTER_SLOT_BRIDGE_BODY

bool SlotPluginBridge::receiveMessage(std::string_view method, std::string_view argument) {
    // An unregistered bridge refuses even the names it knows, so the sender sees the message as
    // not received.
    if (!registered()) return false;
    for (const Message& message : kMessages) {
        // The match is exact, so uneven spellings in the table, such as the "on" in
        // iOSCBonFullLoadFail, must stay as they are.
        if (message.name != method) continue;
        message.receive(*this, std::string(argument));
        return true;
    }
    return false;  // the delivery logs a message nobody receives
}

}  // namespace muster
