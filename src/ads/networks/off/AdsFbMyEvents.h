#pragma once
// The Facebook bridge's 18 static events: nine for the native full-screen ad, nine for the native
// icon full-screen ad, in the plug-in's order. They live with the engine (a new engine starts with
// none subscribed); a proxy holds them from its creation, so a plug-in thread never looks the
// engine up. Nothing in the app subscribes: the network is switched off.
//
// Three shapes of values: (placement, adsId) for loaded, shown, click, impression and dismissed;
// (placement, adsId, err) for a failed load or show and for the finished show; (placement, adsId,
// adNet, precisionType, currencyCode, valueMicros) for a paid impression.

#include <cstdint>
#include <string>

#include "ads/core/bridge/BridgeToken.h"
#include "foundation/StaticEvent.h"

namespace muster {

using FbAdEvent = StaticEvent<const std::string&, const std::string&>;
using FbFailEvent = StaticEvent<const std::string&, const std::string&, const std::string&>;
using FbPaidEvent =
    StaticEvent<const std::string&, const std::string&, const std::string&, int, const std::string&, int64_t>;

struct AdsFbMyEvents {
    // Set while a bridge is registered; callbacks without one are dropped.
    BridgeToken token;

    // native full-screen ad (typeAds 3)
    FbAdEvent onNativeFullLoaded{"AdsFbMyBridge.onNativeFullLoaded"};
    FbFailEvent onNativeFullLoadFail{"AdsFbMyBridge.onNativeFullLoadFail"};
    FbFailEvent onNativeFullFailedToShow{"AdsFbMyBridge.onNativeFullFailedToShow"};
    FbAdEvent onNativeFullShowed{"AdsFbMyBridge.onNativeFullShowed"};
    FbAdEvent onNativeFullClick{"AdsFbMyBridge.onNativeFullClick"};
    FbAdEvent onNativeFullImpresstion{"AdsFbMyBridge.onNativeFullImpresstion"};
    FbAdEvent onNativeFullDismissed{"AdsFbMyBridge.onNativeFullDismissed"};
    FbFailEvent onNativeFullFinishShow{"AdsFbMyBridge.onNativeFullFinishShow"};  // nothing raises it
    FbPaidEvent onNativeFullPaid{"AdsFbMyBridge.onNativeFullPaid"};

    // native icon full-screen ad (typeAds 30)
    FbAdEvent onNativeIcFullLoaded{"AdsFbMyBridge.onNativeIcFullLoaded"};
    FbFailEvent onNativeIcFullLoadFail{"AdsFbMyBridge.onNativeIcFullLoadFail"};
    FbFailEvent onNativeIcFullFailedToShow{"AdsFbMyBridge.onNativeIcFullFailedToShow"};
    FbAdEvent onNativeIcFullShowed{"AdsFbMyBridge.onNativeIcFullShowed"};
    FbAdEvent onNativeIcFullClick{"AdsFbMyBridge.onNativeIcFullClick"};
    FbAdEvent onNativeIcFullImpresstion{"AdsFbMyBridge.onNativeIcFullImpresstion"};
    FbAdEvent onNativeIcFullDismissed{"AdsFbMyBridge.onNativeIcFullDismissed"};
    FbFailEvent onNativeIcFullFinishShow{"AdsFbMyBridge.onNativeIcFullFinishShow"};  // nothing raises it
    FbPaidEvent onNativeIcFullPaid{"AdsFbMyBridge.onNativeIcFullPaid"};
};

}  // namespace muster
