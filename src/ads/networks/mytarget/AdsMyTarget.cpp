/*
 * Supplies the constant table that fits the shared waterfall adapter to myTarget; the file has no
 * load or show logic of its own.
 */
#include "ads/networks/mytarget/AdsMyTarget.h"

#include "ads/networks/mytarget/AdsMyTargetBridge.h"

namespace muster {

// The list entries are addresses of configuration members, not copies of their contents, and the
// bridge entry is a function, so no bridge is fetched while this constant is being built.
const WaterfallTraits AdsMyTarget::kTraits{
    .adapterName = "mytarget",
    .network = "mytarget",
    .bannerList = &ObjectAdsCf::mytargetStepFloorECPMBanner,
    .fullList = &ObjectAdsCf::mytargetStepFloorECPMFull,
    .giftList = &ObjectAdsCf::mytargetStepFloorECPMGift,
    .bannerFloor = AdIdsConfig::Floor::TargetBanner,
    .fullFloor = AdIdsConfig::Floor::TargetFull,
    .giftFloor = AdIdsConfig::Floor::TargetGift,
    .bannerInitError = "mysdk: bn mytarget initBanner ex=",
    .fullInitError = "mysdk: mytarget initFull ex=",
    .giftInitError = "mysdk: ads gift mytarget initGift ex=",
    .unloadOnShow = false,
    .bridge = []() -> SlotPluginBridge* { return AdsMyTargetBridge::Instance(); },
    .events = AdsMyTargetBridge::sharedEvents,
};

}  // namespace muster
