#pragma once
// The AdMob bridge's static events, one per plug-in callback the adapter can hear, grouped by ad
// kind in the plug-in's order. They live with the engine (a new engine starts with none
// subscribed), and the plug-in thread reaches them through the proxy, which holds this state from
// its creation. Every event is raised on the main thread, from the ads layer's callback queue.
//
// Three shapes: (placement, adsId, adnet) for loaded, shown, click, impression, close, dismissed
// and reward events, and for load failures with the plug-in's error text as the third value;
// (placement, adsId, adnet, err) for failed shows; and (placement, adsId, adNet, precisionType,
// currencyCode, valueMicros) for paid impressions, the value in the plug-in's billionths.

#include <cstdint>
#include <string>

#include "ads/core/bridge/BridgeToken.h"
#include "foundation/StaticEvent.h"

namespace muster {

using AdmobAdEvent = StaticEvent<const std::string&, const std::string&, const std::string&>;
using AdmobShowFailEvent =
    StaticEvent<const std::string&, const std::string&, const std::string&, const std::string&>;
using AdmobPaidEvent =
    StaticEvent<const std::string&, const std::string&, const std::string&, int, const std::string&, int64_t>;

struct AdsAdmobMyEvents {
    // Set while a bridge is registered; callbacks without one are dropped.
    BridgeToken token;

    // app-open ad (typeAds 7)
    AdmobAdEvent onOpenAdLoaded{"AdsAdmobMyBridge.onOpenAdLoaded"};
    AdmobAdEvent onOpenAdLoadFail{"AdsAdmobMyBridge.onOpenAdLoadFail"};
    AdmobShowFailEvent onOpenAdFailedToShow{"AdsAdmobMyBridge.onOpenAdFailedToShow"};
    AdmobAdEvent onOpenAdShowed{"AdsAdmobMyBridge.onOpenAdShowed"};
    AdmobAdEvent onOpenAdClick{"AdsAdmobMyBridge.onOpenAdClick"};
    AdmobAdEvent onOpenAdImpresstion{"AdsAdmobMyBridge.onOpenAdImpresstion"};
    AdmobAdEvent onOpenAdDismissed{"AdsAdmobMyBridge.onOpenAdDismissed"};
    AdmobPaidEvent onOpenAdPaid{"AdsAdmobMyBridge.onOpenAdPaid"};

    // banner (typeAds 0)
    AdmobAdEvent onBNLoaded{"AdsAdmobMyBridge.onBNLoaded"};
    AdmobAdEvent onBNLoadFail{"AdsAdmobMyBridge.onBNLoadFail"};
    AdmobAdEvent onBNOpen{"AdsAdmobMyBridge.onBNOpen"};
    AdmobAdEvent onBNClick{"AdsAdmobMyBridge.onBNClick"};
    AdmobAdEvent onBNImpression{"AdsAdmobMyBridge.onBNImpression"};
    AdmobAdEvent onBNClose{"AdsAdmobMyBridge.onBNClose"};
    AdmobPaidEvent onBNPaid{"AdsAdmobMyBridge.onBNPaid"};

    // collapsible banner (typeAds 1)
    AdmobAdEvent onBNClLoaded{"AdsAdmobMyBridge.onBNClLoaded"};
    AdmobAdEvent onBNClLoadFail{"AdsAdmobMyBridge.onBNClLoadFail"};
    AdmobAdEvent onBNClOpen{"AdsAdmobMyBridge.onBNClOpen"};
    AdmobAdEvent onBNClClick{"AdsAdmobMyBridge.onBNClClick"};
    AdmobAdEvent onBNClImpression{"AdsAdmobMyBridge.onBNClImpression"};
    AdmobAdEvent onBNClClose{"AdsAdmobMyBridge.onBNClClose"};
    AdmobPaidEvent onBNClPaid{"AdsAdmobMyBridge.onBNClPaid"};

    // rectangle banner (typeAds 2)
    AdmobAdEvent onBNRectLoaded{"AdsAdmobMyBridge.onBNRectLoaded"};
    AdmobAdEvent onBNRectLoadFail{"AdsAdmobMyBridge.onBNRectLoadFail"};
    AdmobAdEvent onBNRectOpen{"AdsAdmobMyBridge.onBNRectOpen"};
    AdmobAdEvent onBNRectClick{"AdsAdmobMyBridge.onBNRectClick"};
    AdmobAdEvent onBNRectImpression{"AdsAdmobMyBridge.onBNRectImpression"};
    AdmobAdEvent onBNRectClose{"AdsAdmobMyBridge.onBNRectClose"};
    AdmobPaidEvent onBNRectPaid{"AdsAdmobMyBridge.onBNRectPaid"};

    // banner-native ad (typeAds 10)
    AdmobAdEvent onBNNativeLoaded{"AdsAdmobMyBridge.onBNNativeLoaded"};
    AdmobAdEvent onBNNativeLoadFail{"AdsAdmobMyBridge.onBNNativeLoadFail"};
    AdmobAdEvent onBNNativeOpen{"AdsAdmobMyBridge.onBNNativeOpen"};
    AdmobAdEvent onBNNativeClick{"AdsAdmobMyBridge.onBNNativeClick"};
    AdmobAdEvent onBNNativeImpression{"AdsAdmobMyBridge.onBNNativeImpression"};
    AdmobAdEvent onBNNativeClose{"AdsAdmobMyBridge.onBNNativeClose"};
    AdmobPaidEvent onBNNativePaid{"AdsAdmobMyBridge.onBNNativePaid"};

    // collapsible native ad (typeAds 6)
    AdmobAdEvent onNativeClLoaded{"AdsAdmobMyBridge.onNativeClLoaded"};
    AdmobAdEvent onNativeClLoadFail{"AdsAdmobMyBridge.onNativeClLoadFail"};
    AdmobShowFailEvent onNativeClFailedToShow{"AdsAdmobMyBridge.onNativeClFailedToShow"};
    AdmobAdEvent onNativeClShowed{"AdsAdmobMyBridge.onNativeClShowed"};
    AdmobAdEvent onNativeClClick{"AdsAdmobMyBridge.onNativeClClick"};
    AdmobAdEvent onNativeClImpresstion{"AdsAdmobMyBridge.onNativeClImpresstion"};
    AdmobAdEvent onNativeClDismissed{"AdsAdmobMyBridge.onNativeClDismissed"};
    AdmobPaidEvent onNativeClPaid{"AdsAdmobMyBridge.onNativeClPaid"};

    // native full-screen ad (typeAds 3)
    AdmobAdEvent onNativeFullLoaded{"AdsAdmobMyBridge.onNativeFullLoaded"};
    AdmobAdEvent onNativeFullLoadFail{"AdsAdmobMyBridge.onNativeFullLoadFail"};
    AdmobShowFailEvent onNativeFullFailedToShow{"AdsAdmobMyBridge.onNativeFullFailedToShow"};
    AdmobAdEvent onNativeFullShowed{"AdsAdmobMyBridge.onNativeFullShowed"};
    AdmobAdEvent onNativeFullClick{"AdsAdmobMyBridge.onNativeFullClick"};
    AdmobAdEvent onNativeFullImpresstion{"AdsAdmobMyBridge.onNativeFullImpresstion"};
    AdmobAdEvent onNativeFullDismissed{"AdsAdmobMyBridge.onNativeFullDismissed"};
    AdmobAdEvent onNativeFullFinishShow{"AdsAdmobMyBridge.onNativeFullFinishShow"};
    AdmobPaidEvent onNativeFullPaid{"AdsAdmobMyBridge.onNativeFullPaid"};

    // native icon full-screen ad (typeAds 30)
    AdmobAdEvent onNativeIcFullLoaded{"AdsAdmobMyBridge.onNativeIcFullLoaded"};
    AdmobAdEvent onNativeIcFullLoadFail{"AdsAdmobMyBridge.onNativeIcFullLoadFail"};
    AdmobShowFailEvent onNativeIcFullFailedToShow{"AdsAdmobMyBridge.onNativeIcFullFailedToShow"};
    AdmobAdEvent onNativeIcFullShowed{"AdsAdmobMyBridge.onNativeIcFullShowed"};
    AdmobAdEvent onNativeIcFullClick{"AdsAdmobMyBridge.onNativeIcFullClick"};
    AdmobAdEvent onNativeIcFullImpresstion{"AdsAdmobMyBridge.onNativeIcFullImpresstion"};
    AdmobAdEvent onNativeIcFullDismissed{"AdsAdmobMyBridge.onNativeIcFullDismissed"};
    AdmobAdEvent onNativeIcFullFinishShow{"AdsAdmobMyBridge.onNativeIcFullFinishShow"};
    AdmobPaidEvent onNativeIcFullPaid{"AdsAdmobMyBridge.onNativeIcFullPaid"};

    // interstitial (typeAds 4)
    AdmobAdEvent onInterstitialLoaded{"AdsAdmobMyBridge.onInterstitialLoaded"};
    AdmobAdEvent onInterstitialLoadFail{"AdsAdmobMyBridge.onInterstitialLoadFail"};
    AdmobShowFailEvent onInterstitialFailedToShow{"AdsAdmobMyBridge.onInterstitialFailedToShow"};
    AdmobAdEvent onInterstitialShowed{"AdsAdmobMyBridge.onInterstitialShowed"};
    AdmobAdEvent onInterstitialClick{"AdsAdmobMyBridge.onInterstitialClick"};
    AdmobAdEvent onInterstitialImpresstion{"AdsAdmobMyBridge.onInterstitialImpresstion"};
    AdmobAdEvent onInterstitialDismissed{"AdsAdmobMyBridge.onInterstitialDismissed"};
    AdmobAdEvent onInterstitialFinishShow{"AdsAdmobMyBridge.onInterstitialFinishShow"};
    AdmobPaidEvent onInterstitialPaid{"AdsAdmobMyBridge.onInterstitialPaid"};

    // rewarded interstitial (typeAds 11)
    AdmobAdEvent onInterRwInterLoaded{"AdsAdmobMyBridge.onInterRwInterLoaded"};
    AdmobAdEvent onInterRwInterLoadFail{"AdsAdmobMyBridge.onInterRwInterLoadFail"};
    AdmobShowFailEvent onInterRwInterFailedToShow{"AdsAdmobMyBridge.onInterRwInterFailedToShow"};
    AdmobAdEvent onInterRwInterImpresstion{"AdsAdmobMyBridge.onInterRwInterImpresstion"};
    AdmobAdEvent onInterRwInterShowed{"AdsAdmobMyBridge.onInterRwInterShowed"};
    AdmobAdEvent onInterRwInterClick{"AdsAdmobMyBridge.onInterRwInterClick"};
    AdmobAdEvent onInterRwInterDismissed{"AdsAdmobMyBridge.onInterRwInterDismissed"};
    AdmobAdEvent onInterRwInterFinishShow{"AdsAdmobMyBridge.onInterRwInterFinishShow"};
    AdmobAdEvent onInterRwInterReward{"AdsAdmobMyBridge.onInterRwInterReward"};
    AdmobPaidEvent onInterRwInterPaid{"AdsAdmobMyBridge.onInterRwInterPaid"};

    // rewarded ad shown as a full-screen ad (typeAds 12)
    AdmobAdEvent onInterRwRwLoaded{"AdsAdmobMyBridge.onInterRwRwLoaded"};
    AdmobAdEvent onInterRwRwLoadFail{"AdsAdmobMyBridge.onInterRwRwLoadFail"};
    AdmobShowFailEvent onInterRwRwFailedToShow{"AdsAdmobMyBridge.onInterRwRwFailedToShow"};
    AdmobAdEvent onInterRwRwImpresstion{"AdsAdmobMyBridge.onInterRwRwImpresstion"};
    AdmobAdEvent onInterRwRwShowed{"AdsAdmobMyBridge.onInterRwRwShowed"};
    AdmobAdEvent onInterRwRwClick{"AdsAdmobMyBridge.onInterRwRwClick"};
    AdmobAdEvent onInterRwRwDismissed{"AdsAdmobMyBridge.onInterRwRwDismissed"};
    AdmobAdEvent onInterRwRwFinishShow{"AdsAdmobMyBridge.onInterRwRwFinishShow"};
    AdmobAdEvent onInterRwRwReward{"AdsAdmobMyBridge.onInterRwRwReward"};
    AdmobPaidEvent onInterRwRwPaid{"AdsAdmobMyBridge.onInterRwRwPaid"};

    // rewarded ad (typeAds 5)
    AdmobAdEvent onRewardLoaded{"AdsAdmobMyBridge.onRewardLoaded"};
    AdmobAdEvent onRewardLoadFail{"AdsAdmobMyBridge.onRewardLoadFail"};
    AdmobShowFailEvent onRewardFailedToShow{"AdsAdmobMyBridge.onRewardFailedToShow"};
    AdmobAdEvent onRewardShowed{"AdsAdmobMyBridge.onRewardShowed"};
    AdmobAdEvent onRewardClick{"AdsAdmobMyBridge.onRewardClick"};
    AdmobAdEvent onRewardImpresstion{"AdsAdmobMyBridge.onRewardImpresstion"};
    AdmobAdEvent onRewardDismissed{"AdsAdmobMyBridge.onRewardDismissed"};
    AdmobAdEvent onRewardFinishShow{"AdsAdmobMyBridge.onRewardFinishShow"};
    AdmobAdEvent onRewardReward{"AdsAdmobMyBridge.onRewardReward"};
    AdmobPaidEvent onRewardPaid{"AdsAdmobMyBridge.onRewardPaid"};
};

}  // namespace muster
