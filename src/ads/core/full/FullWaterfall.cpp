/*
 * Builds the ordered list of step codes an interstitial show tries, and answers per code whether
 * an ad is ready and which network name it carries. fullShowList takes a fixed list for types 1 to
 * 7; otherwise it joins rewarded codes, the turned rotation list and the fallback list.
 * fullShowOpOf sorts codes into kinds, and the ready and name queries both switch on that kind, so
 * a new code has to be placed there first. Building a configured list can change the caller's
 * KindWalk and LevelRangeMemory.
 */
#include "ads/core/full/FullWaterfall.h"

#include <algorithm>

#include "ads/core/AdsBase.h"
#include "ads/core/contract/AdNetworkIds.h"
#include "ads/core/orchestrator/AdsRegistry.h"
#include "ads/core/orchestrator/ShowWalkState.h"
#include "ads/core/policy/ObjectAdsCf.h"

namespace muster {

using namespace ad_network;

namespace {
// The fixed lists of format types 1 to 7.
const std::vector<int>* fixedList(int formatType) {
    // Static storage keeps the returned pointer valid after the call. Type n sits at index n - 1,
    // so type 5 reads kLists[4], and inserting a row renumbers the types after it.
    static const std::vector<int> kLists[] = {
        {kStepAdmobNative},
        {kAdmobLowFloor},
        {kStepMaxMyNative},
        {kStepAdmobNative, kStepFacebookNative, kAdmobLowFloor, kStepMaxMyNative},
        {kAdmob, kStepAdmobNative, kStepFacebookNative, kAdmobLowFloor, kStepMaxMyNative},
        {kStepFacebookNative},
        {kStepFacebookNative, kStepAdmobNative},
    };
    // Null sends the caller on to the configured lists, which happens for type 0 and for 8 and
    // above.
    if (formatType < 1 || formatType > int(std::size(kLists))) return nullptr;
    return &kLists[formatType - 1];
}

bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

bool enabled(const AdsRegistry& registry, int network) {
    return registry.findEnabled(network) != nullptr;
}

// The rewarded formats put in front for format types 10 to 14.
std::vector<int> rewardedFront(int formatType, const ObjectAdsCf& policy, const AdsRegistry& registry) {
    switch (formatType - kRewardedFormatTypeBase) {
        case 0:
            return {kStepAdmobRewardedInter};
        case 1:
            return {kStepAdmobRewardedFull};
        case 2:
            return {kStepAdmobRewardedInter, kStepAdmobRewardedFull};
        case 3:
            return {kStepAdmobRewardedFull, kStepAdmobRewardedInter};
        // Type 14 is the only one that depends on configuration: a network's rewarded code is
        // added when its adapter is enabled and the policy's own rotation list names it. The two
        // AdMob codes follow in either case.
        case 4: {
            std::vector<int> front;
            if (enabled(registry, kIronSource) && contains(policy.fullStepShowCircle, kIronSource))
                front.push_back(kStepIronRewarded);
            if (enabled(registry, kApplovinMax) && contains(policy.fullStepShowCircle, kApplovinMax))
                front.push_back(kStepMaxRewarded);
            front.push_back(kStepAdmobRewardedFull);
            front.push_back(kStepAdmobRewardedInter);
            return front;
        }
        default:
            return {};
    }
}
}  // namespace

FullShowOp fullShowOpOf(int code) {
    switch (code) {
        case kStepAdmobNative:
        case kStepMaxMyNative:
        case kStepFacebookNative:
        case kStepFacebookNative2:
            return FullShowOp::Native;
        case kStepAdmobRewardedInter:
            return FullShowOp::RewardedInter;
        case kStepAdmobRewardedFull:
            return FullShowOp::RewardedFull;
        case kStepIronRewarded:
        case kStepMaxRewarded:
            return FullShowOp::Rewarded;
        default:
            return FullShowOp::Plain;
    }
}

FullShowList fullShowList(int formatType, const ObjectAdsCf& policy, const StepLevelShowfull* slvf,
                          const AdsRegistry& registry, KindWalk& walk, LevelRangeMemory& range) {
    if (const std::vector<int>* fixed = fixedList(formatType)) return {*fixed, -1};
    // A level range with an empty rotation list is passed over whole, its fallback list included,
    // so both lists come from the same source.
    const bool fromRange = slvf && !slvf->fullStepShowCircle.empty();
    const std::vector<int>& circle = fromRange ? slvf->fullStepShowCircle : policy.fullStepShowCircle;
    const std::vector<int>& fallback = fromRange ? slvf->fullStepShowRe : policy.fullStepShowRe;
    // Remembered bounds 1 and 10 against a new range 1 to 20 share the start, so the position and
    // the memory both stay; a range 21 to 30 differs in both and restarts at 0.
    if (fromRange && range.lvFullStepStart != slvf->startlevel && range.lvFullStepEnd != slvf->endLevel) {
        walk.rotation = 0;
        range.lvFullStepStart = slvf->startlevel;
        range.lvFullStepEnd = slvf->endLevel;
    }
    walk.fitRotation(circle.size());
    FullShowList list{rewardedFront(formatType, policy, registry), int(circle.size())};
    const size_t n = circle.size();
    // With circle {a, b, c} and rotation 2 the codes come out as c, a, b. An empty circle skips
    // the loop, so the modulo never divides by zero.
    for (size_t k = 0; k < n; ++k) list.codes.push_back(circle[(size_t(walk.rotation) + k) % n]);
    list.codes.insert(list.codes.end(), fallback.begin(), fallback.end());
    return list;
}

bool fullCodeReady(AdsBase& adapter, int code, const std::string& placement, bool nativeIsIcon,
                   bool plainForRewarded) {
    switch (fullShowOpOf(code)) {
        case FullShowOp::Native:
            if (code == kStepAdmobNative && nativeIsIcon)
                return adapter.getNativeIcFullLoaded(placement) >= 1;
            return adapter.getNativeFullLoaded(placement) >= 1;
        case FullShowOp::RewardedInter:
            return (plainForRewarded ? adapter.getFullLoaded(placement)
                                     : adapter.getFullRwInterLoaded(placement)) >= 1;
        case FullShowOp::RewardedFull:
            return (plainForRewarded ? adapter.getFullLoaded(placement)
                                     : adapter.getFullRwRwLoaded(placement)) >= 1;
        case FullShowOp::Rewarded:
            return (plainForRewarded ? adapter.getFullLoaded(placement) : adapter.getGiftLoaded(placement)) >=
                   1;
        case FullShowOp::Plain:
            return adapter.getFullLoaded(placement) >= 1;
    }
    return false;
}

std::string fullCodeNetName(AdsBase& adapter, int code) {
    switch (fullShowOpOf(code)) {
        case FullShowOp::RewardedInter:
            return adapter.getFullRwInterNetName();
        case FullShowOp::RewardedFull:
            return adapter.getFullRwRwNetName();
        case FullShowOp::Rewarded:
            return adapter.getGiftNetName();
        // Native and plain codes share this name, as the adapter is asked for no separate native
        // one.
        default:
            return adapter.getFullNetName();
    }
}

}  // namespace muster
