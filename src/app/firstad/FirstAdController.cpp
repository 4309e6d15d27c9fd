/*
 * Times the tries for a launch's first full-screen ad and stops the game clock while a cover or
 * that ad is up. firstFrameGate can end the wait loop at once; otherwise frameStep drives it, and
 * its tries, like the one from checShowFirst, all go through doShowFirst, which either starts the
 * pause or undoes it. tcheckFirstShow is both the loop's clock and its end mark. isAdsShowFirsted
 * reads the other way round from its name: true means a first ad may still be shown.
 */
#include "app/firstad/FirstAdController.h"

#include <fmt/format.h>

#include "ads/core/AdsHelper.h"
#include "app/ShellKeys.h"
#include "foundation/GameHelper.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/device/GameHelperAndroid.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"

namespace muster {

namespace {
// isNewlogFirtOpen of 20 and above: kind − 20, without the second chance.
constexpr int kSecondChanceKindOffset = 20;
// Below this the clock counts as stopped and the loop runs on unscaled time.
constexpr float kStoppedScale = 0.00001f;
// OpenAdIsShowFirstOpen 2 keeps the loop trying after the splash.
constexpr int kKeepTryingAfterSplash = 2;
// Kinds of OpenAdShowtype in which the plug-in's own app-open ad takes part.
bool pluginAdTakesPart(int kind) {
    // The remaining kinds wait for a mediated interstitial behind the cover instead.
    return kind == 0 || kind == 2 || kind == 4;
}
constexpr int kPluginThenInterstitialKind = 2;
constexpr int kInterstitialAtTimeUpKind = 3;
constexpr const char* kSplashPlacement = "full_splash";

const char* trueFalse(bool value) {
    return value ? "True" : "False";
}
}  // namespace

FirstAdController::FirstAdController(engine::Handle<engine::GameObject>& cover, const int& launchCount)
    : cover_(cover), launchCount_(launchCount) {}

// Resets fields only; the time scale and the cover's visibility stay as they are.
void FirstAdController::reset() {
    CBPauseGame = nullptr;
    flagTimeScale = 0;
    stateShowFirstAds = 0;
    isAllowShowFirstOpen = true;
    isAdsShowFirsted = true;
    coverHoldsClock_ = false;
}

void FirstAdController::firstFrameGate() {
    if (AdsHelper::isRemoveAds(0)) {
        engine::Log::info("mysdk: sdkmanager removeads not show first");
        tcheckFirstShow = kLoopDone;
        return;
    }
    AdsHelper* ads = AdsHelper::Instance();
    // A missing ads helper counts as 0, which ends the loop just as an answer of 0 or 1 does.
    const int r = ads ? ads->isShowOpenAds(true) : 0;
    if (r == 0 || r == 1) {
        engine::Log::info(fmt::format("mysdk: ads open sdkmanager isshowopen={}", r));
        tcheckFirstShow = kLoopDone;
    }
}

void FirstAdController::checShowFirst() {
    const int showFirstOpen = PlayerPrefsBase::Instance().get(shell_keys::kShowFirstOpen);
    engine::Log::info(
        fmt::format("mysdk: SdkManager checShowFirst onfn loading isfirst={}, counSessionGame={}",
                    showFirstOpen, launchCount_));
    // The first launch tries only when the setting is 1; later launches try whatever it says.
    if (launchCount_ > 1 || (launchCount_ == 1 && showFirstOpen == 1)) doShowFirst(false, false);
    AdsHelper* ads = AdsHelper::Instance();
    // The loop's clock keeps running after this, but waitLoopStep returns before it tries
    // anything.
    if (ads && ads->currConfig.OpenAdIsShowFirstOpen != kKeepTryingAfterSplash) isAllowShowFirstOpen = false;
}

bool FirstAdController::doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
    engine::Log::info(
        fmt::format("mysdk: doShowFirst isSetAllowShowFirst={}, isAllow={}, isAdsShowFirsted={}",
                    trueFalse(isSetAllowShowFirst), trueFalse(isAllow), trueFalse(isAdsShowFirsted)));
    const bool removed = AdsHelper::isRemoveAds(0);
    if (!isAdsShowFirsted || removed) {
        // Removed ads also withdraw the loop's permission, so it stops asking.
        if (removed) isAllowShowFirstOpen = false;
        // A cover put up for this try must not stay over a stopped game.
        if (coverHoldsClock_) releaseClock();
        return false;
    }
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads || ads->isShowFulled) {
        hideCover();
        coverHoldsClock_ = false;
        engine::Time::setTimeScale(1);
        return false;
    }
    if (isSetAllowShowFirst) isAllowShowFirstOpen = isAllow;
    const int v = ads->isNewlogFirtOpen;
    if (v >= 0) {
        // For example, 21 gives kind 1 without a second chance, while 1 gives kind 1 with one as
        // long as the launch count is within the stored limit. A negative value skips the device
        // call and goes straight to releaseClock.
        const int kind = v < kSecondChanceKindOffset ? v : v - kSecondChanceKindOffset;
        const bool secondChance =
            v < kSecondChanceKindOffset &&
            launchCount_ <= PlayerPrefsBase::Instance().get(shell_keys::kLastSecondChanceLaunch);
        GameHelper* device = GameHelper::Instance();
        if (device && device->showAppOpenAdFirst(kind, secondChance)) {
            engine::Log::info(fmt::format("mysdk: doShowFirst show newlogic={}", v));
            tcheckFirstShow = kLoopDone;
            // One full-screen ad a launch: whichever try showed it, later tries show nothing.
            isAdsShowFirsted = false;
            // The pause now belongs to the ad, not the cover. Setting flagTimeScale to 1 starts
            // the frame count that frameStep uses to find a stuck pause.
            coverHoldsClock_ = false;
            flagTimeScale = 1;
            engine::Time::setTimeScale(0);
            if (CBPauseGame) CBPauseGame(true);
            return true;
        }
    }
    engine::Log::info(fmt::format("mysdk: doShowFirst not show newlogic={}", v));
    // Nothing was shown, so a clock stopped for the cover has to run again here.
    releaseClock();
    return false;
}

// Ends the loop and makes doShowFirst refuse later tries, including the one at the splash's end.
// The clock is not touched.
void FirstAdController::onFirstAdShow() {
    tcheckFirstShow = kLoopDone;
    isAdsShowFirsted = false;
}

void FirstAdController::frameStep() {
    AdsHelper* ads = AdsHelper::Instance();
    if (ads) {
        const float wait = float(ads->currConfig.OpenAdTimeWaitShowFirst);
        // kLoopDone is 10000, so setting the clock to it keeps this test false for any shorter
        // wait.
        if (tcheckFirstShow < wait) waitLoopStep(wait);
    }

    if (stateShowFirstAds == 1) {
        // The cover has stopped the game clock, so only unscaled time can count its second down.
        timeCount4ShowFirstAds += engine::Time::unscaledDeltaTime();
        if (timeCount4ShowFirstAds >= kCoverSeconds) {
            // Cleared before the try, so each cover leads to one try.
            stateShowFirstAds = 0;
            tryAt(5);
        }
    }

    // Only frames at time scale 0 are counted. From 1, the count passes 200 on the 200th such
    // frame, and a held pointer then resumes the game.
    if (flagTimeScale > 0 && engine::Time::timeScale() == 0) {
        ++flagTimeScale;
        engine::Input* input = engine::Input::currentOrNull();
        if (flagTimeScale > kStuckPauseFrames && input && input->pointerHeld()) {
            engine::Log::info("mysdk: sdkmanager first ad pause outlived its ad, resume on touch");
            flagTimeScale = 0;
            engine::Time::setTimeScale(1);
            hideCover();
        }
    }
}

void FirstAdController::waitLoopStep(float wait) {
    // Relies on frameStep having found the helper before calling.
    AdsHelper& ads = *AdsHelper::Instance();
    // Unscaled time lets the wait run out even while the game is paused.
    tcheckFirstShow += engine::Time::timeScale() <= kStoppedScale ? engine::Time::unscaledDeltaTime()
                                                                  : engine::Time::deltaTime();
    if (ads.isShowFulled) {
        tcheckFirstShow = kLoopDone;
        return;
    }
    // Checks come half a second apart, but the frame that reaches the wait always goes through, so
    // the time-up branches are not missed. Starting tpreCheck at -1 lets the first frame through
    // too.
    if (tcheckFirstShow - tpreCheck < kCheckInterval && tcheckFirstShow < wait) return;
    tpreCheck = tcheckFirstShow;
    if (!isAllowShowFirstOpen) return;

    const int kind = ads.currConfig.OpenAdShowtype;
    if (pluginAdTakesPart(kind)) {
        if (GameHelperAndroid::isOpenAdLoaded()) {
            // The loop ends before the try, so a failed try is not repeated from here.
            tcheckFirstShow = kLoopDone;
            tryAt(1);
        } else if (tcheckFirstShow >= wait) {
            // The clock has reached the wait, so this is the loop's last pass; kinds 0 and 4 let
            // it lapse without a try.
            if (kind == kPluginThenInterstitialKind && !ads.isShowFulled) {
                stateShowFirstAds = 0;
                tryAt(2);
            }
        } else if (tcheckFirstShow >= kInterstitialFallbackSeconds && kind == kPluginThenInterstitialKind &&
                   ads.isFull4Show(kSplashPlacement, true, true)) {
            // Reached only when the wait is longer than 12 seconds: a wait of 15 leaves the span
            // from 12 to 15, a wait of 10 leaves none.
            tcheckFirstShow = kLoopDone;
            tryAt(3);
        }
        return;
    }
    if (ads.isFull4Show(kSplashPlacement, true, true)) {
        tcheckFirstShow = kLoopDone;
        stateShowFirstAds = 1;
        showCover();
        // Tells doShowFirst to restart the clock if it refuses the try that follows the cover.
        coverHoldsClock_ = true;
        engine::Time::setTimeScale(0);
        timeCount4ShowFirstAds = 0;
        engine::Log::info("mysdk: sdkmanager wait show first ok");
    } else if (tcheckFirstShow >= wait && kind == kInterstitialAtTimeUpKind) {
        // Kind 3 makes a last try even with no interstitial ready; kind 1 gives up quietly.
        tcheckFirstShow = kLoopDone;
        tryAt(4);
    }
}

void FirstAdController::tryAt(int callSite) {
    // The number only tells the callers apart in the log; the try is the same for all five.
    engine::Log::info(fmt::format("mysdk: sdkmanager first ad try at call site {}", callSite));
    doShowFirst(false, false);
}

void FirstAdController::showCover() {
    if (engine::GameObject* cover = cover_.get()) {
        cover->setActive(true);
        for (auto& child : cover->children()) child->setActive(true);
    }
}

void FirstAdController::hideCover() {
    if (engine::GameObject* cover = cover_.get()) cover->setActive(false);
}

void FirstAdController::releaseClock() {
    hideCover();
    coverHoldsClock_ = false;
    flagTimeScale = 0;
    // Sets the scale to 1 rather than to whatever it was before the pause.
    engine::Time::setTimeScale(1);
}

}  // namespace muster
