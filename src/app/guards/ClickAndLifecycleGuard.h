#pragma once
// Keeps app-open ads away while the player follows an ad they clicked, and looks after the app's
// pause, resume and low memory. A click forbids app-open ads; they are allowed again 2.5 s of
// game time later when the app stayed in front, or 0.35 s after the return when the click took
// the player away. The wait-for-ad overlay counts down here too: 1.05 s of game time times the
// time scale, so it stands still while the game clock is stopped.
// The start-up controller keeps the fields under their own names; the state lives here.

#include "platform/scene/Component.h"

namespace muster {

class ClickAndLifecycleGuard {
  public:
    // Timed re-allows run as delayed calls of `owner` (game time).
    explicit ClickAndLifecycleGuard(engine::Component& owner);

    bool isClickAd = false;
    int statusClickAd = 0;  // 1 while a click waits for its outcome
    float tShowWaitShowfull = 0;

    static constexpr double kReallowInAppSeconds = 2.5;
    static constexpr double kReallowAfterReturnSeconds = 0.35;
    static constexpr float kWaitOverlaySeconds = 1.05f;

    void onClickAd();
    void onApplicationPause(bool paused);
    void onLowMemory();
    void showWait4ShowFull();
    void closeWaitShowFull();
    // The overlay's count-down; once a frame.
    void frameStep();

  private:
    static void allowOpenAds(bool allow);
    static void setOverlayShown(bool shown);
    engine::Component& owner_;
};

}  // namespace muster
