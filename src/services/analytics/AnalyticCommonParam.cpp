/*
 * Passes the analytics counters straight through to the stored settings, one getter and one setter
 * for each key. The component keeps no copy, so there is nothing to load or save. Setters replace
 * the stored value and do not add to it, so counting up means reading, adding and writing back.
 */
#include "services/analytics/AnalyticCommonParam.h"

#include "foundation/PlayerPrefsBase.h"
#include "services/ServiceKeys.h"

namespace muster {

namespace {
namespace keys = service_keys;
int read(IntKey key) {
    return PlayerPrefsBase::Instance().get(key);
}
void write(IntKey key, int value) {
    PlayerPrefsBase::Instance().set(key, value);
}
}  // namespace

void AnalyticCommonParam::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed
}

int AnalyticCommonParam::countShowAdsFull() const {
    return read(keys::kCountShowAdsFull);
}
// With 4 stored, a caller counts one more ad by passing countShowAdsFull() + 1, which stores 5.
void AnalyticCommonParam::countShowAdsFull(int value) {
    write(keys::kCountShowAdsFull, value);
}
int AnalyticCommonParam::countShowAdsGift() const {
    return read(keys::kCountShowAdsGift);
}
void AnalyticCommonParam::countShowAdsGift(int value) {
    write(keys::kCountShowAdsGift, value);
}
int AnalyticCommonParam::spendMoneyBuySkin() const {
    return read(keys::kSpendMoneyBuySkin);
}
void AnalyticCommonParam::spendMoneyBuySkin(int value) {
    write(keys::kSpendMoneyBuySkin, value);
}
int AnalyticCommonParam::selectCurrentGun() const {
    return read(keys::kSelectCurrentGun);
}
void AnalyticCommonParam::selectCurrentGun(int value) {
    write(keys::kSelectCurrentGun, value);
}
int AnalyticCommonParam::spendMoneyBuyGun() const {
    return read(keys::kSpendMoneyBuyGun);
}
// This also moves totalSpendMoney(), which returns this same value; money spent on skins is not
// part of it.
void AnalyticCommonParam::spendMoneyBuyGun(int value) {
    write(keys::kSpendMoneyBuyGun, value);
}
int AnalyticCommonParam::totalEarnMoney() const {
    return read(keys::kTotalEarnMoney);
}
void AnalyticCommonParam::totalEarnMoney(int value) {
    write(keys::kTotalEarnMoney, value);
}

}  // namespace muster
