/*
 * Carries ad requests from C++ to the Java plug-in object. Each public method packs its arguments,
 * in declared order, into a list and hands it to send with its AdmobOp; send then lets that
 * operation's table row decide which values go out and in what order. Shows return what send
 * answers, while the other methods ignore it. The packing order is therefore a contract with the
 * table: moving an argument here changes what a row's positions mean.
 */
#include "ads/admob/bridge/AdmobPluginProxy.h"

namespace muster {

using engine::JavaArgs;

// The base gets the interface name and the callback table first, because the plug-in object made
// in the body is handed this proxy to call back. If it cannot be made, the proxy still exists,
// with adsAdmobMy_ null.
AdmobPluginProxy::AdmobPluginProxy(std::span<const Callback> callbacks)
    : PluginProxy(IFAdsAdmobMyName, callbacks) {
    adsAdmobMy_ = createPlugin(AdsAdmobMyName);
}

AdmobPluginProxy::~AdmobPluginProxy() = default;

// An operation left out by hasCallOut ends here with false and no callback, even when it is a
// load. A row with an answer returns the plug-in's; any other row gives false whether or not it
// was sent, so the result has a meaning only for rows with an answer.
bool AdmobPluginProxy::send(AdmobOp op, const JavaArgs& params) {
    if (!hasCallOut(op)) return false;
    // The enum value is the index, so the table's rows must stand in AdmobOp order.
    const AdmobCallOut& row = admobCallOuts()[size_t(op)];
    JavaArgs sent;
    sent.reserve(AdmobCallOut::kMaxSent);
    // row.sent holds positions in params, ended early by a negative entry. A row of {1, 0, -1}
    // would send params[1], then params[0], and nothing else. Each position must be below the
    // number of values the calling method packs.
    for (int8_t at : row.sent) {
        if (at < 0) break;
        sent.push_back(params[size_t(at)]);
    }
    if (row.answer) return callOutForAnswer(adsAdmobMy_, row.javaMethod, sent);
    // A load that was sent gets its result later by callback, so there is nothing more to do. A
    // failed call goes on only when the row names a load kind. The placement and ad id below are
    // read from params, not from sent, because a row may reorder or drop values; so every load
    // method must pack those two first.
    if (callOut(adsAdmobMy_, row.javaMethod, sent) || row.loadKind == AdmobCallOut::kNoKind) return false;
    // The plug-in could not take the load: answer it as the plug-in answers a load without fill,
    // through the interface, so it reaches the adapter on the main thread like any other.
    javaSide()->call("onLoadFail", {row.loadKind, params[0], params[1], std::string("plugin unavailable")});
    return false;
}

void AdmobPluginProxy::Initialize() {
    send(AdmobOp::Initialize, {});
}

void AdmobPluginProxy::targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating) {
    send(AdmobOp::targetingAdContent, {isChild, isUnderAgeConsent, rating});
}

void AdmobPluginProxy::setLog(bool isLog) {
    send(AdmobOp::setLog, {isLog});
}

void AdmobPluginProxy::loadOpenAd(const std::string& placement, const std::string& adsId) {
    send(AdmobOp::loadOpenAd, {placement, adsId});
}

bool AdmobPluginProxy::showOpenAd(const std::string& placement, int timeDelay) {
    // False covers several cases the caller cannot tell apart: the plug-in refused, it could not
    // be called, or this proxy leaves the operation out.
    return send(AdmobOp::showOpenAd, {placement, timeDelay});
}

bool AdmobPluginProxy::showBanner(const std::string& placement, int pos, int width, int maxH, int orien,
                                  bool iPad, float dxCenter) {
    return send(AdmobOp::showBanner, {placement, pos, width, maxH, orien, iPad, dxCenter});
}

void AdmobPluginProxy::loadBanner(const std::string& placement, const std::string& adsId, bool iPad) {
    send(AdmobOp::loadBanner, {placement, adsId, iPad});
}

void AdmobPluginProxy::hideBanner() {
    send(AdmobOp::hideBanner, {});
}

void AdmobPluginProxy::destroyBanner() {
    send(AdmobOp::destroyBanner, {});
}

bool AdmobPluginProxy::showBannerCl(const std::string& placement, int pos, int width, int maxH, int orien,
                                    bool iPad, float dxCenter) {
    return send(AdmobOp::showBannerCl, {placement, pos, width, maxH, orien, iPad, dxCenter});
}

void AdmobPluginProxy::loadBannerCl(const std::string& placement, const std::string& adsId, bool iPad) {
    send(AdmobOp::loadBannerCl, {placement, adsId, iPad});
}

void AdmobPluginProxy::hideBannerCl() {
    send(AdmobOp::hideBannerCl, {});
}

void AdmobPluginProxy::destroyBannerCl() {
    send(AdmobOp::destroyBannerCl, {});
}

bool AdmobPluginProxy::showBannerRect(const std::string& placement, int pos, float width, int maxH,
                                      float dxCenter, float dyVertical) {
    // Here width is packed as a float, while the other shows that have a width pack an int.
    return send(AdmobOp::showBannerRect, {placement, pos, width, maxH, dxCenter, dyVertical});
}

void AdmobPluginProxy::loadBannerRect(const std::string& placement, const std::string& adsId) {
    send(AdmobOp::loadBannerRect, {placement, adsId});
}

void AdmobPluginProxy::hideBannerRect() {
    send(AdmobOp::hideBannerRect, {});
}

void AdmobPluginProxy::destroyBannerRect() {
    send(AdmobOp::destroyBannerRect, {});
}

bool AdmobPluginProxy::showBnNt(const std::string& placement, int pos, int width, int maxH, int orien,
                                bool iPad, float dxCenter, float dyVertical, int trefresh) {
    // The longest list, with nine values: placement is position 0, dyVertical 7 and trefresh 8. A
    // value put in between would shift the later positions, and the row for showBnNt would have to
    // follow.
    return send(AdmobOp::showBnNt,
                {placement, pos, width, maxH, orien, iPad, dxCenter, dyVertical, trefresh});
}

void AdmobPluginProxy::loadBnNt(const std::string& placement, const std::string& adsId, bool iPad) {
    send(AdmobOp::loadBnNt, {placement, adsId, iPad});
}

void AdmobPluginProxy::hideBnNt() {
    send(AdmobOp::hideBnNt, {});
}

void AdmobPluginProxy::destroyBnNt() {
    send(AdmobOp::destroyBnNt, {});
}

void AdmobPluginProxy::loadNativeCl(const std::string& placement, const std::string& adsId, int orient) {
    // orient comes third, which keeps placement and ad id where send looks for them when a load
    // fails.
    send(AdmobOp::loadNativeCl, {placement, adsId, orient});
}

bool AdmobPluginProxy::showNativeCl(const std::string& placement, int pos, int width, float dxCenter,
                                    bool isHideBtClose, bool isLouWhenick) {
    return send(AdmobOp::showNativeCl, {placement, pos, width, dxCenter, isHideBtClose, isLouWhenick});
}

void AdmobPluginProxy::hideNativeCl() {
    send(AdmobOp::hideNativeCl, {});
}

void AdmobPluginProxy::setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) {
    // v6 goes out as a flag: 1 and above become true, 0 and below false. The other five stay
    // integers.
    send(AdmobOp::setCfNtFull, {v1, v2, v3, v4, v5, v6 > 0});
}

void AdmobPluginProxy::setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse) {
    send(AdmobOp::setCfNtFullFbExcluse, {rows, columns, areaExcluse});
}

void AdmobPluginProxy::setCfNtCl(int v1, int v2, int v3, int v4) {
    send(AdmobOp::setCfNtCl, {v1, v2, v3, v4});
}

void AdmobPluginProxy::setCfNtClFbExcluse(int rows, int columns, const std::string& areaExcluse,
                                          int levelFlick) {
    send(AdmobOp::setCfNtClFbExcluse, {rows, columns, areaExcluse, levelFlick});
}

void AdmobPluginProxy::setTypeBnnt(bool isShowMedia) {
    send(AdmobOp::setTypeBnnt, {isShowMedia});
}

void AdmobPluginProxy::loadNativeFull(const std::string& placement, const std::string& adsId, int orient) {
    send(AdmobOp::loadNativeFull, {placement, adsId, orient});
}

bool AdmobPluginProxy::showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose,
                                      int timeDelay, bool isAutoCloseWhenClick) {
    return send(AdmobOp::showNativeFull,
                {placement, isNham, timeShowBtClose, timeDelay, isAutoCloseWhenClick});
}

void AdmobPluginProxy::loadNativeIcFull(const std::string& placement, const std::string& adsId, int orient) {
    send(AdmobOp::loadNativeIcFull, {placement, adsId, orient});
}

bool AdmobPluginProxy::showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose,
                                        int timeDelay, bool isAutoCloseWhenClick) {
    return send(AdmobOp::showNativeIcFull,
                {placement, isNham, timeShowBtClose, timeDelay, isAutoCloseWhenClick});
}

void AdmobPluginProxy::clearCurrFull(const std::string& placement) {
    send(AdmobOp::clearCurrFull, {placement});
}

void AdmobPluginProxy::loadFull(const std::string& placement, const std::string& adsId) {
    send(AdmobOp::loadFull, {placement, adsId});
}

bool AdmobPluginProxy::showFull(const std::string& placement, int timeDelay) {
    return send(AdmobOp::showFull, {placement, timeDelay});
}

void AdmobPluginProxy::loadFullRwInter(const std::string& placement, const std::string& adsId) {
    send(AdmobOp::loadFullRwInter, {placement, adsId});
}

bool AdmobPluginProxy::showFullRwInter(const std::string& placement, int timeDelay) {
    return send(AdmobOp::showFullRwInter, {placement, timeDelay});
}

void AdmobPluginProxy::loadFullRwRw(const std::string& placement, const std::string& adsId) {
    send(AdmobOp::loadFullRwRw, {placement, adsId});
}

bool AdmobPluginProxy::showFullRwRw(const std::string& placement, int timeDelay) {
    return send(AdmobOp::showFullRwRw, {placement, timeDelay});
}

void AdmobPluginProxy::clearCurrGift(const std::string& placement) {
    send(AdmobOp::clearCurrGift, {placement});
}

void AdmobPluginProxy::loadGift(const std::string& placement, const std::string& adsId) {
    send(AdmobOp::loadGift, {placement, adsId});
}

bool AdmobPluginProxy::showGift(const std::string& placement) {
    // Packs no delay, unlike showOpenAd and the showFull family.
    return send(AdmobOp::showGift, {placement});
}

}  // namespace muster
