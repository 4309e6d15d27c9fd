/*
 * Tracks full-screen ads on screen and two daily allowances, each allowance held both in a member
 * and in the settings store. checkTotalShowGiftFull has to run before the subtracting methods,
 * because the members start at 0 and at 0 those methods return without writing. The milestone
 * check uses none of these members and works from stored shown counts alone.
 */
#include "ads/core/hooks/AdCounters.h"

#include <fmt/format.h>

#include <cstdint>

#include "ads/core/AdKeys.h"
#include "foundation/GameHelper.h"
#include "foundation/PlayerPrefsBase.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {
PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}
// Points per interstitial and per rewarded ad shown.
constexpr int64_t kPointsPerFull = 2;
constexpr int64_t kPointsPerGift = 3;
}  // namespace

void AdCounters::setIsAdsShowing(bool isshow) {
    if (isshow)
        ++count4AdShowing_;
    else if (count4AdShowing_ > 0)
        --count4AdShowing_;
    if (GameHelper* device = GameHelper::Instance()) device->setFlagAdShowing();
}

void AdCounters::checkTotalShowGiftFull(int fullTotalOfday, int giftTotalOfday, bool newDay) {
    countFullShowOfDay = prefs().get(ad_keys::kFullLeftToday.readAs(fullTotalOfday));
    countGiftShowOfDay = prefs().get(ad_keys::kGiftLeftToday.readAs(giftTotalOfday));
    if (!newDay) return;
    countFullShowOfDay = fullTotalOfday;
    countGiftShowOfDay = giftTotalOfday;
    prefs().set(ad_keys::kFullLeftToday, countFullShowOfDay);
    prefs().set(ad_keys::kGiftLeftToday, countGiftShowOfDay);
}

void AdCounters::subCountShowFull() {
    if (countFullShowOfDay <= 0) return;
    prefs().set(ad_keys::kFullLeftToday, --countFullShowOfDay);
}

void AdCounters::subCountShowGift() {
    if (countGiftShowOfDay <= 0) return;
    prefs().set(ad_keys::kGiftLeftToday, --countGiftShowOfDay);
}

void AdCounters::checkLogVipAds() {
    // In 64 bits: stored counts are not bounded.
    const int64_t points = kPointsPerFull * prefs().get(ad_keys::kFullShownCount) +
                           kPointsPerGift * prefs().get(ad_keys::kGiftShownCount);
    if (points <= LowPoint4LogVipAds) return;
    // Integer division rounds down to a step of 5: 7 interstitials and 3 rewarded ads give 14 + 9
    // = 23 points, so milestone 20 and SR_020. 15 points send nothing, while 16 already give
    // SR_015.
    const int milestone = int(points / StepPoint4LogVipAds * StepPoint4LogVipAds);
    if (milestone == prefs().get(ad_keys::kLastScoreMilestone)) return;
    prefs().set(ad_keys::kLastScoreMilestone, milestone);
    FIRhelper::logEvent(fmt::format("SR_{:03d}", milestone));
}

}  // namespace muster
