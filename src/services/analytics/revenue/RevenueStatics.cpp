/*
 * Guards changes of the AdMob divisor and restores the tuning, so that values set during one
 * engine run do not reach the next.
 */
#include "services/analytics/revenue/RevenueStatics.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Teardown.h"

namespace muster {

namespace {
// Registered during static initialisation; the constant exists only for that side effect.
[[maybe_unused]] const bool kResets = engine::Teardown::add([] { RevenueStatics::reset(); });
}

bool RevenueStatics::setAdmobRevenewDivide(int64_t divisor, const char* from) {
    if (divisor <= 0) {
        engine::Log::warning("mysdk: fir ad_va_divide=" + std::to_string(divisor) + " from " + from +
                             " ignored: not above 0, keeps " + std::to_string(AdmobRevenewDivide));
        return false;
    }
    AdmobRevenewDivide = divisor;
    return true;
}

// Repeats the initialisers in the header, so a start value must be changed in both places.
// `ValueDailyAdRevenew` starts at the `TroasTier` entry that `IdxTier` selects, 0.04.
void RevenueStatics::reset() {
    AdmobRevenewDivide = kDefaultDivide;
    isLogAdmobRevenueAppsFlyer = 1;
    isLogAdmobRevenueAppsFlyerinMe = 0;
    perPostAdVa = 100;
    perPostAdsNtSplash = 0.05f;
    perPostAdsNtFull2 = 0.5f;
    ValueDailyAdRevenew = 0.04f;
    TroasTier = {0.1f, 0.04f, 0.01f};
    AdTopThreshold = {0.047f, 0.066f, 0.097f, 0.135f, 0.234f};
    IdxTier = 1;
}

}  // namespace muster
