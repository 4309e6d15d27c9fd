#pragma once
// The rules of the remove-ads state as pure functions of stored values and clock readings: what
// the remove-ads mask takes away, which ad families the policy switches off, when the no-ads
// window is open, when a time-limited removal has run out, and whether a removal measured on
// server time still runs. Times are whole device seconds or minutes since 1970, as named.

#include <cstdint>

namespace muster::removal {

// Bits of the remove-ads mask; the purchase catalogue grants the same values.
inline constexpr int kAdsRemoved = 1;              // every kind but rewarded ads
inline constexpr int kAdsRemovedWithRewarded = 2;  // rewarded requests are granted without an ad
inline constexpr int kSubscriptionRemoval = 4;     // as 2, while a subscription lasts
inline constexpr int kTimedRemoval = 8;            // as 1, for the stored hours from the stored start
// The bits that stand without a time limit.
inline constexpr int kLastingRemovals = kAdsRemoved | kAdsRemovedWithRewarded | kSubscriptionRemoval;

// Ad families the policy can switch off (the kind flag of `isDisableAds`).
inline constexpr int kFamilyBanners = 0;
inline constexpr int kFamilyInterstitials = 1;  // with second and rewarded interstitials
inline constexpr int kFamilyRewarded = 2;

// The no-ads window lasts four hours from its start, its last minute included.
inline constexpr int64_t kNoAdsWindowMinutes = 240;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kMinutesPerHour = 60;

// Whether the mask removes ads: with `flagCheckGift` 1 whether it removes rewarded ads too
// (bits 2 or 4), with any other flag whether anything is removed.
constexpr bool removes(int mask, int flagCheckGift) {
    if (flagCheckGift == 1) return (mask & (kAdsRemovedWithRewarded | kSubscriptionRemoval)) != 0;
    return mask > 0;
}

// Whether the policy's kind mask switches the family off (its bit clear). Only the three family
// flags name a bit; any other flag switches nothing off.
constexpr bool familySwitchedOff(int maskAdsStatus, int flag) {
    constexpr int kBitOfFamily[] = {1, 2, 4};
    if (flag < kFamilyBanners || flag > kFamilyRewarded) return false;
    return (maskAdsStatus & kBitOfFamily[flag]) == 0;
}

// Whether the no-ads window that began at `startMinutes` is open at `nowMinutes`. Nothing stored
// (0) lies so far back that the window is closed.
constexpr bool noAdsWindowOpen(int64_t nowMinutes, int startMinutes) {
    return nowMinutes - startMinutes <= kNoAdsWindowMinutes;
}

// Whether a time-limited removal of `lengthSeconds` from `startSeconds` has run out at `nowSeconds`.
constexpr bool timedRemovalOver(int64_t nowSeconds, int startSeconds, int lengthSeconds) {
    return nowSeconds - startSeconds >= lengthSeconds;
}

// A removal measured on server time, with the server time fetched in this process.
struct ServerTimeRemoval {
    int lengthMinutes = 0;       // "ads_remove_inval"
    int beginServerMinutes = 0;  // "ads_remove_inval_tbegin"
    int timeOnline = -1;         // server minutes when fetched; -1 until then
    int timeWhenGetOnline = -1;  // device minutes at that moment; -1 until then
    bool switchedOn = false;     // the orchestrator's `cfStatusRemoveAdsInterval` is 1
};

// Whether the removal still runs at device minute `nowMinutes`: the minutes it had left when the
// server time was fetched have not yet passed on the device clock since then. A device clock set
// back to or before the fetch ends it.
constexpr bool serverRemovalRunning(const ServerTimeRemoval& r, int64_t nowMinutes) {
    if (r.lengthMinutes <= 0 || r.timeOnline <= 0 || !r.switchedOn) return false;
    if (nowMinutes <= r.timeWhenGetOnline) return false;
    const int64_t remaining = int64_t(r.beginServerMinutes) + r.lengthMinutes - r.timeOnline;
    return remaining > 0 && nowMinutes - r.timeWhenGetOnline < remaining;
}

}  // namespace muster::removal
