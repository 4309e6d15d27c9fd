/*
 * Turns each request of the full-screen engine into the one bridge method for its kind, through
 * the AdsAdmobMyBridge instance looked up anew at every call. Nothing is stored here, so a bridge
 * that comes or goes between two calls is followed without telling the engine. With no bridge a
 * load and a show answer false, while a clear silently ends.
 */
#include "ads/admob/full/AdmobBridgeFullCalls.h"

#include "ads/admob/bridge/AdsAdmobMyBridge.h"

namespace muster {

bool AdmobBridgeFullCalls::load(AdmobFullKind kind, const std::string& placement, const std::string& adUnitId,
                                int orientation) {
    AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance();
    // False makes the engine report the load as failed and go on to the next id or to a timed
    // retry.
    if (!bridge) return false;
    switch (kind) {
        case AdmobFullKind::NativeFull:
            bridge->loadNativeFull(placement, adUnitId, orientation);
            break;
        case AdmobFullKind::NativeIcFull:
            bridge->loadNativeIcFull(placement, adUnitId, orientation);
            break;
        case AdmobFullKind::Interstitial:
            bridge->loadFull(placement, adUnitId);
            break;
        case AdmobFullKind::RwInter:
            bridge->loadFullRwInter(placement, adUnitId);
            break;
        case AdmobFullKind::RwRw:
            bridge->loadFullRwRw(placement, adUnitId);
            break;
        case AdmobFullKind::Rewarded:
            bridge->loadGift(placement, adUnitId);
            break;
        case AdmobFullKind::OpenAd:
            bridge->loadOpenAd(placement, adUnitId);
            break;
    }
    // True says only that a bridge took the request; whether an ad came is told later by the load
    // callbacks.
    return true;
}

bool AdmobBridgeFullCalls::show(AdmobFullKind kind, const std::string& placement,
                                const AdmobNativeShowArgs& native) {
    AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance();
    if (!bridge) return false;
    switch (kind) {
        case AdmobFullKind::NativeFull:
            // Only the two native kinds pass on the fields of `native`; the other five ignore it.
            return bridge->showNativeFull(placement, native.isNham, native.timeShowBtClose, native.timeDelay,
                                          native.isAutoCloseWhenClick);
        case AdmobFullKind::NativeIcFull:
            return bridge->showNativeIcFull(placement, native.isNham, native.timeShowBtClose,
                                            native.timeDelay, native.isAutoCloseWhenClick);
        case AdmobFullKind::Interstitial:
            return bridge->showFull(placement);
        case AdmobFullKind::RwInter:
            return bridge->showFullRwInter(placement);
        case AdmobFullKind::RwRw:
            return bridge->showFullRwRw(placement);
        case AdmobFullKind::Rewarded:
            return bridge->showGift(placement);
        case AdmobFullKind::OpenAd:
            return bridge->showOpenAd(placement);
    }
    // Reached only by a value outside the enum, since each named kind returns above.
    return false;
}

void AdmobBridgeFullCalls::clear(AdmobFullKind kind, const std::string& placement) {
    AdsAdmobMyBridge* bridge = AdsAdmobMyBridge::Instance();
    if (!bridge) return;
    // The other five kinds match neither test, so nothing is called for them.
    if (kind == AdmobFullKind::Interstitial) bridge->clearCurrFull(placement);
    if (kind == AdmobFullKind::Rewarded) bridge->clearCurrGift(placement);
}

}  // namespace muster
