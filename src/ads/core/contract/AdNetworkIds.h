#pragma once
// The numbers of a network step list. Each adapter has a network id (its `adsType`, and its key in
// the orchestrator's registry); a step code names one format of a network instead, and stands for
// that network wherever a list is resolved to an adapter.

#include <optional>

namespace muster::ad_network {

// Network ids.
inline constexpr int kAdmob = 0;     // the in-house AdMob adapter
inline constexpr int kFacebook = 1;  // switched off
inline constexpr int kIronSource = 3;
inline constexpr int kApplovinMax = 6;  // switched off
inline constexpr int kMyTarget = 8;
inline constexpr int kYandex = 9;
inline constexpr int kAdmobLowFloor = 10;  // the low-floor AdMob interstitials
inline constexpr int kApplovinMaxLow = 11;
inline constexpr int kTopon = 12;          // switched off
inline constexpr int kApplovinMaxMy = 60;  // the in-house MAX adapter; also its native step code

// Step codes: a format of a network.
inline constexpr int kStepAdmobNative = 20;         // native full-screen; banner-native in banner lists
inline constexpr int kStepAdmobOpenAd = 21;         // app-open ad as a second interstitial
inline constexpr int kStepAdmobRewardedInter = 24;  // rewarded interstitial
inline constexpr int kStepAdmobRewardedFull = 25;   // rewarded ad shown as an interstitial
inline constexpr int kStepIronRewarded = 30;
inline constexpr int kStepMaxMyNative = 60;
inline constexpr int kStepMaxMyOpenAd = 61;
inline constexpr int kStepMaxRewarded = 62;
inline constexpr int kStepFacebookNative = 70;  // 70 and 71 both show its native full-screen ad
inline constexpr int kStepFacebookNative2 = 71;

// The network a step code stands for; none for a value that is no step code (a network id
// included, apart from 60, which is both).
constexpr std::optional<int> networkOfStepCode(int code) {
    switch (code) {
        case kStepAdmobNative:
        case kStepAdmobOpenAd:
        case kStepAdmobRewardedInter:
        case kStepAdmobRewardedFull:
            return kAdmob;
        case kStepIronRewarded:
            return kIronSource;
        case kStepMaxMyNative:
        case kStepMaxMyOpenAd:
            return kApplovinMaxMy;
        case kStepMaxRewarded:
            return kApplovinMax;
        case kStepFacebookNative:
        case kStepFacebookNative2:
            return kFacebook;
        default:
            return std::nullopt;
    }
}

}  // namespace muster::ad_network
