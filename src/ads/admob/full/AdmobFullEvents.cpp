/*
 * Pairs each full-screen kind with pointers to the bridge's event members, so that one loop can
 * subscribe them all. joinAdmobFullEvents walks these rows, reads each event through its member
 * pointer and binds a handler that carries the row's kind, or the row's paidKind for the paid
 * event. A null pointer marks an event the kind lacks. That loop tests just finishShow and reward
 * for null, so the other event columns must be filled in each row.
 */
#include "ads/admob/full/AdmobFullEvents.h"

namespace muster {

namespace {
using E = AdsAdmobMyEvents;
using K = AdmobFullKind;
using P = AdmobPaidKind;

// clang-format off
const std::array<AdmobFullEventRow, kAdmobFullKindCount> kRows{{
    {K::NativeFull, &E::onNativeFullLoaded, &E::onNativeFullLoadFail, &E::onNativeFullShowed,
     &E::onNativeFullImpresstion, &E::onNativeFullClick, &E::onNativeFullDismissed, &E::onNativeFullFailedToShow,
     &E::onNativeFullFinishShow, nullptr, &E::onNativeFullPaid, P::NativeFull},
    {K::NativeIcFull, &E::onNativeIcFullLoaded, &E::onNativeIcFullLoadFail, &E::onNativeIcFullShowed,
     &E::onNativeIcFullImpresstion, &E::onNativeIcFullClick, &E::onNativeIcFullDismissed,
     &E::onNativeIcFullFailedToShow, &E::onNativeIcFullFinishShow, nullptr, &E::onNativeIcFullPaid, P::NativeIcFull},
    {K::Interstitial, &E::onInterstitialLoaded, &E::onInterstitialLoadFail, &E::onInterstitialShowed,
     &E::onInterstitialImpresstion, &E::onInterstitialClick, &E::onInterstitialDismissed,
     &E::onInterstitialFailedToShow, &E::onInterstitialFinishShow, nullptr, &E::onInterstitialPaid, P::Interstitial},
    {K::RwInter, &E::onInterRwInterLoaded, &E::onInterRwInterLoadFail, &E::onInterRwInterShowed,
     &E::onInterRwInterImpresstion, &E::onInterRwInterClick, &E::onInterRwInterDismissed,
     &E::onInterRwInterFailedToShow, &E::onInterRwInterFinishShow, &E::onInterRwInterReward, &E::onInterRwInterPaid,
     P::RwInter},
    {K::RwRw, &E::onInterRwRwLoaded, &E::onInterRwRwLoadFail, &E::onInterRwRwShowed, &E::onInterRwRwImpresstion,
     &E::onInterRwRwClick, &E::onInterRwRwDismissed, &E::onInterRwRwFailedToShow, &E::onInterRwRwFinishShow,
     &E::onInterRwRwReward, &E::onInterRwRwPaid, P::RwRw},
    {K::Rewarded, &E::onRewardLoaded, &E::onRewardLoadFail, &E::onRewardShowed, &E::onRewardImpresstion,
     &E::onRewardClick, &E::onRewardDismissed, &E::onRewardFailedToShow, &E::onRewardFinishShow, &E::onRewardReward,
     &E::onRewardPaid, P::Rewarded},
    // The app-open ad has no finish-show event.
    {K::OpenAd, &E::onOpenAdLoaded, &E::onOpenAdLoadFail, &E::onOpenAdShowed, &E::onOpenAdImpresstion,
     &E::onOpenAdClick, &E::onOpenAdDismissed, &E::onOpenAdFailedToShow, nullptr, nullptr, &E::onOpenAdPaid,
     P::OpenAd},
}};
// clang-format on
}  // namespace

// Hands out the table by reference; it has static storage, so the reference stays good while the
// program runs. The joining loop takes the kind from the row and not from its position, so the
// order of these rows carries no meaning, but a kind listed twice would have its events joined
// twice.
const std::array<AdmobFullEventRow, kAdmobFullKindCount>& admobFullEventRows() {
    return kRows;
}

}  // namespace muster
