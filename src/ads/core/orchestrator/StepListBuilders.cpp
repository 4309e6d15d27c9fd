/*
 * Resolves configured step codes against the registry, which is asked anew on each call. Banner
 * and native lists become adapter handles, while full-screen lists stay integers and are edited in
 * place. The full-screen fallback acts on an empty list alone, so it can make up for codes that
 * filterSteps removed only when it runs after it.
 */
#include "ads/core/orchestrator/StepListBuilders.h"

#include <algorithm>
#include <optional>

#include "ads/core/AdsBase.h"
#include "ads/core/contract/AdNetworkIds.h"
#include "ads/core/orchestrator/AdsRegistry.h"

namespace muster {

namespace {

namespace id = ad_network;

// Adapter types that serve as everyone's fallback: ironSource and AppLovin MAX.
bool isFallbackType(int adsType) {
    return adsType == id::kApplovinMax || adsType == id::kIronSource;
}

// The network a value stands for in a kind's list, or none when the kind cannot use it.
std::optional<int> networkFor(const AdsRegistry& registry, FullScreenSteps kind, int value) {
    // A registered id stands for itself before any step code is considered, whatever the kind.
    if (registry.has(value)) return value;
    if (kind == FullScreenSteps::Rewarded) return std::nullopt;  // step codes never serve here
    std::optional<int> network;
    // The kind decides which codes count: kStepAdmobOpenAd gives AdMob for the second interstitial
    // but nothing for the interstitial, and the rewarded-inter codes the other way round.
    switch (value) {
        case id::kStepAdmobNative:
            network = id::kAdmob;
            break;
        case id::kStepAdmobRewardedInter:
        case id::kStepAdmobRewardedFull:
            if (kind == FullScreenSteps::Interstitial) network = id::kAdmob;
            break;
        case id::kStepAdmobOpenAd:
            if (kind == FullScreenSteps::SecondInterstitial) network = id::kAdmob;
            break;
        case id::kStepMaxMyOpenAd:
            if (kind == FullScreenSteps::SecondInterstitial) network = id::kApplovinMaxMy;
            break;
        case id::kStepFacebookNative:
        case id::kStepFacebookNative2:
            network = id::kFacebook;
            break;
        default:
            break;
    }
    // A mapped network must be registered as well. Whether it is enabled is left to the caller.
    if (network && registry.has(*network)) return network;
    return std::nullopt;
}

}  // namespace

AdapterList bannerAdapters(const AdsRegistry& registry, const std::vector<int>& steps) {
    // When no adapter is enabled the enabled test is dropped, so the list still names the
    // registered adapters instead of coming out empty.
    const bool someEnabled = registry.anyEnabled();
    AdapterList list;
    for (int value : steps) {
        if (AdsBase* adapter = registry.find(value)) {
            if (someEnabled && !adapter->isEnable()) continue;
            list.emplace_back(adapter);
        } else if (value == id::kStepAdmobNative) {
            // The banner-native of the low-floor adapter, whether or not it is enabled.
            if (AdsBase* lowFloor = registry.find(id::kAdmobLowFloor)) list.emplace_back(lowFloor);
        }
    }
    return list;
}

AdapterList bannerRotation(const AdsRegistry& registry, const std::vector<int>& steps,
                           const engine::Handle<AdsBase>& adsAdmob) {
    AdapterList list = bannerAdapters(registry, steps);
    if (list.empty())
        registry.forEach([&](int, AdsBase& adapter) {
            // The fallbacks come in the order in which the registry walks its adapters, not in any
            // configured order.
            if (adapter.isEnable() && isFallbackType(adapter.adsType)) list.emplace_back(&adapter);
        });
    // Added without an enabled test. With a null handle the rotation can still come out empty, so
    // a caller must allow for that.
    if (list.empty() && adsAdmob) list.push_back(adsAdmob);
    return list;
}

void filterSteps(const AdsRegistry& registry, FullScreenSteps kind, std::vector<int>& steps) {
    // The network is looked up for the test alone and the code itself stays: step code 20 remains
    // 20 when AdMob is enabled, so the walk still knows which format was asked for.
    std::erase_if(steps, [&](int value) {
        std::optional<int> network = networkFor(registry, kind, value);
        return !network || !registry.findEnabled(*network);
    });
}

void appendFallbackSteps(const AdsRegistry& registry, std::vector<int>& steps) {
    if (!steps.empty()) return;
    registry.forEach([&](int, AdsBase& adapter) {
        // The adapter's type is stored as the code, not the key under which the registry holds it.
        if (adapter.isEnable() && isFallbackType(adapter.adsType)) steps.push_back(adapter.adsType);
    });
    // AdMob is added even when it is not enabled, so the list is not empty on return.
    if (steps.empty()) steps.push_back(id::kAdmob);
}

AdapterList nativeAdapters(const AdsRegistry& registry) {
    AdapterList list;
    if (AdsBase* admob = registry.find(id::kAdmob)) list.emplace_back(admob);
    return list;
}

}  // namespace muster
