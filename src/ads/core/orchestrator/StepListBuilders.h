#pragma once
// The list builders: they turn the configured step lists of the policy in force into what the
// show and load walks use. Banner lists become lists of adapters; the interstitial, second
// interstitial and rewarded lists are filtered in place (a code no registered, enabled network
// can serve is removed from the policy itself until it is loaded, copied or parsed again);
// native ads always come from the AdMob adapter. Pure rules over the registry.

#include <vector>

#include "platform/core/Handle.h"

namespace muster {

class AdsBase;
class AdsRegistry;

using AdapterList = std::vector<engine::Handle<AdsBase>>;

// The full-screen kinds whose integer step lists are filtered in place.
enum class FullScreenSteps { Interstitial, SecondInterstitial, Rewarded };

// A banner step list's adapters: registered ids (an adapter switched off is skipped while some
// adapter is on), and step code 20 as the low-floor adapter when that is registered.
AdapterList bannerAdapters(const AdsRegistry& registry, const std::vector<int>& steps);
// The rotation list with its fallbacks: when empty, the enabled adapters of type 6 or 3, then
// the `adsAdmob` adapter.
AdapterList bannerRotation(const AdsRegistry& registry, const std::vector<int>& steps,
                           const engine::Handle<AdsBase>& adsAdmob);

// Removes from `steps` every value the kind's networks cannot serve.
void filterSteps(const AdsRegistry& registry, FullScreenSteps kind, std::vector<int>& steps);
// An empty rotation list of interstitials or rewarded ads takes the network of every enabled
// adapter of type 6 or 3, and when still empty network 0.
void appendFallbackSteps(const AdsRegistry& registry, std::vector<int>& steps);

// The native list: the AdMob adapter alone, when it is registered.
AdapterList nativeAdapters(const AdsRegistry& registry);

}  // namespace muster
