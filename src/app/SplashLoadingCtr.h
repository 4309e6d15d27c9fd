#pragma once
// The splash: a progress bar and its percentage, run for a configured time T while the game
// scene loads in the background with its activation held. The bar fills to 90 % over the first
// three quarters of T and to 100 % over the last quarter, on game time. At 20 % the controller
// starts loading the game scene; at 85 % (or when T is up) the scene may activate; once it is
// active the controller ends the splash. Without a scene to load it ends itself at T.

#include <cstdint>
#include <memory>

#include "platform/core/Handle.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace muster {

class SDKManager;

class SplashLoadingCtr : public engine::Component {
  public:
    static constexpr float kShortestSplash = 2;

    // ---- set by the resource ----
    engine::Handle<engine::Image> imgFill;
    engine::Handle<engine::Text> txtFill;

    // ---- run-time state ----
    float toTimeWait = kShortestSplash;
    float timestep1 = 0;
    float timestep2 = 0;
    float timeRun = 0;
    float kTime = 1;
    bool isFinishSplash = false;
    bool isLoadNext = false;
    std::shared_ptr<engine::AsyncOperation> asyncLoadNext;
    int64_t tShow = 0;
    float minWait = kShortestSplash;
    bool isWaitConfig = false;
    float timer = 0;
    // Raised once the splash has run CFShowSplashVN seconds (when that is above 0).
    bool isSplashVNDue = false;

    // Seconds after which a splash raises `isSplashVNDue`; "cf_show_splash_vn".
    static int CFShowSplashVN();
    static void CFShowSplashVN(int value);
    // The setting "cf_duration_splash_vn", in seconds.
    static int CFDurationSplashVN();
    static void CFDurationSplashVN(int value);

    // Starts the splash afresh: `time` seconds long (at least 2), the bar at 0%.
    void showLoading(float time, bool isWaitCondition, float minwait);
    // A new length in seconds; under 3 it is the shortest splash.
    void updateTimeSplash(int newTime);
    // The percentage shown, as a whole number.
    int percent() const { return percent_; }
    void setText(const std::string& text);
    // Hides the splash and destroys it at the frame's end.
    void hideAndDestroy();
    // The splash's last step: hands over to the game through `sdk` (when there is one), then
    // hides the splash, also when the hand-over throws, so that it never stays over the game.
    void handOverAndHide(SDKManager* sdk);

    void update() override;

  private:
    void setDuration(float seconds);
    void readDebugKeys();
    int percent_ = 0;
};

}  // namespace muster
