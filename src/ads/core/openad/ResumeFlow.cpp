/*
 * Decides on each request whether an ad may show, tries the candidates in an order set by the
 * policy's type, and pauses the game once one shows. The interstitial reports back through
 * onResumeAdState, whose end states undo the pause. Pausing and resuming also set SDKManager's
 * flagTimeScale and call its CBPauseGame, when these exist.
 */
#include "ads/core/openad/ResumeFlow.h"

#include <fmt/format.h>

#include "ads/core/AdsHelper.h"
#include "ads/core/contract/AdNetworkIds.h"
#include "ads/networks/off/AdsToponMe.h"
#include "app/SDKManager.h"
#include "foundation/GameHelper.h"
#include "foundation/GameRes.h"
#include "foundation/device/GameHelperAndroid.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace muster {

ResumeFlow::ResumeFlow(AdsHelper& ads) : ads_(ads) {}

void ResumeFlow::run() {
    const bool busy = ads_.count4AdShowing > 0;
    // The device facade's one-shot veto after an ad click blocks this one return only.
    bool allowed = true;
    // Handled before the busy check can return, so the veto is used up even when another ad is on
    // screen.
    if (GameHelper* device = GameHelper::Instance(); device && !device->isAlowShowOpen) {
        allowed = false;
        device->isAlowShowOpen = true;
    }
    engine::Log::info(fmt::format("mysdk: ads resume open ad allowed={} busy={}", allowed, busy));
    if (!allowed || busy || ads_.isShowOpenAds(false) <= 0) return;

    const int type = ads_.currConfig.OpenAdShowtype;
    const bool splashFirst = type == kSplashFirstType || type == kOnRequestType;
    if (splashFirst && showOpenAds()) {
        pauseGame();
        return;
    }
    bool shown = ads_.showFull(kResumePlacement, GameRes::LevelCommon(), 0, 0, 0, false, false, false,
                               &ResumeFlow::onResumeAdState, false, false);
    // The splash ad is tried once per request: types 0 and 2 had their turn above. With type 3 a
    // refused interstitial leads here first, and to the plug-in's ad only if this fails too.
    if (!shown && !splashFirst) shown = showOpenAds();
    if (shown)
        pauseGame();
    else if (type == kPluginFallbackType)
        GameHelperAndroid::showAppOpenAd(false);
}

bool ResumeFlow::showOpenAds() {
    // Network 12 is registered only when the scene sets its slot; its splash ad never shows.
    auto* topon = dynamic_cast<AdsToponMe*>(ads_.adapters().find(ad_network::kTopon));
    return topon && topon->showSplashAds();
}

void ResumeFlow::pauseGame() {
    engine::Time::setTimeScale(0);
    if (SDKManager* sdk = SDKManager::Instance()) {
        sdk->flagTimeScale = 1;
        if (sdk->CBPauseGame) sdk->CBPauseGame(true);
    }
}

void ResumeFlow::resumeGame() {
    engine::Time::setTimeScale(1);
    if (SDKManager* sdk = SDKManager::Instance()) {
        sdk->flagTimeScale = 0;
        if (sdk->CBPauseGame) sdk->CBPauseGame(false);
    }
}

void ResumeFlow::onResumeAdState(AD_State state) {
    switch (state) {
        case AD_State::AD_SHOW_FAIL:
        case AD_State::AD_CLOSE:
        case AD_State::AD_SHOW_FAIL2:
        case AD_State::AD_CLOSE2:
            resumeGame();
            break;
        // Not an end of the ad, so the game stays paused.
        default:
            break;
    }
}

}  // namespace muster
