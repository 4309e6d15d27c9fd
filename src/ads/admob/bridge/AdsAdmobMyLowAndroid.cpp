/*
 * A fixed table pairs each plug-in callback name and Java signature with a handler, and the base
 * proxy is built over that table. The handlers that raise events first ask `routed` whether the
 * callback may pass, then post the matching event with the values that follow the ad kind. The
 * events object is shared with the bridge, whose token decides at that moment whether anything is
 * posted. Going the other way, `hasCallOut` names the requests this proxy does not make.
 */
#include "ads/admob/bridge/AdsAdmobMyLowAndroid.h"

#include "ads/core/bridge/PluginEvent.h"

namespace muster {

namespace {
using engine::JavaArgs;
using T = engine::JavaValue::Type;
using Events = AdsAdmobMyLowEvents;
constexpr auto text = &PluginProxy::textOrEmpty;

// The proxy's events when the callback is an interstitial's and a low-floor bridge is registered;
// else null, and the callback is dropped.
Events* routed(PluginProxy& self, const JavaArgs& args) {
    // The ad kind comes first in every signature of the table: a callback with 4 goes on, one with
    // 0 stops here.
    if (args[0].intValue() != AdsAdmobMyLowAndroid::kTypeAds) return nullptr;
    // The cast holds only while these handlers serve proxies of this class.
    Events* events = static_cast<AdsAdmobMyLowAndroid&>(self).events().get();
    return events && events->token.live() ? events : nullptr;
}
const std::shared_ptr<Events>& eventsOf(PluginProxy& self) {
    return static_cast<AdsAdmobMyLowAndroid&>(self).events();
}

// (typeAds, placement, adId, adnet or err)
template <AdmobAdEvent Events::*event>
void routeAd(PluginProxy& self, const JavaArgs& args) {
    // One body serves six callbacks; the template argument picks the event.
    if (Events* events = routed(self, args))
        postPluginEvent(eventsOf(self), events->*event, text(args[1]), text(args[2]), text(args[3]));
}

// (typeAds, placement, adId, adnet, err)
void routeShowFail(PluginProxy& self, const JavaArgs& args) {
    if (Events* events = routed(self, args))
        postPluginEvent(eventsOf(self), events->onInterstitialFailedToShow, text(args[1]), text(args[2]),
                        text(args[3]), text(args[4]));
}

// (typeAds, placement, adId, adNet, precisionType, currencyCode, valueMicros)
void routePaid(PluginProxy& self, const JavaArgs& args) {
    if (Events* events = routed(self, args))
        postPluginEvent(eventsOf(self), events->onInterstitialPaid, text(args[1]), text(args[2]),
                        text(args[3]), args[4].intValue(), text(args[5]), args[6].longValue());
}

void ignore(PluginProxy&, const JavaArgs&) {}

const engine::JavaSignature kFour{T::Int, T::Text, T::Text, T::Text};
const PluginProxy::Callback kCallbacks[] = {
    {"onLoaded", kFour, routeAd<&Events::onInterstitialLoaded>},
    {"onLoadFail", kFour, routeAd<&Events::onInterstitialLoadFail>},
    {"onShowFail", {T::Int, T::Text, T::Text, T::Text, T::Text}, routeShowFail},
    {"onShowed", kFour, routeAd<&Events::onInterstitialShowed>},
    {"onImpresstion", kFour, routeAd<&Events::onInterstitialImpresstion>},
    {"onClick", kFour, routeAd<&Events::onInterstitialClick>},
    {"onDismissed", kFour, routeAd<&Events::onInterstitialDismissed>},
    {"onRewarded", kFour, ignore},
    {"onPaidEvent", {T::Int, T::Text, T::Text, T::Text, T::Int, T::Text, T::Long}, routePaid},
    {"onDesTroyAd", {T::Int, T::Text, T::Text}, ignore},
};
}  // namespace

std::span<const PluginProxy::Callback> AdsAdmobMyLowAndroid::callbackTable() {
    return kCallbacks;
}

AdsAdmobMyLowAndroid::AdsAdmobMyLowAndroid(std::shared_ptr<AdsAdmobMyLowEvents> events)
    : AdmobPluginProxy(kCallbacks), events_(std::move(events)) {}

AdsAdmobMyLowAndroid::~AdsAdmobMyLowAndroid() {
    // Detaches while `events_` still exists: the member is destroyed right after this body, before
    // the base destructor runs, and the handlers read it.
    detach();
}

// An operation that is not listed counts as supported, so a new one does too until it is added
// here.
bool AdsAdmobMyLowAndroid::hasCallOut(AdmobOp op) const {
    switch (op) {
        case AdmobOp::targetingAdContent:
        case AdmobOp::loadBnNt:
        case AdmobOp::showBnNt:
        case AdmobOp::hideBnNt:
        case AdmobOp::destroyBnNt:
        case AdmobOp::setCfNtFull:
        case AdmobOp::setCfNtFullFbExcluse:
        case AdmobOp::setCfNtCl:
        case AdmobOp::setCfNtClFbExcluse:
        case AdmobOp::setTypeBnnt:
        case AdmobOp::loadFullRwInter:
        case AdmobOp::showFullRwInter:
        case AdmobOp::loadFullRwRw:
        case AdmobOp::showFullRwRw:
        case AdmobOp::setTestDevices:
            return false;
        default:
            return true;
    }
}

}  // namespace muster
