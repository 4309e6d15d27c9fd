#pragma once
// The low-floor AdMob bridge's nine static events, the interstitial events of the second plug-in
// object, in the shapes of the main bridge's: (placement, adsId, adnet) for loaded, shown, click,
// impression, dismissed and finish-show, with the error text third for a load failure;
// (placement, adsId, adnet, err) for a failed show; and (placement, adsId, adNet, precisionType,
// currencyCode, valueMicros) for a paid impression. They live with the engine, and the plug-in
// thread reaches them through the proxy. Raised on the main thread only.

#include "ads/admob/bridge/AdsAdmobMyEvents.h"

namespace muster {

struct AdsAdmobMyLowEvents {
    // Set while a low-floor bridge is registered; callbacks without one are dropped.
    BridgeToken token;

    AdmobAdEvent onInterstitialLoaded{"AdsAdmobMyLowBridge.onInterstitialLoaded"};
    AdmobAdEvent onInterstitialLoadFail{"AdsAdmobMyLowBridge.onInterstitialLoadFail"};
    AdmobAdEvent onInterstitialShowed{"AdsAdmobMyLowBridge.onInterstitialShowed"};
    AdmobAdEvent onInterstitialImpresstion{"AdsAdmobMyLowBridge.onInterstitialImpresstion"};
    AdmobAdEvent onInterstitialClick{"AdsAdmobMyLowBridge.onInterstitialClick"};
    AdmobAdEvent onInterstitialDismissed{"AdsAdmobMyLowBridge.onInterstitialDismissed"};
    // Never raised: the plug-in has no such callback.
    AdmobAdEvent onInterstitialFinishShow{"AdsAdmobMyLowBridge.onInterstitialFinishShow"};
    AdmobShowFailEvent onInterstitialFailedToShow{"AdsAdmobMyLowBridge.onInterstitialFailedToShow"};
    AdmobPaidEvent onInterstitialPaid{"AdsAdmobMyLowBridge.onInterstitialPaid"};
};

}  // namespace muster
