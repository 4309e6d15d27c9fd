#pragma once
// The second full-screen ad of the ads orchestrator: an extra full-screen ad from its own step
// list that starts with an interstitial or rewarded ad, or right after it ends (an AdMob native
// full-screen or app-open ad, the low-floor interstitial, or a switched-off network's native or
// app-open ad). It belongs to its first ad's request: it shares the request's callback and its
// open count, so the caller hears AD_SHOW2 and one end, that of whichever ad ends last. Its gate
// has its own level, count, start and interval rules; its loads walk the same list. Times are
// device-clock milliseconds. Main thread only.

#include <string>

#include "ads/core/AdState.h"

namespace muster {

class AdsHelper;

// What `showFull2` is asked; the names are the orchestrator's.
struct SecondAdRequest {
    std::string placement;
    int level = 0;
    bool isHideBtClose = false;
    bool isFull = true;  // the first ad is an interstitial (else a rewarded ad)
    int typeShowOnPlaying = 0;
    bool isWaitAd = false;
    bool ischecknumover = false;
    float timeDelay = 0;  // the native delay, seconds
    std::string netFG;    // the first ad's network
    bool isautoClosentfullwhenClick = false;
};

class SecondAds {
  public:
    // The gate's answers.
    static constexpr int kShow = 1;
    static constexpr int kLoadOnly = 2;
    static constexpr int kNotYet = 0;
    static constexpr int kNoneToday = -1;
    static constexpr int kSwitchedOff = -2;

    explicit SecondAds(AdsHelper& ads) : ads_(ads) {}

    bool showFull2(const SecondAdRequest& request, AdCallBack cb);
    int checkShowFull2(const std::string& placement, int level, bool is4Load);
    void loadFull2(const std::string& placement, int level, AdCallBack cb);
    std::string full2WillShow(const std::string& placement, int lv);
    bool isFull24Show(const std::string& placement) const;

    // The callback that hears the second ad's states (the first ad's caller).
    AdCallBack _cbFull2Show;
    // Second-ad requests since the last one shown.
    int deltaloverCountFull2 = 100;

  private:
    bool showFull2Circle(const SecondAdRequest& request, bool isShowWait);
    // Tries one code of the list; true when its show started.
    bool tryShow(int code, const SecondAdRequest& request, float timeDelay, int timeNtDl);
    // One step of the load walk; `cb` is the caller's, held by the walk.
    void loadFull2Circle(const std::string& placement, AdCallBack cb);
    // Starts the code's load; false when the code is not loaded by the table (or has no adapter).
    bool loadCode(int code, const std::string& placement, AdCallBack step);
    AdCallBack secondCallback(bool isFull);
    void onEnd(bool isFull, AD_State state);

    AdsHelper& ads_;
};

}  // namespace muster
