#pragma once
// The in-house MAX bridge's 17 static events: eight for the app-open ad, nine for the native
// full-screen ad, in the plug-in's order. They live with the engine (a new engine starts with none
// subscribed); a proxy holds them from its creation, so a plug-in thread never looks the engine
// up. Nothing in the app subscribes: the network is switched off.
//
// Three shapes of values, all texts but the paid value: (placement, adsId, netName) for loaded,
// shown, click, impression, dismissed and finished, with the error text in place of netName for a
// failed load; (placement, adsId, netName, err) for a failed show; (placement, adsId, netName,
// format, adPlacement, netPlacement, value) for a paid impression, the value in currency units.

#include <string>

#include "ads/core/bridge/BridgeToken.h"
#include "foundation/StaticEvent.h"

namespace muster {

using MaxAdEvent = StaticEvent<const std::string&, const std::string&, const std::string&>;
using MaxShowFailEvent =
    StaticEvent<const std::string&, const std::string&, const std::string&, const std::string&>;
using MaxPaidEvent = StaticEvent<const std::string&, const std::string&, const std::string&,
                                 const std::string&, const std::string&, const std::string&, double>;

struct AdsMaxMyEvents {
    // Set while a bridge is registered; callbacks without one are dropped.
    BridgeToken token;

    // app-open ad (typeAds 7)
    MaxAdEvent onOpenAdLoaded{"AdsMaxMyBridge.onOpenAdLoaded"};
    MaxAdEvent onOpenAdLoadFail{"AdsMaxMyBridge.onOpenAdLoadFail"};
    MaxShowFailEvent onOpenAdFailedToShow{"AdsMaxMyBridge.onOpenAdFailedToShow"};
    MaxAdEvent onOpenAdShowed{"AdsMaxMyBridge.onOpenAdShowed"};
    MaxAdEvent onOpenAdClick{"AdsMaxMyBridge.onOpenAdClick"};
    MaxAdEvent onOpenAdImpresstion{"AdsMaxMyBridge.onOpenAdImpresstion"};
    MaxAdEvent onOpenAdDismissed{"AdsMaxMyBridge.onOpenAdDismissed"};
    MaxPaidEvent onOpenAdPaid{"AdsMaxMyBridge.onOpenAdPaid"};

    // native full-screen ad (typeAds 3)
    MaxAdEvent onNativeFullLoaded{"AdsMaxMyBridge.onNativeFullLoaded"};
    MaxAdEvent onNativeFullLoadFail{"AdsMaxMyBridge.onNativeFullLoadFail"};
    MaxShowFailEvent onNativeFullFailedToShow{"AdsMaxMyBridge.onNativeFullFailedToShow"};
    MaxAdEvent onNativeFullShowed{"AdsMaxMyBridge.onNativeFullShowed"};
    MaxAdEvent onNativeFullClick{"AdsMaxMyBridge.onNativeFullClick"};
    MaxAdEvent onNativeFullImpresstion{"AdsMaxMyBridge.onNativeFullImpresstion"};
    MaxAdEvent onNativeFullDismissed{"AdsMaxMyBridge.onNativeFullDismissed"};
    MaxAdEvent onNativeFullFinishShow{"AdsMaxMyBridge.onNativeFullFinishShow"};  // nothing raises it
    MaxPaidEvent onNativeFullPaid{"AdsMaxMyBridge.onNativeFullPaid"};
};

}  // namespace muster
