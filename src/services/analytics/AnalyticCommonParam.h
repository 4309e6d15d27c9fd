#pragma once
// Analytics counters that outlive the run, kept in the settings: the interstitials and rewarded
// ads shown (counted by the ads orchestrator), and the game's spending and earnings.

#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class AnalyticCommonParam : public engine::Component {
  public:
    static AnalyticCommonParam* Instance() { return Registration::get(); }

    int countShowAdsFull() const;
    void countShowAdsFull(int value);
    int countShowAdsGift() const;
    void countShowAdsGift(int value);
    int spendMoneyBuySkin() const;
    void spendMoneyBuySkin(int value);
    int selectCurrentGun() const;
    void selectCurrentGun(int value);
    int spendMoneyBuyGun() const;
    void spendMoneyBuyGun(int value);
    int totalEarnMoney() const;
    void totalEarnMoney(int value);
    // What was spent in all: the money spent on guns.
    int totalSpendMoney() const { return spendMoneyBuyGun(); }

    void LoadData() {}
    void saveData() {}

    void awake() override;

  private:
    using Registration =
        engine::RegisteredInstance<AnalyticCommonParam, engine::SecondInstance::DestroyComponent>;
};

}  // namespace muster
