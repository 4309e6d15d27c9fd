#include "ads/admob/bridge/AdsAdmobMyAndroid.h"

#include "ads/core/bridge/PluginEvent.h"

namespace muster {

namespace {
using engine::JavaArgs;
using T = engine::JavaValue::Type;
constexpr auto text = &PluginProxy::textOrEmpty;  // a null String reads as absent: empty

const std::shared_ptr<AdsAdmobMyEvents>& eventsOf(PluginProxy& self) {
    return static_cast<AdsAdmobMyAndroid&>(self).events();
}

// The event that the callback's column and `typeAds` route to, or null when it is dropped: a code
// of no kind, an empty cell, or no registered bridge. The events are the proxy's own, held since
// it was made, so the plug-in thread never looks the engine up.
template <class Event>
Event* routed(PluginProxy& self, const JavaArgs& args, AdmobRoute<Event> AdmobKindRoutes::*column) {
    const AdmobKindRoutes* kind = admobRoutesOf(args[0].intValue());
    if (!kind || !(kind->*column)) return nullptr;
    AdsAdmobMyEvents* events = eventsOf(self).get();
    if (!events || !events->token.live()) return nullptr;
    return &(events->*((kind->*column).event));
}

// (typeAds, placement, adId, adnet or err)
template <AdmobRoute<AdmobAdEvent> AdmobKindRoutes::*column>
void routeAd(PluginProxy& self, const JavaArgs& args) {
    if (auto* event = routed(self, args, column))
        postPluginEvent(eventsOf(self), *event, text(args[1]), text(args[2]), text(args[3]));
}

// (typeAds, placement, adId, adnet, err)
void routeShowFail(PluginProxy& self, const JavaArgs& args) {
    if (auto* event = routed(self, args, &AdmobKindRoutes::onShowFail))
        postPluginEvent(eventsOf(self), *event, text(args[1]), text(args[2]), text(args[3]), text(args[4]));
}

// (typeAds, placement, adId, adNet, precisionType, currencyCode, valueMicros)
void routePaid(PluginProxy& self, const JavaArgs& args) {
    if (auto* event = routed(self, args, &AdmobKindRoutes::onPaidEvent))
        postPluginEvent(eventsOf(self), *event, text(args[1]), text(args[2]), text(args[3]),
                        args[4].intValue(), text(args[5]), args[6].longValue());
}

// Accepted for every code; nothing listens.
void ignore(PluginProxy&, const JavaArgs&) {}

const engine::JavaSignature kFour{T::Int, T::Text, T::Text, T::Text};
const PluginProxy::Callback kCallbacks[] = {
    {"onLoaded", kFour, routeAd<&AdmobKindRoutes::onLoaded>},
    {"onLoadFail", kFour, routeAd<&AdmobKindRoutes::onLoadFail>},
    {"onShowFail", {T::Int, T::Text, T::Text, T::Text, T::Text}, routeShowFail},
    {"onShowed", kFour, routeAd<&AdmobKindRoutes::onShowed>},
    {"onImpresstion", kFour, routeAd<&AdmobKindRoutes::onImpresstion>},
    {"onClick", kFour, routeAd<&AdmobKindRoutes::onClick>},
    {"onDismissed", kFour, routeAd<&AdmobKindRoutes::onDismissed>},
    {"onRewarded", kFour, routeAd<&AdmobKindRoutes::onRewarded>},
    {"onPaidEvent", {T::Int, T::Text, T::Text, T::Text, T::Int, T::Text, T::Long}, routePaid},
    {"onDesTroyAd", {T::Int, T::Text, T::Text}, ignore},
};
}  // namespace

std::span<const PluginProxy::Callback> AdsAdmobMyAndroid::callbackTable() {
    return kCallbacks;
}

AdsAdmobMyAndroid::AdsAdmobMyAndroid(std::shared_ptr<AdsAdmobMyEvents> events)
    : AdmobPluginProxy(kCallbacks), events_(std::move(events)) {}

AdsAdmobMyAndroid::~AdsAdmobMyAndroid() {
    detach();
}

void AdsAdmobMyAndroid::setTestDevices(const std::string& testDevices) {
    send(AdmobOp::setTestDevices, {testDevices});
}

}  // namespace muster
