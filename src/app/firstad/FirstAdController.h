#pragma once
// The first full-screen ad of a launch: when to try it and what a try does. One try comes when
// the splash ends; a per-frame wait loop, which starts with the app, may try again while the ads
// configuration's wait lasts. While the ad is on screen the game clock stands at 0; before a
// mediated interstitial a cover can hide the game for one second of real time, and a guard
// resumes a pause that outlived its ad. A launch shows at most one such ad.
// The start-up controller keeps these fields under their own names (others read them there);
// the state lives here.

#include <functional>

#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"

namespace muster {

class FirstAdController {
  public:
    // What the controller reads of the start-up controller: the cover and the launch count.
    FirstAdController(engine::Handle<engine::GameObject>& cover, const int& launchCount);

    // ---- state (see the start-up controller's fields of the same names) ----
    float tcheckFirstShow = 0;  // wait-loop clock; kLoopDone ends the loop for good
    float tpreCheck = -1;
    bool isAllowShowFirstOpen = true;
    bool isAdsShowFirsted = true;
    int stateShowFirstAds = 0;  // 1 while the cover is up before an interstitial
    float timeCount4ShowFirstAds = 0;
    int flagTimeScale = 0;  // above 0 while a first ad holds the game paused; counts frames
    std::function<void(bool)> CBPauseGame;

    static constexpr float kLoopDone = 10000;
    // The cover stays up this long (real seconds) before the interstitial is tried.
    static constexpr float kCoverSeconds = 1;
    // From this clock value on, kind 2 also tries a ready interstitial.
    static constexpr float kInterstitialFallbackSeconds = 12;
    static constexpr float kCheckInterval = 0.5f;
    // Frames at time scale 0 after which a touch ends a first ad's pause.
    static constexpr int kStuckPauseFrames = 200;

    // Back to the values of a new launch.
    void reset();
    // At the controller's first frame: decides whether the wait loop runs at all.
    void firstFrameGate();
    // The try at the splash's end.
    void checShowFirst();
    // One try; true when an ad was shown.
    bool doShowFirst(bool isSetAllowShowFirst, bool isAllow);
    // The plug-in's own app-open ad has shown: no further first ad this launch.
    void onFirstAdShow();
    // The wait loop, the cover's count-down and the stuck-pause guard; once a frame.
    void frameStep();

  private:
    void waitLoopStep(float wait);
    void tryAt(int callSite);
    void showCover();
    void hideCover();
    // Ends whatever pause this controller holds (cover or ad) and lets the game run.
    void releaseClock();

    engine::Handle<engine::GameObject>& cover_;
    const int& launchCount_;
    // The cover's hold set the time scale to 0; a try that shows nothing gives it back.
    bool coverHoldsClock_ = false;
};

}  // namespace muster
