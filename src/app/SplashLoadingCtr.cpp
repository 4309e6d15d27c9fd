/*
 * Runs the splash bar on game time and turns its percentage into the steps of loading the game
 * scene. showLoading resets the state; update then advances timeRun, derives the fill from it and
 * acts on the percentage. asyncLoadNext decides the ending: while it is empty the splash hands
 * over by itself when time is up, and while it is set the bar stops at 99% and the end only lets
 * the scene activate.
 */
#include "app/SplashLoadingCtr.h"

#include <algorithm>
#include <cmath>

#include "ads/core/AdsHelper.h"
#include "app/SDKManager.h"
#include "app/ShellKeys.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/RectTransform.h"

namespace muster {

namespace {
// The bar reaches this fill at three quarters of the splash time, and 1 at its end.
constexpr float kFirstLegFill = 0.9f;
constexpr float kFirstLegShare = 0.75f;
constexpr int kStartLoadPercent = 20;
constexpr int kAllowActivationPercent = 85;
constexpr int kLoadingCapPercent = 99;
constexpr int kFullPercent = 100;
// While the game scene activates the bar slows to this speed.
constexpr float kActivatingSpeed = 0.75f;
// Compared with kTime, not with the fill: 1 passes and 0.75 does not, so the slowdown is entered
// and logged once per activation.
constexpr float kSlowdownThreshold = 0.9f;
constexpr int kShortTimeLimit = 3;
constexpr int kDebugSplashVNSeconds = 3;
}  // namespace

int SplashLoadingCtr::CFShowSplashVN() {
    return PlayerPrefsBase::Instance().get(shell_keys::kSplashVnShow);
}
void SplashLoadingCtr::CFShowSplashVN(int value) {
    PlayerPrefsBase::Instance().set(shell_keys::kSplashVnShow, value);
}
int SplashLoadingCtr::CFDurationSplashVN() {
    return PlayerPrefsBase::Instance().get(shell_keys::kSplashVnDuration);
}
void SplashLoadingCtr::CFDurationSplashVN(int value) {
    PlayerPrefsBase::Instance().set(shell_keys::kSplashVnDuration, value);
}

// Splits the time at three quarters: 8 seconds give legs of 6 and 2. timeRun is kept, so a change
// during the run moves the bar: 3 seconds into 8 is 45%, into 6 it is 60%.
void SplashLoadingCtr::setDuration(float seconds) {
    toTimeWait = seconds;
    timestep1 = kFirstLegShare * toTimeWait;
    timestep2 = toTimeWait - kFirstLegShare * toTimeWait;
}

void SplashLoadingCtr::setText(const std::string& text) {
    if (txtFill) txtFill->text = text;
}

void SplashLoadingCtr::showLoading(float time, bool isWaitCondition, float minwait) {
    if (auto* rect = getComponent<engine::RectTransform>()) rect->stretch(0);
    // Held off while the splash runs; update raises it again when the time is up.
    if (SDKManager* sdk = SDKManager::Instance()) sdk->isAllowShowFirstOpen = false;
    isWaitConfig = isWaitCondition;
    minWait = std::max(minwait, kShortestSplash);
    setDuration(std::max(time, kShortestSplash));
    timeRun = 0;
    timer = 0;
    if (imgFill) imgFill->fillAmount = 0;
    setText("0%");
    percent_ = 0;
    asyncLoadNext.reset();
    kTime = 1;
    isFinishSplash = false;
    isLoadNext = false;
    tShow = SdkUtil::CurrentTimeMilis();
    if (SDKManager* sdk = SDKManager::Instance()) sdk->onChangePlacement("splash");
}

void SplashLoadingCtr::updateTimeSplash(int newTime) {
    // Zero and negative values also end up at 2 seconds, which keeps the divisor in update above
    // zero.
    setDuration(newTime < kShortTimeLimit ? kShortestSplash : float(newTime));
}

void SplashLoadingCtr::hideAndDestroy() {
    gameObject().setActive(false);
    engine::GameObject::destroy(&gameObject());
}

void SplashLoadingCtr::handOverAndHide(SDKManager* sdk) {
    engine::Handle<SplashLoadingCtr> self(this);  // the hand-over may destroy the splash
    try {
        if (sdk) sdk->onSplashFinishLoding(true);
    } catch (...) {
        if (self) hideAndDestroy();
        throw;
    }
    if (self) hideAndDestroy();
}

// Both keys write the stored setting. T makes the mark due after 3 seconds; Y stores -1, which
// fails the above-zero test in update. Neither lowers an isSplashVNDue already raised.
void SplashLoadingCtr::readDebugKeys() {
    engine::Input* input = engine::Input::currentOrNull();
    if (!input) return;
    if (input->keyPressedThisFrame(engine::keyFor('t'))) CFShowSplashVN(kDebugSplashVNSeconds);
    if (input->keyPressedThisFrame(engine::keyFor('y'))) CFShowSplashVN(-1);
}

void SplashLoadingCtr::update() {
    const float delta = engine::Time::deltaTime();
    // Counts plain frame time, so slowing the bar through kTime does not delay isSplashVNDue.
    timer += delta;
    readDebugKeys();
    int showVN = CFShowSplashVN();
    if (showVN > 0 && timer >= float(showVN)) isSplashVNDue = true;

    if (!asyncLoadNext || asyncLoadNext->isDone) {
        kTime = 1;
    } else if (asyncLoadNext->allowSceneActivation && kTime >= kSlowdownThreshold) {
        engine::Log::info("mysdk: splash loading 10");
        kTime = kActivatingSpeed;
    }
    timeRun += delta * kTime;

    const float T = toTimeWait;
    // With T = 8, 6 seconds give 6 * 0.9 / 0.75 / 8 = 0.9, and 7 seconds give 1 * 0.1 / 2 + 0.9 =
    // 0.95, so the legs meet without a jump.
    float fill =
        timeRun <= timestep1
            ? timeRun * kFirstLegFill / kFirstLegShare / T
            : (timeRun - timestep1) * (1 - kFirstLegFill) / (T * (1 - kFirstLegShare)) + kFirstLegFill;
    if (imgFill) imgFill->fillAmount = fill;
    int p = int(std::floor(fill * 100));
    // The last frame can overshoot T, so the number is capped; 100 is kept for a splash with no
    // load operation.
    p = std::min(p, asyncLoadNext ? kLoadingCapPercent : kFullPercent);
    percent_ = p;
    setText(std::to_string(p) + "%");

    SDKManager* sdk = SDKManager::Instance();
    if (timeRun >= T && !isFinishSplash) {
        isFinishSplash = true;
        setText(asyncLoadNext ? "99%" : "100%");
        percent_ = asyncLoadNext ? kLoadingCapPercent : kFullPercent;
        if (sdk) sdk->isAllowShowFirstOpen = true;
        setEnabled(false);
        if (!asyncLoadNext) {
            if (AdsHelper* ads = AdsHelper::Instance()) ads->hideBannerRect();
            // The hand-over may destroy this object, so nothing after it in update may touch a
            // member.
            handOverAndHide(sdk);
        } else {
            engine::Log::info("mysdk: splash loading 2");
            // The splash stays visible here, with its own updates switched off, while the scene
            // activates.
            asyncLoadNext->allowSceneActivation = true;
        }
        return;
    }

    if (!isLoadNext) {
        if (p < kStartLoadPercent) return;
        // Set before the scene index is tested, so the load is requested at most once per
        // showLoading, even when there is no scene to load.
        isLoadNext = true;
        if (sdk && sdk->IndexSceneLoading > 0) {
            engine::Log::info("mysdk: splash loading 0");
            sdk->startRoutine(sdk->loadSceneRoutine(engine::Handle<SplashLoadingCtr>(this)));
        }
    } else if (asyncLoadNext && p >= kAllowActivationPercent && !asyncLoadNext->allowSceneActivation) {
        engine::Log::info("mysdk: splash loading 1");
        // With T = 8 this comes after about 5.7 seconds, ahead of the end; from the next frame the
        // bar runs slower until the load is done.
        asyncLoadNext->allowSceneActivation = true;
    }
}

}  // namespace muster
