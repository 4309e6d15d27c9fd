/*
 * Carries calls to the plug-in object and brings its callbacks back as posted events. Each row of
 * the callback table joins a Java method name, its parameter types and a route function chosen by
 * the shape of its values. The route drops the callback when no bridge is live and otherwise
 * queues the event. Loads take a path of their own, because a call that fails must still produce
 * an answer for whoever waits on it.
 */
#include "ads/networks/waterfall/SlotPluginAndroid.h"

#include "ads/core/bridge/PluginEvent.h"

namespace muster {

namespace {
using engine::JavaArgs;
using T = engine::JavaValue::Type;

// The bridge's events when a bridge is registered, else null (the callback is dropped). The
// events are the proxy's own, held since it was made, so the plug-in thread never looks the
// engine up.
SlotPluginEvents* liveEvents(PluginProxy& self) {
    SlotPluginEvents* events = static_cast<SlotPluginAndroid&>(self).events().get();
    return events && events->token.live() ? events : nullptr;
}
// Gives a post the shared owner of the events, where liveEvents returns only a bare pointer for
// testing.
const std::shared_ptr<SlotPluginEvents>& keep(PluginProxy& self) {
    return static_cast<SlotPluginAndroid&>(self).events();
}

// The event is a template argument, so each instance is a plain function that fits the table and
// needs no stored state to know which event it raises.
template <SlotEventNone SlotPluginEvents::*event>
void routeNone(PluginProxy& self, const JavaArgs&) {
    if (SlotPluginEvents* events = liveEvents(self)) postPluginEvent(keep(self), events->*event);
}
template <SlotEventError SlotPluginEvents::*event>
void routeError(PluginProxy& self, const JavaArgs& args) {
    // Tested first, so that a callback nobody hears copies no text.
    SlotPluginEvents* events = liveEvents(self);
    if (events && (events->*event).hasSubscribers())
        postPluginEvent(keep(self), events->*event, PluginProxy::optionalText(args[0]));
}
template <SlotEventPaid SlotPluginEvents::*event>
void routePaid(PluginProxy& self, const JavaArgs& args) {
    // The indexes follow kParamsPaid: an Int, a Text, then a Long. A change to that signature must
    // be made here too.
    if (SlotPluginEvents* events = liveEvents(self))
        postPluginEvent(keep(self), events->*event, args[0].intValue(), PluginProxy::textOrEmpty(args[1]),
                        args[2].longValue());
}

// The names end in the shape word because the row macro pastes it: shape Error picks kParamsError
// and routeError. A new shape needs both a signature and a route named this way.
const engine::JavaSignature kParamsNone{};
const engine::JavaSignature kParamsError{T::Text};
const engine::JavaSignature kParamsPaid{T::Int, T::Text, T::Long};

const PluginProxy::Callback kCallbacks[] = {
#define MUSTER_SLOT_CALLBACK_ROW(java, method, event, shape) \
    {#java, kParams##shape, route##shape<&SlotPluginEvents::event>},
    MUSTER_SLOT_PLUGIN_CALLBACKS(MUSTER_SLOT_CALLBACK_ROW)
#undef MUSTER_SLOT_CALLBACK_ROW
};
}  // namespace

std::span<const PluginProxy::Callback> SlotPluginAndroid::callbackTable() {
    return kCallbacks;
}

SlotPluginAndroid::SlotPluginAndroid(std::string className, std::string interfaceName,
                                     std::shared_ptr<SlotPluginEvents> events)
    : PluginProxy(std::move(interfaceName), kCallbacks), events_(std::move(events)) {
    // The events are already in place at this point, so a callback that comes while the plug-in
    // object is being made finds them.
    plugin_ = createPlugin(className);
}

SlotPluginAndroid::~SlotPluginAndroid() {
    // Done here and not left to the base destructor, which runs after the events and the plug-in
    // object are destroyed, when the routes' cast to this class would no longer hold.
    detach();
}

// failCallback must name a callback of the interface that takes a single text, as that is all it
// is given. When the call goes through, nothing is answered here and the result is left to the
// plug-in's own callbacks.
void SlotPluginAndroid::load(const char* method, const JavaArgs& args, const char* failCallback) {
    if (callOut(plugin_, method, args)) return;
    // As the plug-in answers a load without fill, through the interface, so that it reaches the
    // adapter on the main thread like any other answer (never inside this call).
    javaSide()->call(failCallback, {std::string(kUnavailable)});
}

void SlotPluginAndroid::Initialize() {
    callOut(plugin_, "Initialize", {});
}

void SlotPluginAndroid::addTestDevice(const std::string& deviceId) {
    callOut(plugin_, "addTestDevice", {deviceId});
}

void SlotPluginAndroid::setTestMode(bool isTestMode) {
    callOut(plugin_, "setTestMode", {isTestMode});
}

void SlotPluginAndroid::setBannerPos(int pos, int width, float dxCenter) {
    callOut(plugin_, "setBannerPos", {pos, width, dxCenter});
}

void SlotPluginAndroid::showBanner(const std::string& adsId, int pos, int width, int orien, bool iPad,
                                   float dxCenter) {
    load("showBanner", {adsId, pos, width, orien, iPad, dxCenter}, "onBannerLoadFail");
}

void SlotPluginAndroid::hideBanner() {
    callOut(plugin_, "hideBanner", {});
}

void SlotPluginAndroid::clearCurrFull() {
    callOut(plugin_, "clearCurrFull", {});
}

void SlotPluginAndroid::loadFull(const std::string& adsId) {
    load("loadFull", {adsId}, "onFullLoadFail");
}

bool SlotPluginAndroid::showFull() {
    // A show reports failure through its return value, so unlike a load it needs no callback made
    // up for it.
    return callOutForAnswer(plugin_, "showFull", {});
}

void SlotPluginAndroid::clearCurrGift() {
    callOut(plugin_, "clearCurrGift", {});
}

void SlotPluginAndroid::loadGift(const std::string& adsId) {
    load("loadGift", {adsId}, "onGiftLoadFail");
}

bool SlotPluginAndroid::showGift() {
    return callOutForAnswer(plugin_, "showGift", {});
}

void SlotPluginAndroid::setLog(bool isLog) {
    callOut(plugin_, "Initialize", {isLog});
}

}  // namespace muster
