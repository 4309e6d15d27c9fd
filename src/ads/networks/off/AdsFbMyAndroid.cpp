/*
 * Carries calls both ways between the native side and the Java plug-in. Outgoing methods pass
 * their arguments to the plug-in object by method name. For incoming callbacks, each row of
 * kCallbacks ties a Java name and its argument types to a route function. The route looks for a
 * live bridge, chooses the full-screen or icon receiver by the code in argument 0, and hands over
 * the remaining arguments. Receivers work on the shared event object, which this proxy co-owns
 * with the bridge's side.
 */
#include "ads/networks/off/AdsFbMyAndroid.h"

#include "ads/networks/off/AdsFbMyBridge.h"

namespace muster {

namespace {
using engine::JavaArgs;
using T = engine::JavaValue::Type;
using B = AdsFbMyBridge;
using Events = B::Events;
constexpr auto text = &PluginProxy::textOrEmpty;  // a null String reads as absent: empty
constexpr int kNativeFull = 3;
constexpr int kNativeIcFull = 30;

// The bridge's events when a bridge is registered, else null: the callback is dropped.
const Events* liveEvents(PluginProxy& self) {
    // The cast relies on the routes being listed in this class's table alone. The pointer returned
    // refers to the proxy's own member, so it is good only while the proxy lives.
    const Events& events = static_cast<AdsFbMyAndroid&>(self).events();
    return events && events->token.live() ? &events : nullptr;
}

using AdReceiver = void (*)(const Events&, const std::string&, const std::string&);
using FailReceiver = void (*)(const Events&, const std::string&, const std::string&, const std::string&);
using PaidReceiver = void (*)(const Events&, const std::string&, const std::string&, const std::string&, int,
                              const std::string&, int64_t);

// The receiver of the callback's code: the full-screen one for 3, the icon one for 30.
template <class Receiver>
Receiver byKind(const JavaArgs& args, Receiver full, Receiver icon) {
    // Code 3 gives the first receiver and 30 the second; a code such as 4 gives null, which makes
    // the route's condition fail.
    switch (args[0].intValue()) {
        case kNativeFull:
            return full;
        case kNativeIcFull:
            return icon;
        default:
            return nullptr;
    }
}

// (typeAds, placement, adId)
template <AdReceiver full, AdReceiver icon>
void routeAd(PluginProxy& self, const JavaArgs& args) {
    // The receivers are template arguments, so each pair makes a separate function with nothing to
    // capture, and a table row can name it directly.
    const Events* events = liveEvents(self);
    if (AdReceiver receive = byKind(args, full, icon); receive && events)
        receive(*events, text(args[1]), text(args[2]));
}

// (typeAds, placement, adId, err)
template <FailReceiver full, FailReceiver icon>
void routeFail(PluginProxy& self, const JavaArgs& args) {
    const Events* events = liveEvents(self);
    if (FailReceiver receive = byKind(args, full, icon); receive && events)
        receive(*events, text(args[1]), text(args[2]), text(args[3]));
}

// (typeAds, placement, adId, adNet, precisionType, currencyCode, valueMicros)
void routePaid(PluginProxy& self, const JavaArgs& args) {
    const Events* events = liveEvents(self);
    // The amount is read as a 64-bit value: in micros, a 32-bit integer would overflow above about
    // 2147 currency units.
    if (PaidReceiver receive = byKind<PaidReceiver>(args, B::onNtFullPaid, B::onNtIcFullPaid);
        receive && events)
        receive(*events, text(args[1]), text(args[2]), text(args[3]), args[4].intValue(), text(args[5]),
                args[6].longValue());
}

// Accepted for every code; nothing follows.
void ignore(PluginProxy&, const JavaArgs&) {}

// Signatures and routes must agree: routeAd reads arguments 0 to 2, routeFail 0 to 3 and routePaid
// 0 to 6. These two constants stand before the table because objects in one source file are
// initialised in order.
const engine::JavaSignature kThree{T::Int, T::Text, T::Text};
const engine::JavaSignature kFour{T::Int, T::Text, T::Text, T::Text};
const PluginProxy::Callback kCallbacks[] = {
    {"onLoaded", kThree, routeAd<B::onNtFullLoaded, B::onNtIcFullLoaded>},
    {"onLoadFail", kFour, routeFail<B::onNtFullLoadFail, B::onNtIcFullLoadFail>},
    {"onShowFail", kFour, routeFail<B::onNtFullFailedToShow, B::onNtIcFullFailedToShow>},
    {"onShowed", kThree, routeAd<B::onNtFullShowed, B::onNtIcFullShowed>},
    {"onImpresstion", kThree, routeAd<B::onNtFullImpresstion, B::onNtIcFullImpresstion>},
    {"onClick", kThree, routeAd<B::onNtFullClick, B::onNtIcFullClick>},
    {"onDismissed", kThree, routeAd<B::onNtFullDismissed, B::onNtIcFullDismissed>},
    {"onRewarded", kThree, ignore},
    {"onPaidEvent", {T::Int, T::Text, T::Text, T::Text, T::Int, T::Text, T::Long}, routePaid},
    {"onDesTroyAd", kThree, ignore},
};
}  // namespace

// The span views the file's static table, so it owns nothing and does not depend on a proxy
// object.
std::span<const PluginProxy::Callback> AdsFbMyAndroid::callbackTable() {
    return kCallbacks;
}

// events_ is set before the plug-in object is created, so a callback arriving during creation
// already finds the event object. If creation throws, this class's destructor does not run, though
// its members and base are still destroyed.
AdsFbMyAndroid::AdsFbMyAndroid(std::shared_ptr<AdsFbMyEvents> events)
    : PluginProxy(IFadsFbMyName, kCallbacks), events_(std::move(events)) {
    adsFbMy_ = createPluginOrThrow(adsFbMyName);
}

// Detaching belongs in this body: events_ and adsFbMy_ still exist here and are destroyed only
// after it ends.
AdsFbMyAndroid::~AdsFbMyAndroid() {
    detach();
}

void AdsFbMyAndroid::Initialize() {
    callOut(adsFbMy_, "Initialize", {});
}

void AdsFbMyAndroid::setLog(bool isLog) {
    callOut(adsFbMy_, "setLog", {isLog});
}

void AdsFbMyAndroid::setTestDevices(const std::string& testDevices) {
    callOut(adsFbMy_, "setTestDevices", {testDevices});
}

void AdsFbMyAndroid::setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) {
    // The first five values go as integers and the last as a boolean: v6 of 1 becomes true, 0 or
    // -1 becomes false.
    callOut(adsFbMy_, "setCfNtFull", {v1, v2, v3, v4, v5, v6 > 0});
}

void AdsFbMyAndroid::setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse) {
    // The plug-in's method name differs from this method's name; calls are matched by the string,
    // so renaming one side does not rename the other.
    callOut(adsFbMy_, "setCfAreaExcluseFlicAsFull", {rows, columns, areaExcluse});
}

void AdsFbMyAndroid::loadNativeFull(const std::string& placement, const std::string& adsId,
                                    int /*orient: not sent*/) {
    callOut(adsFbMy_, "loadNativeFull", {placement, adsId});
}

bool AdsFbMyAndroid::showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose,
                                    int timeDelay, bool /*isAutoCloseWhenClick: not sent*/) {
    // The plug-in's answer is returned directly, unlike a load, whose outcome arrives later
    // through onLoaded or onLoadFail.
    return callOutForAnswer(adsFbMy_, "showNativeFull", {placement, isNham, timeShowBtClose, timeDelay});
}

void AdsFbMyAndroid::loadNativeIcFull(const std::string& placement, const std::string& adsId,
                                      int /*orient: not sent*/) {
    callOut(adsFbMy_, "loadNativeIcFull", {placement, adsId});
}

// The argument order matches showNativeFull; only the Java method name selects the icon kind, as
// no kind code is sent on outgoing calls.
bool AdsFbMyAndroid::showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose,
                                      int timeDelay, bool /*isAutoCloseWhenClick: not sent*/) {
    return callOutForAnswer(adsFbMy_, "showNativeIcFull", {placement, isNham, timeShowBtClose, timeDelay});
}

}  // namespace muster
