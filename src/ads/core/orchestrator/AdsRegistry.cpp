/*
 * Fills an ordered list of weak adapter handles from the scene's slots and answers lookups by
 * network id or step code. registerAdapters empties the list first, so a second call leaves no old
 * entries. The lookups check the handle each time, so an adapter destroyed after registration
 * drops out without being removed from the list.
 */
#include "ads/core/orchestrator/AdsRegistry.h"

#include "ads/core/AdsBase.h"
#include "ads/core/contract/AdNetworkIds.h"

namespace muster {

void AdsRegistry::registerAdapters(const AdapterSlots& slots) {
    namespace id = ad_network;
    listAds.clear();
    if (slots.adsAdmob) listAds.set(id::kAdmob, slots.adsAdmobMy);
    listAds.set(id::kFacebook, slots.adsFb);
    const std::pair<int, const engine::Handle<AdsBase>*> inOrder[] = {
        {id::kAdmobLowFloor, &slots.adsAdmobMyLower},
        {id::kIronSource, &slots.adsIron},
        {id::kApplovinMax, &slots.adsApplovinMax},
        {id::kApplovinMaxMy, &slots.adsApplovinMaxMy},
        {id::kApplovinMaxLow, &slots.adsApplovinMaxLow},
        {id::kMyTarget, &slots.adsMyTarget},
        {id::kYandex, &slots.adsMyYandex},
        {id::kTopon, &slots.adsToponMe},
    };
    for (const auto& [network, slot] : inOrder)
        if (*slot) listAds.set(network, *slot);
}

AdsBase* AdsRegistry::find(int id) const {
    const engine::Handle<AdsBase>* slot = listAds.find(id);
    // Null in two cases: the id has no entry, or the entry's handle no longer leads to an adapter.
    return slot ? slot->get() : nullptr;
}

AdsBase* AdsRegistry::findEnabled(int id) const {
    AdsBase* adapter = find(id);
    return adapter && adapter->isEnable() ? adapter : nullptr;
}

bool AdsRegistry::anyEnabled() const {
    for (const auto& [id, slot] : listAds)
        if (slot && slot->isEnable()) return true;
    return false;
}

AdsBase* AdsRegistry::getAdsFromId(int type) const {
    // The value is first taken as a network id; only when no enabled adapter has that id is it
    // read as a step code.
    if (AdsBase* adapter = findEnabled(type)) return adapter;
    std::optional<int> network = ad_network::networkOfStepCode(type);
    return network ? findEnabled(*network) : nullptr;
}

void AdsRegistry::forEach(const std::function<void(int id, AdsBase& adapter)>& visit) const {
    // Over a snapshot: a visit may destroy an adapter, whose handle then tests false.
    const List snapshot = listAds;
    for (const auto& [id, slot] : snapshot)
        if (AdsBase* adapter = slot.get()) visit(id, *adapter);
}

}  // namespace muster
