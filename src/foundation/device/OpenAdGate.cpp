/*
 * Works out whether the plug-in may show its app-open ad, and runs the first ad of a launch as a
 * chain of fallbacks. The permission comes from the count of showing ads, the veto and the
 * player's level, and is pushed to GameHelperAndroid. States of the first ad come back through two
 * prepared callbacks, which take down the cover and let the game run again. The two flags are
 * references, so what is written here is seen at once by their holder.
 */
#include "foundation/device/OpenAdGate.h"

#include <fmt/format.h>

#include "ads/core/AdsBase.h"
#include "ads/core/AdsHelper.h"
#include "app/SDKManager.h"
#include "foundation/GameRes.h"
#include "foundation/SdkUtil.h"
#include "foundation/device/GameHelperAndroid.h"
#include "platform/core/Log.h"
#include "platform/time/Time.h"

namespace muster {

namespace {
constexpr const char* kFirstAdPlacement = "full_splash";
// Subtracted from flagShow to give an argument of the mediated showFull: 2 gives -1, 3 gives 0, 4
// gives 1.
constexpr int kMediatedImageKindBase = 3;

const char* trueFalse(bool value) {
    return value ? "True" : "False";
}

// The first ad is over (or never came): the cover goes and the game runs again.
void endFirstAdPause() {
    SDKManager* sdk = SDKManager::Instance();
    if (sdk) {
        if (engine::GameObject* cover = sdk->PopupShowFirstAds.get()) cover->setActive(false);
        sdk->flagTimeScale = 0;
    }
    // Done even without an SDKManager, so a missing one cannot leave the game's time stopped.
    engine::Time::setTimeScale(1);
    if (sdk && sdk->CBPauseGame) sdk->CBPauseGame(false);
}

void hideFirstAdCover() {
    if (SDKManager* sdk = SDKManager::Instance())
        if (engine::GameObject* cover = sdk->PopupShowFirstAds.get()) cover->setActive(false);
}
}  // namespace

// The low-floor one ends the pause on its fail or close, the mediated one also on the chained
// second ad's.
struct OpenAdGate::FirstAdCallbacks {
    AdCallBack lowFloor;
    AdCallBack mediated;
};

// Defined here, where FirstAdCallbacks is complete, because unique_ptr needs the whole type to
// delete it.
OpenAdGate::~OpenAdGate() = default;

OpenAdGate::OpenAdGate(bool& veto, bool& refusedByLevel)
    : isAlowShowOpen_(veto),
      isOpenAdCheck4Lv_(refusedByLevel),
      firstAd_(std::make_unique<FirstAdCallbacks>()) {
    // Neither callback captures the gate; each looks up the SDKManager when a state arrives.
    firstAd_->lowFloor = [](AD_State state) {
        if (state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE)
            endFirstAdPause();
        else if (state == AD_State::AD_SHOW)
            hideFirstAdCover();
    };
    firstAd_->mediated = [](AD_State state) {
        switch (state) {
            case AD_State::AD_SHOW_FAIL:
            case AD_State::AD_CLOSE:
            case AD_State::AD_SHOW_FAIL2:
            case AD_State::AD_CLOSE2:
                endFirstAdPause();
                break;
            case AD_State::AD_SHOW:
                hideFirstAdCover();
                break;
            default:
                break;
        }
    };
}

void OpenAdGate::setFlagAdShowing() {
    AdsHelper* ads = AdsHelper::Instance();
    // Without an AdsHelper the answer is yes, whatever the veto says. The veto is read here but
    // not used up.
    bool allow = !ads || (ads->count4AdShowing <= 0 && isAlowShowOpen_);
    setAllowShowOpenAd(allow);
}

void OpenAdGate::setAllowShowOpenAd(bool isShowopen) {
    SdkUtil::logd(std::string("GameHelper setAllowShowOpenAd=") + trueFalse(isShowopen));
    // Cleared first, so that after the call it is true just when the level turned the request
    // down. With a start level of 5, level 4 is refused and level 5 passes.
    isOpenAdCheck4Lv_ = false;
    AdsHelper* ads = AdsHelper::Instance();
    if (isShowopen && ads && GameRes::GetLevel(Level_type::Normal) < ads->currConfig.OpenadLvshow) {
        SdkUtil::logd("GameHelper setAllowShowOpenAd not meet level show open isShowopen -> false");
        isOpenAdCheck4Lv_ = true;
        isShowopen = false;
    }
    GameHelperAndroid::setAllowShowOpen(isShowopen);
}

// flagShow picks the steps: 1 tries the low-floor ad, 2 the low-floor and then the mediated one, 3
// and above the mediated one alone, and 0 or less goes straight to the plug-in's ad.
bool OpenAdGate::showAppOpenAdFirst(int flagShow, bool allow2) {
    engine::Log::info(
        fmt::format("mysdk: ads open GameHelper showAppOpenAdFirst isAlowShowOpen={} flagShow={} low2={}",
                    trueFalse(isAlowShowOpen_), flagShow, trueFalse(allow2)));
    AdsHelper* ads = AdsHelper::Instance();
    if (!isAlowShowOpen_ || !ads || ads->isShowOpenAds(true) <= 0) {
        // A set veto costs one attempt: it is lifted here, so the next call may go on.
        isAlowShowOpen_ = true;
        return false;
    }
    if (flagShow == 1 || flagShow == 2) {
        if (AdsBase* lowFloor = ads->adsAdmobMyLower.get())
            if (lowFloor->showFull(kFirstAdPlacement, 0, false, firstAd_->lowFloor)) return true;
    }
    if (flagShow >= 2) {
        if (ads->showFull(kFirstAdPlacement, GameRes::LevelCommon(), 0, flagShow - kMediatedImageKindBase, 0,
                          false, true, false, firstAd_->mediated, false, allow2))
            return true;
    }
    if (SDKManager* sdk = SDKManager::Instance()) sdk->currPlacement = kFirstAdPlacement;
    GameHelperAndroid::showAppOpenAd(true);
    // False although the plug-in's ad was asked for: true is kept for an interstitial that
    // accepted the request.
    return false;
}

void OpenAdGate::loadAppOpenAdFull4First() {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads || ads->isShowOpenAds(true) <= 0) return;
    ads->loadFull4ThisTurn(kFirstAdPlacement, true, GameRes::GetLevel(Level_type::Common), 0, false, nullptr);
}

}  // namespace muster
