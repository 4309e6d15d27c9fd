/*
 * Turns a strip kind into the matching call of the AdMob bridge. Each method picks the bridge call
 * by kind, and a call without a bridge has no effect. A true from load means only that a bridge
 * was there to take the request; whether an ad came is told later by the load events. The answer
 * of show is the bridge's own.
 */
#include "ads/admob/banner/AdmobBridgeBannerCalls.h"

#include "ads/admob/bridge/AdsAdmobMyBridge.h"

namespace muster {

bool AdmobBridgeBannerCalls::load(AdmobStrip kind, const std::string& placement, const std::string& adUnitId,
                                  int orien) {
    AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance();
    if (!bridge) return false;
    switch (kind) {
        case AdmobStrip::Banner:
            bridge->loadBanner(placement, adUnitId);
            break;
        case AdmobStrip::Collapse:
            bridge->loadBannerCl(placement, adUnitId);
            break;
        case AdmobStrip::Rect:
            bridge->loadBannerRect(placement, adUnitId);
            break;
        case AdmobStrip::BannerNative:
            bridge->loadBnNt(placement, adUnitId);
            break;
        case AdmobStrip::NativeCollapse:
            // The one kind whose load uses orien; for the other four the argument is ignored.
            bridge->loadNativeCl(placement, adUnitId, orien);
            break;
    }
    return true;
}

bool AdmobBridgeBannerCalls::show(AdmobStrip kind, const std::string& placement, const AdmobStripPlace& p) {
    AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance();
    if (!bridge) return false;
    switch (kind) {
        case AdmobStrip::Banner:
            return bridge->showBanner(placement, p.pos, int(p.width), p.maxH, p.orien, p.dxCenter);
        case AdmobStrip::Collapse:
            return bridge->showBannerCl(placement, p.pos, int(p.width), p.maxH, p.orien, p.dxCenter);
        case AdmobStrip::Rect:
            // Rect takes the width with its fraction and is the one kind given dyVertical. The
            // other kinds get int(p.width), which cuts the fraction off: 320.7 goes out as 320.
            return bridge->showBannerRect(placement, p.pos, p.width, p.maxH, p.dxCenter, p.dyVertical);
        case AdmobStrip::BannerNative:
            return bridge->showBnNt(placement, p.pos, int(p.width), p.maxH, p.orien, p.dxCenter, p.trefresh);
        case AdmobStrip::NativeCollapse:
            return bridge->showNativeCl(placement, p.pos, int(p.width), p.dxCenter, p.isHideBtClose,
                                        p.isCloseWhenClick);
    }
    // Reached only with a value outside the five kinds, since each case above returns.
    return false;
}

void AdmobBridgeBannerCalls::hide(AdmobStrip kind) {
    AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance();
    if (!bridge) return;
    switch (kind) {
        case AdmobStrip::Banner:
            bridge->hideBanner();
            break;
        case AdmobStrip::Collapse:
            bridge->hideBannerCl();
            break;
        case AdmobStrip::Rect:
            bridge->hideBannerRect();
            break;
        case AdmobStrip::BannerNative:
            bridge->hideBnNt();
            break;
        case AdmobStrip::NativeCollapse:
            bridge->hideNativeCl();
            break;
    }
}

void AdmobBridgeBannerCalls::destroy(AdmobStrip kind) {
    // Only the collapsible banner is destroyed through here. For the other kinds the call ends
    // before the bridge is looked up, and the strip stays as it is.
    if (kind != AdmobStrip::Collapse) return;
    if (AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance()) bridge->destroyBannerCl();
}

}  // namespace muster
