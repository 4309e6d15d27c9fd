#pragma once
// The subscriptions' rewards: for each subscription package of the catalogue in force that was
// bought, a first reward, then one reward per new local calendar day until the package's period
// is used up, each raised as InappHelper's subscription event with the package id and a day
// number from 1. Nothing records a purchase here (there is no store connection), so nothing
// starts it; the checks are there for the game to call.

#include <map>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"
#include "services/purchases/SubResultOb.h"

namespace muster {

class HandleSub : public engine::Component {
  public:
    static HandleSub* Instance() { return Registration::get(); }

    // The bought subscriptions by package id.
    std::map<std::string, SubResultOb> listSubs;

    // Rebuilds the list from the catalogue in force.
    void checkStartSub();
    // Gives the due rewards: first rewards, then daily ones.
    void checkHandSub();
    bool hasSub(const std::string& id) const { return listSubs.count(id) > 0; }
    bool isExpired(const std::string& id) const;
    // Clears the subscription removal bit (4) when no running subscription grants it.
    void checkHasSubContainRemoveAds();

    // Whether the last reward (device seconds) lies on an earlier local date than now.
    static bool isEarlierDay(int64_t lastSeconds, int64_t nowSeconds);
    // Local calendar days from `from` to `to` (device seconds), each year counted as 365 days.
    static int dayDifference(int64_t to, int64_t from);

    void awake() override;

  private:
    using Registration = engine::RegisteredInstance<HandleSub, engine::SecondInstance::DestroyComponent>;
};

}  // namespace muster
