/*
 * Decides whether a second full-screen ad may accompany a first one, then tries the configured
 * step codes until an adapter starts a show. showFull2 asks the gate, counts requests and hands
 * over to showFull2Circle; when the gate answers load-only, or no code starts, it begins a load
 * walk for a later request instead. Show and load walks share the orchestrator's full2 state and
 * go on to the next code after a failure. States of the shown ad return through secondCallback,
 * which forwards them to _cbFull2Show and settles the shared open count in onEnd.
 */
#include "ads/core/second/SecondAds.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "ads/admob/AdsAdmobMy.h"
#include "ads/core/AdKeys.h"
#include "ads/core/AdsBase.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/orchestrator/StepWalk.h"
#include "ads/core/second/SecondAdRules.h"
#include "app/SDKManager.h"
#include "foundation/GameHelper.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/engine/Engine.h"
#include "platform/web/Web.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {
// The second-ad step codes.
constexpr int kLowFloorFull = 10;
constexpr int kAdmobNativeFull = 20;
constexpr int kAdmobOpenAd = 21;
constexpr int kMaxNativeFull = 60;
constexpr int kMaxOpenAd = 61;
constexpr int kFbNative = 70;
constexpr int kFbNativeToo = 71;
// The AdMob family's network id, for the codes it alone loads.
constexpr int kAdmobNetwork = 0;
// fullFlagFor2vscl bits: second ads with interstitials, with rewarded ads.
constexpr int kWithInterstitials = 1;
// The gate only asks whether either bit is set: 1, 2 and 3 pass, while 4 has neither and counts as
// switched off.
constexpr int kWithRewarded = 2;
// full2TypeShow from which a second ad follows its first ad's end (and code 10 is always tried).
constexpr int kAfterEnd = 4;
// Below this time since the first open and since the run started, a not-yet gate still loads.
constexpr int64_t kFreshInstall = 20'000;
constexpr int64_t kMillisPerSecond = 1000;
constexpr float kWaitDelay = 1.0f;

int64_t now() {
    return GameHelper::CurrentTimeMilisReal();
}

bool offline() {
    engine::Web* web = engine::Engine::current().service<engine::Web>();
    return web && !web->reachable();
}

void check(const std::string& event) {
    FIRhelper::logEvent4CheckErr(event);
}

bool contains(const std::vector<int>& list, int code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}
}  // namespace

// Returns at the first rule that fails and logs the reason. Both positive answers, kShow and
// kLoadOnly, permit a load, which is why loadFull2 tests for a result above zero. It is not a pure
// query: the clock check below can restart the stored first-open time.
int SecondAds::checkShowFull2(const std::string& /*placement*/, int level, bool is4Load) {
    const ObjectAdsCf& cf = ads_.currConfig;
    if (is4Load) level += 1;
    if (!(cf.fullFlagFor2vscl & (kWithInterstitials | kWithRewarded))) {
        check("check_full_2_f31_" + std::to_string(cf.fullFlagFor2vscl));
        return kSwitchedOff;
    }
    if (level < cf.full2LevelStart) {
        check("check_full_2_f32_" + std::to_string(cf.full2LevelStart) + "_" + std::to_string(level));
        return kNotYet;
    }
    if (ads_.countFullShowOfDay <= 0) {
        check("check_full_2_f33_" + std::to_string(ads_.countFullShowOfDay) + "_" +
              std::to_string(cf.fullTotalOfday));
        return kNoneToday;
    }
    auto& prefs = PlayerPrefsBase::Instance();
    const int shown = prefs.get(ad_keys::kFullShownCount);
    if (shown < cf.full2CountFull) {
        check("check_full_2_f34_" + std::to_string(shown) + "_" + std::to_string(cf.full2CountFull));
        return kNotYet;
    }
    const int64_t t = now();
    // A first-open time at or ahead of now, as after the device clock was set back, would give an
    // age of zero or less. It restarts at now, so sinceOpen becomes 0 and a positive
    // full2Starttime has to pass again.
    if (t - ads_.timeOpenGame <= 0) {
        ads_.timeOpenGame = t;
        prefs.set(ad_keys::kFirstOpenSeconds, int(t / kMillisPerSecond));
    }
    const int64_t sinceOpen = t - ads_.timeOpenGame;
    const int64_t sinceRun = t - ads_.timeOpenSession;
    // Both waits must be over before the interval counts. With full2Deltatime at 60000, a request
    // 45 s after tFull2Show gets kLoadOnly: fetch now, show later.
    if (sinceOpen >= cf.full2Starttime && sinceRun >= cf.full2Sessiontime) {
        if (t - ads_.tFull2Show >= cf.full2Deltatime) return kShow;
        check("check_full_2_f37_" + std::to_string(cf.full2Deltatime));
        return kLoadOnly;
    }
    // Reached only while one of the waits still runs. At 15 s after both the first open and the
    // run's start a load is allowed; at 25 s the answer is kNotYet.
    if (sinceOpen < kFreshInstall && sinceRun < kFreshInstall) {
        check("check_full_2_f35");
        return kLoadOnly;
    }
    check("check_full_2_f36");
    return kNotYet;
}

bool SecondAds::showFull2(const SecondAdRequest& asked, AdCallBack cb) {
    SecondAdRequest request = asked;
    request.placement = second::full2Name(asked.placement);
    const std::string& name = request.placement;
    if (AdsHelper::isRemoveAds(0) || ads_.isNoAdsTime() || ads_.isRemoveAdsInterval() ||
        ads_.isDisableAds(1)) {
        check("check_full_2_f1");
        return false;
    }
    if (request.typeShowOnPlaying >= 1) {
        check("check_full_2_f2");
        return false;
    }
    ads_.levelCurr4Full = request.level;
    const int gate = checkShowFull2(name, request.level, false);
    if (gate != kShow) {
        if (gate == kLoadOnly) loadFull2(name, request.level, nullptr);
        check("check_full_2_f3");
        return false;
    }
    const ObjectAdsCf& cf = ads_.currConfig;
    if (request.ischecknumover) {
        // Starting at 100, the counter lets the first counted request of a run pass a full2Numover
        // of up to 100. A show resets it to 0, so with full2Numover at 3 the next two requests are
        // refused and the third is tried. A failed show does not reset it.
        deltaloverCountFull2 += 1;
        if (deltaloverCountFull2 < cf.full2Numover) {
            check("check_full_2_f4_" + std::to_string(cf.full2Numover));
            return false;
        }
    }
    ads_.walkState().full2.fitRotation(cf.full2StepShowCircle.size());
    FIRhelper::logEvent("show_ads_full2_call");
    // Stored before the walk, because secondCallback reads this member when a state arrives, which
    // could be before the adapter's show call returns.
    _cbFull2Show = std::move(cb);
    if (showFull2Circle(request, request.isWaitAd)) {
        ads_.isFullCallMissCB = false;
        ads_.deltaloverCountFull = 0;
        deltaloverCountFull2 = 0;
        AdsHelper::CBShowFullGift().raise(1);
        return true;
    }
    if (offline()) FIRhelper::logEvent("show_ads_full2_fail_not_con");
    loadFull2(name, ads_.levelCurr4Full, nullptr);
    return false;
}

// Stops at the first code that starts. Without the main AdMob adapter nothing is tried, even when
// the list holds only codes of other adapters.
bool SecondAds::showFull2Circle(const SecondAdRequest& request, bool isShowWait) {
    ads_.setIsAdsShowing(false);
    if (!ads_.adsAdmobMy.get()) return false;
    const ObjectAdsCf& cf = ads_.currConfig;
    KindWalk& walk = ads_.walkState().full2;
    StepOrder order = showOrder(cf.full2StepShowCircle, walk.rotation, cf.full2StepShowRe);
    // A native ad that was not ready at its turn gets a last try.
    const bool has20 =
        contains(cf.full2StepShowCircle, kAdmobNativeFull) || contains(cf.full2StepShowRe, kAdmobNativeFull);
    const bool has60 =
        contains(cf.full2StepShowCircle, kMaxNativeFull) || contains(cf.full2StepShowRe, kMaxNativeFull);
    if (has20) order.codes.push_back(kAdmobNativeFull);
    if (has60) order.codes.push_back(kMaxNativeFull);
    // Counts the rotated codes alone; the last tries appended above come after them and leave the
    // cursor where it is.
    size_t n = order.rotationLength;
    const float timeDelay = isShowWait ? kWaitDelay : 0.0f;
    const int timeNtDl = int(request.timeDelay * float(kMillisPerSecond));
    for (int code : order.codes) {
        if (cf.full2TypeShow < 1) break;
        // The cursor moves for each rotated code, shown or not, so the next request starts after
        // the last one tried. In a list of 3 with the cursor at 1, two tries take it to 2, then 0.
        if (n > 0) {
            walk.rotation = (walk.rotation + 1) % int(cf.full2StepShowCircle.size());
            --n;
        }
        // Below type 4 the low-floor interstitial is skipped when the first ad came from the
        // Google family: netFG "admob" skips it, "fb" does not. An empty netFG matches no family,
        // so the code is tried.
        if (code == kLowFloorFull && second::checkAdShowIsSame("admob", request.netFG) &&
            cf.full2TypeShow < kAfterEnd)
            continue;
        if (!tryShow(code, request, timeDelay, timeNtDl)) continue;
        ads_.whenShowFullOk(isShowWait, true, code == kFbNativeToo ? kFbNative : code, true, false);
        return true;
    }
    return false;
}

// An absent adapter or an unknown code gives false, which sends the walk to its next code. Each
// attempt gets a callback with its own ended flag.
bool SecondAds::tryShow(int code, const SecondAdRequest& request, float timeDelay, int timeNtDl) {
    const ObjectAdsCf& cf = ads_.currConfig;
    const std::string& placement = request.placement;
    const int timeClose = PlayerPrefsBase::Instance().get(ad_keys::kSecondNativeCloseSeconds);
    auto native = [&](AdsBase* adapter, bool icon) {
        if (!adapter) return false;
        AdCallBack cb = secondCallback(request.isFull);
        return icon ? adapter->showNativeIcFull(placement, timeDelay, timeNtDl, request.isHideBtClose, true,
                                                timeClose, request.isautoClosentfullwhenClick, std::move(cb))
                    : adapter->showNativeFull(placement, timeDelay, timeNtDl, request.isHideBtClose, true,
                                              timeClose, request.isautoClosentfullwhenClick, std::move(cb));
    };
    switch (code) {
        case kLowFloorFull: {
            AdsBase* lower = ads_.adsAdmobMyLower.get();
            return lower && lower->showFull(placement, timeDelay, true, secondCallback(request.isFull));
        }
        case kAdmobNativeFull:
            // loadCode and both readiness checks branch on fullNtIsIc in the same way; change them
            // together, or one native form is loaded and the other shown.
            return native(ads_.adsAdmobMy.get(), cf.fullNtIsIc == 1);
        case kAdmobOpenAd: {
            AdsBase* admob = ads_.adsAdmobMy.get();
            return admob &&
                   admob->showOpenAd(placement, timeDelay, true, true, secondCallback(request.isFull));
        }
        case kMaxNativeFull:
            return native(ads_.adsApplovinMaxMy.get(), false);
        case kMaxOpenAd: {
            AdsBase* max = ads_.adsApplovinMaxMy.get();
            return max && max->showOpenAd(placement, timeDelay, true, true, secondCallback(request.isFull));
        }
        case kFbNative:
        case kFbNativeToo:
            return native(ads_.adsFb.get(), false);
        default:
            return false;
    }
}

// Copies of the returned callback share one ended flag, so an end heard by one settles them all.
// The handle drops states that arrive after the orchestrator is gone.
AdCallBack SecondAds::secondCallback(bool isFull) {
    // A second ad ends once: a later end of it changes nothing and reaches nobody.
    engine::Handle<AdsHelper> live(&ads_);
    auto ended = std::make_shared<bool>(false);
    return [live, isFull, ended](AD_State s) {
        AdsHelper* ads = live.get();
        if (!ads || *ended) return;
        SecondAds& self = ads->secondAds();
        if (s == AD_State::AD_SHOW) {
            // Copied before the call: the listener may request another second ad, which would
            // replace _cbFull2Show while the old function is still running.
            AdCallBack cb = self._cbFull2Show;
            if (cb) cb(AD_State::AD_SHOW2);
        } else if (s == AD_State::AD_SHOW_FAIL || s == AD_State::AD_CLOSE) {
            *ended = true;
            self.onEnd(isFull, s);
        }
    };
}

// A failed show settles the count just as a close does. With statusAds2 at 2, this end leaves 1
// and the caller hears nothing yet; at 1 it reaches 0 and the caller gets AD_CLOSE2 or
// AD_SHOW_FAIL2.
void SecondAds::onEnd(bool isFull, AD_State state) {
    ads_.isFullCallMissCB = true;
    if (SDKManager* sdk = SDKManager::Instance()) sdk->closeWaitShowFull();
    ads_.onclickCloseFullGift(false, isFull, true, true, false);
    ads_.statusAds2 -= 1;
    if (ads_.statusAds2 > 0) return;  // the first ad is still open and will end the request
    ads_.setIsAdsShowing(false);
    AdCallBack cb = _cbFull2Show;
    if (cb) cb(state == AD_State::AD_SHOW_FAIL ? AD_State::AD_SHOW_FAIL2 : AD_State::AD_CLOSE2);
}

// Each refusal answers cb with AD_LOAD_FAIL, so the caller is not left waiting. Unlike showFull2,
// this does not ask isRemoveAdsInterval: ads may be loaded during that interval.
void SecondAds::loadFull2(const std::string& asked, int level, AdCallBack cb) {
    const std::string name = second::full2Name(asked);
    auto refuse = [&cb] {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
    };
    if (AdsHelper::isRemoveAds(0) || ads_.isNoAdsTime() || ads_.isDisableAds(1)) return refuse();
    ObjectAdsCf& cf = ads_.currConfig;
    if (level < cf.full2LevelStart || ads_.countFullShowOfDay <= 0) return refuse();
    if (checkShowFull2(name, level, true) <= 0) return refuse();
    if (cf.full2StepShowCircle.empty()) ads_.initListFull2();
    KindWalk& walk = ads_.walkState().full2;
    walk.fitRotation(cf.full2StepShowCircle.size());
    if (cf.full2StepShowCircle.empty()) return refuse();
    beginLoadWalk(walk, cf.full2StepShowCircle, cf.full2StepShowRe);
    loadFull2Circle(name, std::move(cb));
}

// Starts one load and returns, leaving the rest to its answer: AD_LOAD_OK ends the walk, and
// another state calls this method again for the next code. Codes that loadCode refuses are passed
// over at once, and a walk with none left ends in AD_LOAD_FAIL.
void SecondAds::loadFull2Circle(const std::string& placement, AdCallBack cb) {
    const ObjectAdsCf& cf = ads_.currConfig;
    KindWalk& walk = ads_.walkState().full2;
    while (std::optional<int> code = nextLoadCode(walk, cf.full2StepShowCircle, cf.full2StepShowRe)) {
        engine::Handle<AdsHelper> live(&ads_);
        // The step callback may be answered more than once by a network; the caller hears once.
        auto held = std::make_shared<AdCallBack>(cb);
        // Going on to the next code hands the callback over and empties held, so a late AD_LOAD_OK
        // from this step has no caller left to reach.
        AdCallBack step = [live, placement, held](AD_State s) {
            AdsHelper* ads = live.get();
            if (!ads) return;
            if (s == AD_State::AD_LOAD_OK)
                answerOnce(*held, AD_State::AD_LOAD_OK);
            else
                ads->secondAds().loadFull2Circle(placement, std::exchange(*held, nullptr));
        };
        // The callback was copied into held, not moved: after a refused code, the next turn or the
        // failure below still needs cb.
        if (loadCode(*code, placement, std::move(step))) return;
    }
    if (cb) cb(AD_State::AD_LOAD_FAIL);
}

// True means an adapter was given the step and the walk must wait for its answer; false means the
// step was not passed on. Codes 20 and 21 also require the adapter found to be of the AdMob
// family.
bool SecondAds::loadCode(int code, const std::string& placement, AdCallBack step) {
    AdsBase* adapter = ads_.getAdsFromId(code);
    if (!adapter) return false;
    switch (code) {
        case kLowFloorFull:
            adapter->loadFull(placement, std::move(step));
            return true;
        case kAdmobNativeFull:
            if (adapter->adsType != kAdmobNetwork) return false;
            if (ads_.currConfig.fullNtIsIc == 1)
                adapter->loadNativeIcFull(placement, std::move(step));
            else
                adapter->loadNativeFull(placement, std::move(step));
            return true;
        case kAdmobOpenAd:
            if (adapter->adsType != kAdmobNetwork) return false;
            adapter->loadOpenAd(placement, std::move(step));
            return true;
        case kMaxNativeFull:
        case kFbNative:
        case kFbNativeToo:
            adapter->loadNativeFull(placement, std::move(step));
            return true;
        case kMaxOpenAd:
            adapter->loadOpenAd(placement, std::move(step));
            return true;
        default:
            return false;
    }
}

// Names the network of the first ready code in show order, without advancing the cursor. An empty
// string can mean that nothing is ready or that a native ad comes first: with 20 before 21 and
// both ready, the answer is empty, not "admob".
std::string SecondAds::full2WillShow(const std::string& placement, int lv) {
    AdsBase* admob = ads_.adsAdmobMy.get();
    if (checkShowFull2(placement, lv, false) != kShow || !admob) return "";
    const ObjectAdsCf& cf = ads_.currConfig;
    if (cf.full2TypeShow < 1) return "";
    const StepOrder order =
        showOrder(cf.full2StepShowCircle, ads_.walkState().full2.rotation, cf.full2StepShowRe);
    AdsBase* lower = ads_.adsAdmobMyLower.get();
    AdsBase* max = ads_.adsApplovinMaxMy.get();
    AdsBase* fb = ads_.adsFb.get();
    for (int code : order.codes) {
        switch (code) {
            case kLowFloorFull:
                if (lower && lower->getFullLoaded(placement) >= 1) return "admob";
                break;
            case kAdmobOpenAd:
                if (admob->getOpenAdLoaded(placement) >= 1) return "admob";
                break;
            case kMaxOpenAd:
                if (max && max->getOpenAdLoaded(placement) >= 1) return max->getFullNetName();
                break;
            case kFbNative:
            case kFbNativeToo:
                if (fb && fb->getNativeFullLoaded(placement) >= 1) return "fb";
                break;
            case kAdmobNativeFull: {
                const int ready = cf.fullNtIsIc == 1 ? admob->getNativeIcFullLoaded(placement)
                                                     : admob->getNativeFullLoaded(placement);
                if (ready >= 1) return "";
                break;
            }
            case kMaxNativeFull:
                if (max && max->getNativeFullLoaded(placement) >= 1) return "";
                break;
            default:
                break;
        }
    }
    return "";
}

// Looks through both lists without asking the gate or full2TypeShow, so true does not promise that
// showFull2 would show. The prefix is added only when absent: "x" becomes "full_x", while
// "full_2_x" stays.
bool SecondAds::isFull24Show(const std::string& asked) const {
    const std::string placement = asked.starts_with("full_") ? asked : "full_" + asked;
    const ObjectAdsCf& cf = ads_.currConfig;
    for (const std::vector<int>* list : {&cf.full2StepShowCircle, &cf.full2StepShowRe}) {
        for (int code : *list) {
            AdsBase* adapter = ads_.getAdsFromId(code);
            if (!adapter) continue;
            int ready = 0;
            if (code == kAdmobNativeFull)
                ready = cf.fullNtIsIc == 1 ? adapter->getNativeIcFullLoaded(placement)
                                           : adapter->getNativeFullLoaded(placement);
            else if (code == kMaxNativeFull || code == kFbNative || code == kFbNativeToo)
                ready = adapter->getNativeFullLoaded(placement);
            else
                ready = adapter->getFullLoaded(placement);
            if (ready >= 1) return true;
        }
    }
    return false;
}

}  // namespace muster
