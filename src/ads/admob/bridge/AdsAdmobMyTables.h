#pragma once
// The two tables of the AdMob plug-in boundary. Call-outs: for each operation of the proxy, the
// Java method it calls, which of its parameters reach the plug-in (boxed in that order), whether
// the boolean answer is read, and, for a load, the kind whose load-failed callback answers it when
// the plug-in cannot be called. Routing: for each `typeAds` code, which receiver of the bridge
// each plug-in callback reaches and which static event that raises; an empty cell drops it, as
// does every code not listed.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "ads/admob/bridge/AdsAdmobMyEvents.h"

namespace muster {

// The proxy's operations: those of AdsAdmobMyIF in its order, then setTestDevices.
enum class AdmobOp {
    Initialize,
    targetingAdContent,
    setLog,
    loadOpenAd,
    showOpenAd,
    showBanner,
    loadBanner,
    hideBanner,
    destroyBanner,
    showBannerCl,
    loadBannerCl,
    hideBannerCl,
    destroyBannerCl,
    showBannerRect,
    loadBannerRect,
    hideBannerRect,
    destroyBannerRect,
    showBnNt,
    loadBnNt,
    hideBnNt,
    destroyBnNt,
    loadNativeCl,
    showNativeCl,
    hideNativeCl,
    setCfNtFull,
    setCfNtFullFbExcluse,
    setCfNtCl,
    setCfNtClFbExcluse,
    setTypeBnnt,
    loadNativeFull,
    showNativeFull,
    loadNativeIcFull,
    showNativeIcFull,
    clearCurrFull,
    loadFull,
    showFull,
    loadFullRwInter,
    showFullRwInter,
    loadFullRwRw,
    showFullRwRw,
    clearCurrGift,
    loadGift,
    showGift,
    setTestDevices,
    Count
};

struct AdmobCallOut {
    static constexpr int kMaxSent = 9;
    static constexpr int kNoKind = -1;
    AdmobOp op;
    std::string_view operation;  // our name
    std::string_view javaMethod;
    std::array<int8_t, kMaxSent> sent;  // positions of the operation's parameters sent; -1 ends the list
    bool answer;                        // called for a Java boolean answer
    int loadKind = kNoKind;             // a load: the `typeAds` of its load-failed callback
};

// Indexed by AdmobOp.
const std::array<AdmobCallOut, size_t(AdmobOp::Count)>& admobCallOuts();

// One cell of the routing table: the bridge's receiver and the event it raises; null drops.
template <class Event>
struct AdmobRoute {
    const char* receiver = nullptr;
    Event AdsAdmobMyEvents::*event = nullptr;
    explicit operator bool() const { return event != nullptr; }
};

// The plug-in's callbacks that carry a `typeAds` (all but onDesTroyAd), in the table's column order.
enum class AdmobCallback {
    onLoaded,
    onLoadFail,
    onShowFail,
    onShowed,
    onImpresstion,
    onClick,
    onDismissed,
    onRewarded,
    onPaidEvent
};

struct AdmobKindRoutes {
    int typeAds;
    AdmobRoute<AdmobAdEvent> onLoaded, onLoadFail;
    AdmobRoute<AdmobShowFailEvent> onShowFail;
    AdmobRoute<AdmobAdEvent> onShowed, onImpresstion, onClick, onDismissed, onRewarded;
    AdmobRoute<AdmobPaidEvent> onPaidEvent;
};

std::span<const AdmobKindRoutes> admobRoutes();
// The row of the code, or null for a code that stands for no kind.
const AdmobKindRoutes* admobRoutesOf(int typeAds);

}  // namespace muster
