#pragma once
// The rewarded request of the ads orchestrator: whether a rewarded ad may show now, which network
// shows it (a high-priority AdMob ad first while the priority logic is on, otherwise the rotation
// list from its turning position and then the fallback list), a second full-screen ad with it or
// after it, and what the game's callback hears: AD_SHOW, AD_REWARD_OK or AD_REWARD_FAIL, one end,
// and AD_SHOW_MISS_CB when no end came within 3 s of game time. With ads removed the reward is
// granted inside the call. Times are device-clock milliseconds. Main thread only.

#include <cstdint>
#include <string>

#include "ads/core/AdState.h"

namespace muster {

class AdsHelper;

// What the game asked with its rewarded request, kept for the ad's callback.
struct GiftRequest {
    std::string placement;
    bool isShowWait = false;
    bool isHideBtClose = false;
    bool isAllowShow2 = false;
    bool isautoClosentfullwhenClick = false;
};

class RewardedShows {
  public:
    // `showGift`'s answers.
    static constexpr int kStarted = 0;
    static constexpr int kNotAllowed = -1;
    static constexpr int kNoNetwork = -2;
    static constexpr int kOtherAdOnScreen = -3;
    static constexpr int kSwitchedOff = -4;
    // The gate's answers.
    static constexpr int kGateNoneToday = -1;
    static constexpr int kGateShow = 1;
    static constexpr int kGateLoadOnly = 2;

    explicit RewardedShows(AdsHelper& ads) : ads_(ads) {}

    // The placement as the rewarded lists know it: "gift_" in front when missing.
    static std::string giftName(const std::string& placement);

    int showGift(const GiftRequest& request, int lv, AdCallBack cb);
    // -1 no allowance left today, 1 show, 2 only load ahead.
    int checkShowGift() const;
    bool showGiftCircle(const GiftRequest& request, float timeDelay);
    // The network of the rewarded ad that would show; the rotation does not move.
    std::string giftWillShow(const std::string& placement) const;
    bool isGift4Show(const std::string& placement, bool isAll) const;
    // 3 s (game time) after a rewarded ad started: the game hears AD_SHOW_MISS_CB when no end came.
    void waitCheckCbGiftErr();
    // The end of the request's pending rewarded ad, from the backdrop's control.
    void failPending();

    // The game's callback of the request in progress.
    AdCallBack _cbGiftShow;
    // The current rewarded ad has reported its end, or was given up.
    bool isGiftCallMissCB = false;
    // Only ever 0 here: the checks that act on 1 and 2 never act on rewarded ads.
    int statuschekAdsGiftErr = 0;

  private:
    // The adapter's states for one rewarded ad; `priority` adds the interstitial protection.
    AdCallBack rewardedCallback(GiftRequest request, bool priority);
    void onEnd(const GiftRequest& request, AD_State state);
    void protectNextInterstitial();
    void startBookkeeping();
    void forward(AD_State state);

    AdsHelper& ads_;
    // Counts the rewarded show attempts; an ad's answers are heard only while its attempt is the
    // latest (a show refused at once never answers).
    uint64_t requestId_ = 0;
};

}  // namespace muster
