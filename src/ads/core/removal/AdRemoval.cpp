/*
 * Keeps three independent ad removals: a bit mask with an optional timed part, a window counted
 * from a marked minute, and a removal measured on server time. The settings store holds the
 * lasting values, while a live object mirrors the timed part so that the frame step can test it
 * without reading the store. Grants and queries write to that mirror when they are given one. The
 * server-time removal needs a successful time fetch in this process before it can count as
 * running.
 */
#include "ads/core/removal/AdRemoval.h"

#include <utility>

#include "ads/core/AdKeys.h"
#include "ads/core/removal/RemovalRules.h"
#include "app/SDKManager.h"
#include "foundation/GameHelper.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/web/ApiManager.h"

namespace muster {

namespace {
// The expiry check runs once per this much game time.
constexpr float kExpiryCheckSeconds = 5;
// A failed server-time fetch is tried again this much game time later, up to this many fetches.
constexpr double kServerTimeRetrySeconds = 60;
// The first fetch counts too, so at most three retries follow it.
constexpr int kServerTimeFetches = 4;
// Grants whose start is given as this or less start now.
constexpr int kLatestStartMeaningNow = 9999;
constexpr int64_t kMillisPerSecond = 1000;
constexpr int64_t kMillisPerMinute = 60'000;

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}
int64_t deviceSeconds() {
    return GameHelper::CurrentTimeMilisReal() / kMillisPerSecond;
}
int64_t deviceMinutes() {
    return GameHelper::CurrentTimeMilisReal() / kMillisPerMinute;
}
// Hours as seconds, in 32-bit arithmetic that wraps rather than overflowing.
int hoursAsSeconds(int hours) {
    // 596523 hours give 2147482800 seconds, which still fits an int; one hour more passes the
    // limit and wraps to a negative number.
    return int(int64_t(hours) * removal::kSecondsPerHour);
}
}  // namespace

// Besides answering, this brings the live state in line with the stored mask, so a query can
// change the object.
bool AdRemoval::isRemoveAds(AdRemoval* live, int flagCheckGift) {
    const int mask = prefs().get(ad_keys::kRemoveAdsMask);
    if (live) {
        if ((mask & removal::kTimedRemoval) == 0) {
            live->flagTimeRmAd = 0;
            live->timeRmAd = 0;
        } else if (live->flagTimeRmAd <= 0) {
            // Reloaded just while the live start is unset, as after a launch; a start already held
            // is kept.
            live->flagTimeRmAd = prefs().get(ad_keys::kTimedRemovalStart);
            live->timeRmAd = hoursAsSeconds(prefs().get(ad_keys::kTimedRemovalHours));
        }
    }
    // A mask of 8 answers true for flag 0 but false for flag 1, as timed removal leaves rewarded
    // ads.
    return removal::removes(mask, flagCheckGift);
}

bool AdRemoval::grant(AdRemoval* live, int flag, int timeRemoveHours, int timeBuy) {
    if (flag <= 0) return false;
    int bits = flag;
    if (timeRemoveHours > 0) {
        if (timeBuy <= kLatestStartMeaningNow) timeBuy = int(deviceSeconds());
        if (live) {
            live->flagTimeRmAd = timeBuy;
            live->timeRmAd = hoursAsSeconds(timeRemoveHours);
        }
        prefs().set(ad_keys::kTimedRemovalHours, timeRemoveHours);
        prefs().set(ad_keys::kTimedRemovalStart, timeBuy);
        // The timed bit replaces the bits asked for: flag 1 with 24 hours stores 8, not 1, so
        // nothing lasting remains after expiry.
        bits = removal::kTimedRemoval;
    }
    // Or-ing keeps earlier purchases: a mask of 1 becomes 9 with a timed grant. A second timed
    // grant overwrites start and length instead of adding hours.
    prefs().set(ad_keys::kRemoveAdsMask, prefs().get(ad_keys::kRemoveAdsMask) | bits);
    GameHelper::setRemoveAds4OpenAds(1);
    return true;
}

void AdRemoval::ResetAdsTime() {
    flagTimeRmAd = 0;
    timeRmAd = 0;
    prefs().set(ad_keys::kTimedRemovalStart, 0);
    prefs().set(ad_keys::kTimedRemovalHours, 0);
    // A mask of 9 becomes 1 here, so a lasting purchase outlives the expiry and the plug-in's
    // app-open ads stay removed.
    const int kept = prefs().get(ad_keys::kRemoveAdsMask) & removal::kLastingRemovals;
    prefs().set(ad_keys::kRemoveAdsMask, kept);
    if (kept == 0) GameHelper::setRemoveAds4OpenAds(0);
}

void AdRemoval::resetAdsSub() {
    const int mask = prefs().get(ad_keys::kRemoveAdsMask);
    // A mask of 5 becomes 1; a bit outside these three is cleared as well.
    constexpr int kKept = removal::kAdsRemoved | removal::kAdsRemovedWithRewarded | removal::kTimedRemoval;
    prefs().set(ad_keys::kRemoveAdsMask, mask & kKept);
}

int64_t AdRemoval::timePurchaseRemoveAdWithTime() {
    if (prefs().get(ad_keys::kRemoveAdsMask) <= 0) return 0;
    // Widened before multiplying, since present-day seconds times 1000 do not fit 32 bits.
    return int64_t(prefs().get(ad_keys::kTimedRemovalStart)) * kMillisPerSecond;
}

void AdRemoval::step(float scaledDeltaSeconds) {
    // A zero start or length marks no timed removal, which is also how ResetAdsTime stops further
    // checks.
    if (flagTimeRmAd <= 0 || timeRmAd <= 0) return;
    time4CheckTimeRm += scaledDeltaSeconds;
    if (time4CheckTimeRm < kExpiryCheckSeconds) return;
    time4CheckTimeRm = 0;
    // Game time just paces the check; expiry itself is judged on the device clock. A start of 1000
    // with a length of 3600 is over from second 4600 on.
    if (removal::timedRemovalOver(deviceSeconds(), flagTimeRmAd, timeRmAd)) ResetAdsTime();
}

bool AdRemoval::isNoAdsTime() {
    return removal::noAdsWindowOpen(deviceMinutes(), prefs().get(ad_keys::kNoAdsWindowStart));
}

void AdRemoval::setStartTimeNoAds() {
    prefs().set(ad_keys::kNoAdsWindowStart, int(deviceMinutes()));
}

void AdRemoval::noteServerTime(int64_t serverMillis) {
    if (SDKManager* sdk = SDKManager::Instance()) {
        // Both readings belong to one moment and must be set together, as the remaining time is
        // computed from the pair.
        sdk->timeOnline = int(serverMillis / kMillisPerMinute);
        sdk->timeWhenGetOnline = int(deviceMinutes());
    }
}

void AdRemoval::removeAdsWithTimeInterval(int hours, std::function<void(bool)> result) {
    // Captures no object pointer, so the answer may arrive after this object has gone.
    auto answered = [hours, result = std::move(result)](bool ok, int64_t serverMillis) {
        // The caller hears the outcome before the new removal is stored.
        if (result) result(ok);
        if (!ok) return;
        noteServerTime(serverMillis);
        prefs().set(ad_keys::kServerRemovalMinutes, int(int64_t(hours) * removal::kMinutesPerHour));
        prefs().set(ad_keys::kServerRemovalBegin, int(serverMillis / kMillisPerMinute));
    };
    if (ApiManager* api = ApiManager::Instance())
        api->getTimeOnline(std::move(answered));
    else
        answered(false, 0);
}

void AdRemoval::checkRemoveAdsInterval() {
    if (prefs().get(ad_keys::kServerRemovalMinutes) <= 0) return;
    // Counted before the fetch, so the answer to the fourth one already sees the limit reached.
    ++countTryCheckRemoveInterval;
    ApiManager* api = ApiManager::Instance();
    if (!api) return;
    // The answer may come after the orchestrator has gone: it then changes nothing of it.
    engine::Handle<engine::Component> alive(&host_);
    api->getTimeOnline([this, alive](bool ok, int64_t serverMillis) {
        if (ok) {
            noteServerTime(serverMillis);
            return;
        }
        // The handle is tested first because the count is a member, and reading it needs the
        // object to exist.
        if (!alive || countTryCheckRemoveInterval >= kServerTimeFetches) return;
        host_.invoke([this] { checkRemoveAdsInterval(); }, kServerTimeRetrySeconds);
    });
}

bool AdRemoval::isRemoveAdsInterval() const {
    removal::ServerTimeRemoval r;
    r.lengthMinutes = prefs().get(ad_keys::kServerRemovalMinutes);
    r.beginServerMinutes = prefs().get(ad_keys::kServerRemovalBegin);
    r.switchedOn = cfStatusRemoveAdsInterval == 1;
    // Without the manager the time stays at -1, which reads as not running.
    if (SDKManager* sdk = SDKManager::Instance()) {
        r.timeOnline = sdk->timeOnline;
        r.timeWhenGetOnline = sdk->timeWhenGetOnline;
    }
    // With begin 1000, length 120 and server minute 1060 fetched at device minute 5000, 60 minutes
    // remain, and the removal runs from device minute 5001 to 5059.
    return removal::serverRemovalRunning(r, deviceMinutes());
}

}  // namespace muster
