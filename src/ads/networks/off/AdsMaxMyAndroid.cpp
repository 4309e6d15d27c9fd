/*
 * Carries traffic both ways between the engine and the plug-in's Java object. Incoming callbacks
 * are matched by the table's name and signature to a routing function, which picks the app-open or
 * native full-screen receiver by the leading code, puts the arguments in the receiver's order and
 * hands over the shared events. A callback with another code, or one that comes while no bridge is
 * registered, is dropped. Outgoing calls are forwarded by Java method name, and the two shows
 * return the plug-in's answer.
 */
#include "ads/networks/off/AdsMaxMyAndroid.h"

#include "ads/networks/off/AdsMaxMyBridge.h"

namespace muster {

namespace {
using engine::JavaArgs;
using T = engine::JavaValue::Type;
using B = AdsMaxMyBridge;
using Events = B::Events;
constexpr auto text = &PluginProxy::textOrEmpty;  // a null String reads as absent: empty
constexpr int kOpenAd = 7;
constexpr int kNativeFull = 3;

// The bridge's events when a bridge is registered, else null: the callback is dropped.
const Events* liveEvents(PluginProxy& self) {
    // The downcast relies on these routes being used only with an AdsMaxMyAndroid, whose
    // constructor gives the table to PluginProxy. The pointer returned refers to the proxy's own
    // member, so it must not outlive the proxy.
    const Events& events = static_cast<AdsMaxMyAndroid&>(self).events();
    return events && events->token.live() ? &events : nullptr;
}

using AdReceiver = void (*)(const Events&, const std::string&, const std::string&, const std::string&);
using ShowFailReceiver = void (*)(const Events&, const std::string&, const std::string&, const std::string&,
                                  const std::string&);
using PaidReceiver = void (*)(const Events&, const std::string&, const std::string&, const std::string&,
                              const std::string&, const std::string&, const std::string&, double);

// The receiver of the callback's code: the app-open one for 7, the native full-screen one for 3.
template <class Receiver>
Receiver byKind(const JavaArgs& args, Receiver openAd, Receiver nativeFull) {
    // Reads the first argument as an int, so each row whose route comes here must declare T::Int
    // first.
    switch (args[0].intValue()) {
        case kOpenAd:
            return openAd;
        case kNativeFull:
            return nativeFull;
        default:
            return nullptr;
    }
}

// (typeAds, placement, adId, netName or err)
template <AdReceiver openAd, AdReceiver nativeFull>
void routeAd(PluginProxy& self, const JavaArgs& args) {
    const Events* events = liveEvents(self);
    // In onLoaded, code 7 calls onOpenLoaded and code 3 calls onNtFullLoaded; code 5 gives a null
    // receiver and nothing is called.
    if (AdReceiver receive = byKind(args, openAd, nativeFull); receive && events)
        receive(*events, text(args[1]), text(args[2]), text(args[3]));
}

// (typeAds, placement, adnet, adId): the network name comes before the id here.
void routeShowed(PluginProxy& self, const JavaArgs& args) {
    const Events* events = liveEvents(self);
    // Arguments 3 and 2 are taken in that order because the receiver wants the id before the
    // network name. Both are strings, so a mix-up here would still compile.
    if (AdReceiver receive = byKind<AdReceiver>(args, B::onOpenShowed, B::onNtFullShowed); receive && events)
        receive(*events, text(args[1]), text(args[3]), text(args[2]));
}

// (typeAds, placement, adId, adnet, err)
void routeShowFail(PluginProxy& self, const JavaArgs& args) {
    const Events* events = liveEvents(self);
    if (ShowFailReceiver receive =
            byKind<ShowFailReceiver>(args, B::onOpenFailedToShow, B::onNtFullFailedToShow);
        receive && events)
        receive(*events, text(args[1]), text(args[2]), text(args[3]), text(args[4]));
}

// (typeAds, placement, adsId, netName, format, adPlacement, netPlacement, value)
void routePaid(PluginProxy& self, const JavaArgs& args) {
    const Events* events = liveEvents(self);
    if (PaidReceiver receive = byKind<PaidReceiver>(args, B::onOpenPaid, B::onNtFullPaid); receive && events)
        receive(*events, text(args[1]), text(args[2]), text(args[3]), text(args[4]), text(args[5]),
                text(args[6]), args[7].doubleValue());
}

// Accepted for every code; nothing follows.
void ignore(PluginProxy&, const JavaArgs&) {}

// Must stay above kCallbacks: objects in one source file are initialised in order of definition,
// and the table's rows read this one.
const engine::JavaSignature kFour{T::Int, T::Text, T::Text, T::Text};
// Each signature has to cover the highest index its route reads: routePaid reads args[7], so its
// row lists eight types.
const PluginProxy::Callback kCallbacks[] = {
    {"onLoaded", kFour, routeAd<B::onOpenLoaded, B::onNtFullLoaded>},
    {"onLoadFail", kFour, routeAd<B::onOpenLoadFail, B::onNtFullLoadFail>},
    {"onShowFail", {T::Int, T::Text, T::Text, T::Text, T::Text}, routeShowFail},
    {"onShowed", kFour, routeShowed},
    {"onImpresstion", kFour, routeAd<B::onOpenImpresstion, B::onNtFullImpresstion>},
    {"onClick", kFour, routeAd<B::onOpenClick, B::onNtFullClick>},
    {"onDismissed", kFour, routeAd<B::onOpenDismissed, B::onNtFullDismissed>},
    {"onRewarded", kFour, ignore},
    {"onPaidEvent", {T::Int, T::Text, T::Text, T::Text, T::Text, T::Text, T::Text, T::Double}, routePaid},
    {"onDesTroyAd", {T::Int, T::Text, T::Text}, ignore},
};
}  // namespace

std::span<const PluginProxy::Callback> AdsMaxMyAndroid::callbackTable() {
    return kCallbacks;
}

AdsMaxMyAndroid::AdsMaxMyAndroid(std::shared_ptr<AdsMaxMyEvents> events)
    : PluginProxy(IFAdsMaxMyName, kCallbacks), events_(std::move(events)) {
    // Made in the body, after events_ is filled, so a callback arriving during the plug-in's
    // creation already finds its events.
    adsMaxMy_ = createPluginOrThrow(AdsMaxMyName);
}

AdsMaxMyAndroid::~AdsMaxMyAndroid() {
    // Done here while events_ and adsMaxMy_ still exist; both are destroyed before the base
    // destructor runs, and the routes read events_.
    detach();
}

void AdsMaxMyAndroid::Initialize() {
    callOut(adsMaxMy_, "Initialize", {});
}

// The plug-in takes its log switch through the same method name.
void AdsMaxMyAndroid::setLog(bool isLog) {
    callOut(adsMaxMy_, "Initialize", {isLog});
}

void AdsMaxMyAndroid::setTestDevices(const std::string& testDevices) {
    callOut(adsMaxMy_, "setTestDevices", {testDevices});
}

void AdsMaxMyAndroid::loadOpenAd(const std::string& placement, const std::string& adsId) {
    callOut(adsMaxMy_, "loadOpenAd", {placement, adsId});
}

bool AdsMaxMyAndroid::showOpenAd(const std::string& placement, int /*timeDelay: not passed*/) {
    return callOutForAnswer(adsMaxMy_, "showOpenAd", {placement});
}

void AdsMaxMyAndroid::setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) {
    // The last value goes out as a flag: 0 or below becomes false, 1 or above true. The first five
    // pass unchanged.
    callOut(adsMaxMy_, "setCfNtFull", {v1, v2, v3, v4, v5, v6 > 0});
}

void AdsMaxMyAndroid::loadNativeFull(const std::string& placement, const std::string& adsId,
                                     int /*orient: not passed*/) {
    callOut(adsMaxMy_, "loadNativeFull", {placement, adsId});
}

bool AdsMaxMyAndroid::showNativeFull(const std::string& placement, int timeShowBtClose, int timeDelay,
                                     bool /*isAutoCloseWhenClick: not passed*/) {
    return callOutForAnswer(adsMaxMy_, "showNativeFull", {placement, timeShowBtClose, timeDelay});
}

}  // namespace muster
