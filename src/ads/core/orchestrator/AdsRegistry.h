#pragma once
// The orchestrator's adapter registry: network id to adapter, in registration order. The scene
// sets one slot per network; creation registers the slots in a fixed order, and from then on an
// id counts as present only while its adapter lives: an id never registered, or registered with
// an empty or destroyed slot, yields no adapter, no step and no call wherever the registry is
// consulted. Step codes (a format of a network) resolve to their network's adapter here.

#include <functional>

#include "platform/core/Handle.h"
#include "platform/text/OrderedMap.h"

namespace muster {

class AdsBase;

// The adapter objects the scene sets, by their network; any may be empty.
struct AdapterSlots {
    engine::Handle<AdsBase> adsAdmob;  // decides whether network 0 is registered
    engine::Handle<AdsBase> adsAdmobMy;
    engine::Handle<AdsBase> adsAdmobMyLower;
    engine::Handle<AdsBase> adsFb;
    engine::Handle<AdsBase> adsIron;
    engine::Handle<AdsBase> adsApplovinMax;
    engine::Handle<AdsBase> adsApplovinMaxMy;
    engine::Handle<AdsBase> adsApplovinMaxLow;
    engine::Handle<AdsBase> adsMyTarget;
    engine::Handle<AdsBase> adsMyYandex;
    engine::Handle<AdsBase> adsToponMe;
};

class AdsRegistry {
  public:
    using List = engine::OrderedMap<int, engine::Handle<AdsBase>>;

    // Registers the slots: network 0 with `adsAdmobMy` only when `adsAdmob` is set, network 1
    // always, then 10, 3, 6, 60, 11, 8, 9 and 12 each only when its slot is set.
    void registerAdapters(const AdapterSlots& slots);

    // The live adapter registered under the id, or null.
    AdsBase* find(int id) const;
    // The same, only when the adapter is enabled.
    AdsBase* findEnabled(int id) const;
    bool has(int id) const { return find(id) != nullptr; }
    bool anyEnabled() const;
    // A step value's adapter: the enabled adapter registered under it, else the enabled adapter
    // of the network the step code stands for, else null.
    AdsBase* getAdsFromId(int type) const;
    // Every live adapter, in registration order, with its id.
    void forEach(const std::function<void(int id, AdsBase& adapter)>& visit) const;

    List listAds;
};

}  // namespace muster
