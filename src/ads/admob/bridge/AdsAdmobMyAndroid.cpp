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
