/*
 * Decides when a rewarded format may take an interstitial turn and asks the AdMob adapter to load
 * one. Loading and showing share one rule check, with loading given a head start. Counts and the
 * last show time are read back by load, which has to run before the checks for the limits since
 * install to hold, and onShown advances and stores them. A failed load may start one load of the
 * other format through the orchestrator's handle.
 */
#include "ads/core/second/RewardedFormats.h"

#include "ads/admob/AdsAdmobMy.h"
#include "ads/core/AdKeys.h"
#include "ads/core/AdsBase.h"
#include "ads/core/AdsHelper.h"
#include "app/SDKManager.h"
#include "foundation/GameHelper.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"

namespace muster {

namespace {
constexpr int64_t kMillisPerSecond = 1000;
// Loads start this long before the show rules allow a show.
constexpr int kLoadAheadSeconds = 30;
// fullRwType values: the rewarded interstitial, the rewarded-as-interstitial, and both orders.
constexpr int kRwInter = 0;
constexpr int kRwRw = 1;
constexpr int kInterThenRw = 2;
constexpr int kRwThenInter = 3;
// Loads here exactly as type 3 does: the rewarded ad first, then the rewarded interstitial.
constexpr int kOtherNetworksFirst = 4;
}  // namespace

void RewardedFormats::load() {
    auto& prefs = PlayerPrefsBase::Instance();
    fullRwNumTotal = prefs.get(ad_keys::kFullRwCount);
    // Widened first, because the stored seconds turned into milliseconds exceed 32 bits.
    fullRwTimeShow = int64_t(prefs.get(ad_keys::kFullRwShownSeconds)) * kMillisPerSecond;
}

bool RewardedFormats::allowed(int earlierSeconds) const {
    const ObjectAdsCf& cf = ads_.currConfig;
    // A negative type switches the formats off. The limits are totals: with a limit of 3, a count
    // of 3 already refuses.
    if (cf.fullRwType < 0 || fullRwNumTotal >= cf.fullRwNumTotal || fullRwNumSession >= cf.fullRwNumSession)
        return false;
    const int64_t now = GameHelper::CurrentTimeMilisReal();
    // Whole seconds, rounded toward zero, as the rules are given in seconds; the load rules are
    // the show rules less the lead. The show time comes from the UTC clock, so a difference may
    // be a little below zero; it rounds to 0 like any other.
    const int64_t earlier = earlierSeconds;
    auto seconds = [&](int64_t since) { return (now - since) / kMillisPerSecond; };
    // All three waits must have passed: since the game opened, since the session opened and since
    // the last show. With a fullRwDeltatime of 60, a load may start 30 seconds after the last
    // show, but a show needs 60.
    return seconds(ads_.timeOpenGame) >= cf.fullRwTimeStart - earlier &&
           seconds(ads_.timeOpenSession) >= cf.fullRwTimeSession - earlier &&
           seconds(fullRwTimeShow) >= cf.fullRwDeltatime - earlier;
}

bool RewardedFormats::checkShowLogicFullRw(const std::string& /*placement*/) const {
    return allowed(0);
}

void RewardedFormats::checkLoadLogicFullRw(const std::string& placement) {
    if (!allowed(kLoadAheadSeconds) || !ads_.adsAdmobMy.get()) return;
    loadFullRwCircle(placement, ads_.currConfig.fullRwType);
}

void RewardedFormats::loadFullRwCircle(const std::string& placement, int typeAds) {
    AdsBase* admob = ads_.adsAdmobMy.get();
    if (!admob) return;
    // The answer may come after the orchestrator has gone, so it holds a handle and looks the
    // object up again.
    engine::Handle<AdsHelper> live(&ads_);
    AdCallBack onAnswer = [live, placement, typeAds](AD_State s) {
        AdsHelper* ads = live.get();
        if (!ads || s != AD_State::AD_LOAD_FAIL) return;
        // Type 2 tries the rewarded interstitial and, on failure, calls again with type 1. Types 0
        // and 1 have no branch here, so the chain ends after the second load.
        if (typeAds == kInterThenRw)
            ads->rewardedFormats().loadFullRwCircle(placement, kRwRw);
        else if (typeAds == kRwThenInter || typeAds == kOtherNetworksFirst)
            ads->rewardedFormats().loadFullRwCircle(placement, kRwInter);
    };
    // Any type other than 0 and 2 loads the rewarded ad, an unknown number included.
    if (typeAds == kRwInter || typeAds == kInterThenRw)
        admob->loadFullRwInter(placement, std::move(onAnswer));
    else
        admob->loadFullRwRw(placement, std::move(onAnswer));
}

void RewardedFormats::loadFullRw4ThisTurn(const std::string& asked, int level, AdCallBack cb) {
    // "win" becomes "full_win", while "full_win" stays as it is.
    const std::string name = asked.starts_with("full_") ? asked : "full_" + asked;
    if (!ads_.isinitCall) return;
    const ObjectAdsCf& cf = ads_.currConfig;
    const SDKManager* sdk = SDKManager::Instance();
    // Without the manager the session count is 0, so a positive fullSessionStart refuses the load.
    const int sessions = sdk ? sdk->counSessionGame : 0;
    if (AdsHelper::isRemoveAds(0) || ads_.isNoAdsTime() || ads_.isDisableAds(1) ||
        sessions < cf.fullSessionStart || level < cf.fullLevelStart || ads_.countFullShowOfDay <= 0) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return;
    }
    // The rewarded counts and clocks are not consulted on this path, just the conditions above.
    if (ads_.adsAdmobMy.get()) loadFullRwCircle(name, cf.fullRwType);
}

void RewardedFormats::onShown() {
    fullRwTimeShow = SdkUtil::CurrentTimeMilis();
    fullRwNumTotal += 1;
    fullRwNumSession += 1;
    auto& prefs = PlayerPrefsBase::Instance();
    prefs.set(ad_keys::kFullRwCount, fullRwNumTotal);
    // Dropping the milliseconds keeps the value within an int; after a restart the show time reads
    // up to 999 ms earlier. The session count is not stored and begins again at 0 in the next run.
    prefs.set(ad_keys::kFullRwShownSeconds, int(fullRwTimeShow / kMillisPerSecond));
}

}  // namespace muster
