/*
 * Binds the shared slot waterfall to Yandex through one traits record, which each adapter keeps by
 * reference, so the record has static lifetime.
 */
#include "ads/networks/yandex/AdsMyYandex.h"

#include "ads/networks/yandex/AdsMyYandexBridge.h"

namespace muster {

// The bridge lambda spells out its return type because the field is a plain function pointer
// returning SlotPluginBridge*, and a lambda returning another pointer type would not convert.
const WaterfallTraits AdsMyYandex::kTraits{
    .adapterName = "myYandex",
    .network = "yandex",
    .bannerList = &ObjectAdsCf::yandexStepFloorECPMBanner,
    .fullList = &ObjectAdsCf::yandexStepFloorECPMFull,
    .giftList = &ObjectAdsCf::yandexStepFloorECPMGift,
    .bannerFloor = AdIdsConfig::Floor::YandexBanner,
    .fullFloor = AdIdsConfig::Floor::YandexFull,
    .giftFloor = AdIdsConfig::Floor::YandexGift,
    .bannerInitError = "mysdk: bn myYandex initBanner ex=",
    .fullInitError = "mysdk: full myYandex initFull ex=",
    .giftInitError = "mysdk: gift myYandex initGift ex=",
    .unloadOnShow = true,
    .bridge = []() -> SlotPluginBridge* { return AdsMyYandexBridge::Instance(); },
    .events = AdsMyYandexBridge::sharedEvents,
};

}  // namespace muster
