#include "ads/admob/bridge/AdsAdmobMyAndroid.h"

#include <fmt/format.h>

#include "ads/core/bridge/PluginEvent.h"
#include "platform/core/Log.h"

namespace muster {

namespace {
using engine::JavaArgs;
using T = engine::JavaValue::Type;

const std::string& textArg(const engine::JavaValue& value) {
    static const std::string kAbsent;
    return value.type() == T::Text ? value.text() : kAbsent;
}

// The proxy's state the plug-in thread may read: the bridge's events and token, held since the
// proxy was made. A callback is routed only while a bridge is registered.
AdsAdmobMyEvents* routable(PluginProxy& self) {
    auto& events = static_cast<AdsAdmobMyAndroid&>(self).events();
    return events && events->token.live() ? events.get() : nullptr;
}

// (typeAds, placement, adId, adnet or err)
template <AdmobRoute<AdmobAdEvent> AdmobKindRoutes::*column>
void routeAd(PluginProxy& self, const JavaArgs& args) {
    const AdmobKindRoutes* kind = admobRoutesOf(args[0].intValue());
    if (!kind || !(kind->*column)) return;
    AdsAdmobMyEvents* events = routable(self);
    if (!events) return;
    postPluginEvent(static_cast<AdsAdmobMyAndroid&>(self).events(), events->*((kind->*column).event),
                    textArg(args[1]), textArg(args[2]), textArg(args[3]));
}

// (typeAds, placement, adId, adnet, err)
void routeShowFail(PluginProxy& self, const JavaArgs& args) {
    const AdmobKindRoutes* kind = admobRoutesOf(args[0].intValue());
    if (!kind || !kind->onShowFail) return;
    AdsAdmobMyEvents* events = routable(self);
    if (!events) return;
    postPluginEvent(static_cast<AdsAdmobMyAndroid&>(self).events(), events->*(kind->onShowFail.event),
                    textArg(args[1]), textArg(args[2]), textArg(args[3]), textArg(args[4]));
}

// (typeAds, placement, adId, adNet, precisionType, currencyCode, valueMicros)
void routePaid(PluginProxy& self, const JavaArgs& args) {
    const AdmobKindRoutes* kind = admobRoutesOf(args[0].intValue());
    if (!kind || !kind->onPaidEvent) return;
    AdsAdmobMyEvents* events = routable(self);
    if (!events) return;
    postPluginEvent(static_cast<AdsAdmobMyAndroid&>(self).events(), events->*(kind->onPaidEvent.event),
                    textArg(args[1]), textArg(args[2]), textArg(args[3]), args[4].intValue(),
                    textArg(args[5]), args[6].longValue());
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
    : PluginProxy(IFAdsAdmobMyName, kCallbacks), events_(std::move(events)) {
    adsAdmobMy_ = createPlugin(AdsAdmobMyName);
}

AdsAdmobMyAndroid::~AdsAdmobMyAndroid() {
    detach();
}

bool AdsAdmobMyAndroid::send(AdmobOp op, const JavaArgs& params) {
    const AdmobCallOut& row = admobCallOuts()[size_t(op)];
    JavaArgs sent;
    sent.reserve(AdmobCallOut::kMaxSent);
    for (int8_t at : row.sent) {
        if (at < 0) break;
        sent.push_back(params[size_t(at)]);
    }
    if (row.answer) return callOutForAnswer(adsAdmobMy_, row.javaMethod, sent);
    if (callOut(adsAdmobMy_, row.javaMethod, sent) || row.loadKind == AdmobCallOut::kNoKind) return false;
    // The plug-in could not take the load: answer it as the plug-in answers a load without fill,
    // through the interface, so it reaches the adapter on the main thread like any other.
    javaSide()->call("onLoadFail", {row.loadKind, params[0], params[1], std::string("plugin unavailable")});
    return false;
}

void AdsAdmobMyAndroid::Initialize() {
    send(AdmobOp::Initialize, {});
}

void AdsAdmobMyAndroid::targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating) {
    send(AdmobOp::targetingAdContent, {isChild, isUnderAgeConsent, rating});
}

void AdsAdmobMyAndroid::setLog(bool isLog) {
    send(AdmobOp::setLog, {isLog});
}

void AdsAdmobMyAndroid::loadOpenAd(const std::string& placement, const std::string& adsId) {
    send(AdmobOp::loadOpenAd, {placement, adsId});
}

bool AdsAdmobMyAndroid::showOpenAd(const std::string& placement, int timeDelay) {
    return send(AdmobOp::showOpenAd, {placement, timeDelay});
}

bool AdsAdmobMyAndroid::showBanner(const std::string& placement, int pos, int width, int maxH, int orien,
                                   bool iPad, float dxCenter) {
    return send(AdmobOp::showBanner, {placement, pos, width, maxH, orien, iPad, dxCenter});
}

void AdsAdmobMyAndroid::loadBanner(const std::string& placement, const std::string& adsId, bool iPad) {
    send(AdmobOp::loadBanner, {placement, adsId, iPad});
}

void AdsAdmobMyAndroid::hideBanner() {
    send(AdmobOp::hideBanner, {});
}

void AdsAdmobMyAndroid::destroyBanner() {
    send(AdmobOp::destroyBanner, {});
}

bool AdsAdmobMyAndroid::showBannerCl(const std::string& placement, int pos, int width, int maxH, int orien,
                                     bool iPad, float dxCenter) {
    return send(AdmobOp::showBannerCl, {placement, pos, width, maxH, orien, iPad, dxCenter});
}

void AdsAdmobMyAndroid::loadBannerCl(const std::string& placement, const std::string& adsId, bool iPad) {
    send(AdmobOp::loadBannerCl, {placement, adsId, iPad});
}

void AdsAdmobMyAndroid::hideBannerCl() {
    send(AdmobOp::hideBannerCl, {});
}

void AdsAdmobMyAndroid::destroyBannerCl() {
    send(AdmobOp::destroyBannerCl, {});
}

bool AdsAdmobMyAndroid::showBannerRect(const std::string& placement, int pos, float width, int maxH,
                                       float dxCenter, float dyVertical) {
    return send(AdmobOp::showBannerRect, {placement, pos, width, maxH, dxCenter, dyVertical});
}

void AdsAdmobMyAndroid::loadBannerRect(const std::string& placement, const std::string& adsId) {
    send(AdmobOp::loadBannerRect, {placement, adsId});
}

void AdsAdmobMyAndroid::hideBannerRect() {
    send(AdmobOp::hideBannerRect, {});
}

void AdsAdmobMyAndroid::destroyBannerRect() {
    send(AdmobOp::destroyBannerRect, {});
}

bool AdsAdmobMyAndroid::showBnNt(const std::string& placement, int pos, int width, int maxH, int orien,
                                 bool iPad, float dxCenter, float dyVertical, int trefresh) {
    return send(AdmobOp::showBnNt,
                {placement, pos, width, maxH, orien, iPad, dxCenter, dyVertical, trefresh});
}

void AdsAdmobMyAndroid::loadBnNt(const std::string& placement, const std::string& adsId, bool iPad) {
    send(AdmobOp::loadBnNt, {placement, adsId, iPad});
}

void AdsAdmobMyAndroid::hideBnNt() {
    send(AdmobOp::hideBnNt, {});
}

void AdsAdmobMyAndroid::destroyBnNt() {
    send(AdmobOp::destroyBnNt, {});
}

void AdsAdmobMyAndroid::loadNativeCl(const std::string& placement, const std::string& adsId, int orient) {
    send(AdmobOp::loadNativeCl, {placement, adsId, orient});
}

bool AdsAdmobMyAndroid::showNativeCl(const std::string& placement, int pos, int width, float dxCenter,
                                     bool isHideBtClose, bool isLouWhenick) {
    return send(AdmobOp::showNativeCl, {placement, pos, width, dxCenter, isHideBtClose, isLouWhenick});
}

void AdsAdmobMyAndroid::hideNativeCl() {
    send(AdmobOp::hideNativeCl, {});
}

void AdsAdmobMyAndroid::setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) {
    send(AdmobOp::setCfNtFull, {v1, v2, v3, v4, v5, v6 > 0});
}

void AdsAdmobMyAndroid::setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse) {
    send(AdmobOp::setCfNtFullFbExcluse, {rows, columns, areaExcluse});
}

void AdsAdmobMyAndroid::setCfNtCl(int v1, int v2, int v3, int v4) {
    send(AdmobOp::setCfNtCl, {v1, v2, v3, v4});
}

void AdsAdmobMyAndroid::setCfNtClFbExcluse(int rows, int columns, const std::string& areaExcluse,
                                           int levelFlick) {
    send(AdmobOp::setCfNtClFbExcluse, {rows, columns, areaExcluse, levelFlick});
}

void AdsAdmobMyAndroid::setTypeBnnt(bool isShowMedia) {
    send(AdmobOp::setTypeBnnt, {isShowMedia});
}

void AdsAdmobMyAndroid::loadNativeFull(const std::string& placement, const std::string& adsId, int orient) {
    send(AdmobOp::loadNativeFull, {placement, adsId, orient});
}

bool AdsAdmobMyAndroid::showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose,
                                       int timeDelay, bool isAutoCloseWhenClick) {
    return send(AdmobOp::showNativeFull,
                {placement, isNham, timeShowBtClose, timeDelay, isAutoCloseWhenClick});
}

void AdsAdmobMyAndroid::loadNativeIcFull(const std::string& placement, const std::string& adsId, int orient) {
    send(AdmobOp::loadNativeIcFull, {placement, adsId, orient});
}

bool AdsAdmobMyAndroid::showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose,
                                         int timeDelay, bool isAutoCloseWhenClick) {
    return send(AdmobOp::showNativeIcFull,
                {placement, isNham, timeShowBtClose, timeDelay, isAutoCloseWhenClick});
}

void AdsAdmobMyAndroid::clearCurrFull(const std::string& placement) {
    send(AdmobOp::clearCurrFull, {placement});
}

void AdsAdmobMyAndroid::loadFull(const std::string& placement, const std::string& adsId) {
    send(AdmobOp::loadFull, {placement, adsId});
}

bool AdsAdmobMyAndroid::showFull(const std::string& placement, int timeDelay) {
    return send(AdmobOp::showFull, {placement, timeDelay});
}

void AdsAdmobMyAndroid::loadFullRwInter(const std::string& placement, const std::string& adsId) {
    send(AdmobOp::loadFullRwInter, {placement, adsId});
}

bool AdsAdmobMyAndroid::showFullRwInter(const std::string& placement, int timeDelay) {
    return send(AdmobOp::showFullRwInter, {placement, timeDelay});
}

void AdsAdmobMyAndroid::loadFullRwRw(const std::string& placement, const std::string& adsId) {
    send(AdmobOp::loadFullRwRw, {placement, adsId});
}

bool AdsAdmobMyAndroid::showFullRwRw(const std::string& placement, int timeDelay) {
    return send(AdmobOp::showFullRwRw, {placement, timeDelay});
}

void AdsAdmobMyAndroid::clearCurrGift(const std::string& placement) {
    send(AdmobOp::clearCurrGift, {placement});
}

void AdsAdmobMyAndroid::loadGift(const std::string& placement, const std::string& adsId) {
    send(AdmobOp::loadGift, {placement, adsId});
}

bool AdsAdmobMyAndroid::showGift(const std::string& placement) {
    return send(AdmobOp::showGift, {placement});
}

void AdsAdmobMyAndroid::setTestDevices(const std::string& testDevices) {
    send(AdmobOp::setTestDevices, {testDevices});
}

}  // namespace muster
