#pragma once
// The static events of a slot plug-in bridge (the myTarget and Yandex plug-ins share the shape),
// one per plug-in callback, in the plug-in's order: banner, interstitial, rewarded. They live
// with the engine (a new engine starts with none subscribed), and the plug-in thread reaches them
// through the proxy, which holds this state from its creation. Every event is raised on the main
// thread, from the ads layer's callback queue.
//
// Three shapes: no values; the plug-in's error text (absent when the plug-in sent a null
// String); and a paid impression's (precision type, currency code, value in micros).
//
// The one list below names each callback three ways: the plug-in's Java method, the bridge's
// method that receives it, and the event it raises. The bridge, its proxy and its message
// receivers are all built from it.

#include <cstdint>
#include <optional>
#include <string>

#include "ads/core/bridge/BridgeToken.h"
#include "foundation/StaticEvent.h"

// X(Java callback, bridge method, static event, shape)
#define MUSTER_SLOT_PLUGIN_CALLBACKS(X)                                          \
    X(onBannerLoaded, onBannerLoaded, onBNLoaded, None)                          \
    X(onBannerLoadFail, onBannerLoadFail, onBNLoadFail, Error)                   \
    X(onBannerClose, onBannerClose, onBNClose, None)                             \
    X(onBannerOpen, onBannerOpen, onBNOpen, None)                                \
    X(onBannerClick, onBannerClick, onBNClick, None)                             \
    X(onBannerImpression, onBannerImpression, onBNImpression, None)              \
    X(onBannerPaidEvent, onBannerPaid, onBNPaid, Paid)                           \
    X(onFullLoaded, onFullLoaded, onInterstitialLoaded, None)                    \
    X(onFullLoadFail, onFullLoadFail, onInterstitialLoadFail, Error)             \
    X(onFullFailedToShow, onFullFailedToShow, onInterstitialFailedToShow, Error) \
    X(onFullShowed, onFullShowed, onInterstitialShowed, None)                    \
    X(onFullClick, onFullClick, onInterstitialClick, None)                       \
    X(onFullDismissed, onFullDismissed, onInterstitialDismissed, None)           \
    X(onFullImpresstion, onFullImpresstion, onInterstitialImpresstion, None)     \
    X(onFullPaidEvent, onFullPaid, onInterstitialPaid, Paid)                     \
    X(onGiftLoaded, onGiftLoaded, onRewardLoaded, None)                          \
    X(onGiftLoadFail, onGiftLoadFail, onRewardLoadFail, Error)                   \
    X(onGiftFailedToShow, onGiftFailedToShow, onRewardFailedToShow, Error)       \
    X(onGiftShowed, onGiftShowed, onRewardShowed, None)                          \
    X(onGiftClick, onGiftClick, onRewardClick, None)                             \
    X(onGiftDismissed, onGiftDismissed, onRewardDismissed, None)                 \
    X(onGiftImpresstion, onGiftImpresstion, onRewardImpresstion, None)           \
    X(onGiftReward, onGiftReward, onRewardReward, None)                          \
    X(onGiftPaidEvent, onGiftPaid, onRewardPaid, Paid)

namespace muster {

using SlotEventNone = StaticEvent<>;
using SlotEventError = StaticEvent<const std::optional<std::string>&>;
using SlotEventPaid = StaticEvent<int, const std::string&, int64_t>;

struct SlotPluginEvents {
    // `bridgeName` prefixes every event's name ("AdsMyTargetBridge.onBNLoaded").
    explicit SlotPluginEvents(const std::string& bridgeName)
        :
#define MUSTER_SLOT_EVENT_INIT(java, method, event, shape) event{bridgeName + "." #event},
          MUSTER_SLOT_PLUGIN_CALLBACKS(MUSTER_SLOT_EVENT_INIT) name(bridgeName) {
    }
#undef MUSTER_SLOT_EVENT_INIT

    // Set while a bridge is registered; callbacks without one are dropped.
    BridgeToken token;

#define MUSTER_SLOT_EVENT_FIELD(java, method, event, shape) SlotEvent##shape event;
    MUSTER_SLOT_PLUGIN_CALLBACKS(MUSTER_SLOT_EVENT_FIELD)
#undef MUSTER_SLOT_EVENT_FIELD

    const std::string name;  // the bridge's
};

}  // namespace muster
