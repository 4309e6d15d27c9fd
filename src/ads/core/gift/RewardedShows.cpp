/*
 * Decides whether a rewarded ad may start, picks the adapter that shows it and relays its states
 * to the game's callback. showGift runs the checks and stores the callback, then showGiftCircle
 * offers the show to adapters in turn, giving each a callback built by rewardedCallback. An end
 * state passes through onEnd, which may open a second ad and forwards the end only once statusAds2
 * shows no ad left open. requestId_ ties answers to the latest attempt, and isGiftCallMissCB
 * silences the missing-end timer.
 */
#include "ads/core/gift/RewardedShows.h"

#include <memory>
#include <vector>

#include "ads/admob/AdsAdmobMy.h"
#include "ads/core/AdKeys.h"
#include "ads/core/AdsBase.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/orchestrator/StepWalk.h"
#include "app/SDKManager.h"
#include "foundation/GameHelper.h"
#include "foundation/LogEventApi.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/engine/Engine.h"
#include "platform/web/Web.h"
#include "services/analytics/AdjustHelper.h"
#include "services/analytics/AnalyticCommonParam.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {
constexpr const char* kGiftPrefix = "gift_";
// A full-screen ad counted on screen for this long no longer refuses a rewarded request.
constexpr int64_t kOnScreenBound = 30'000;
// The wait-for-ad overlay delays the show by a second.
constexpr float kWaitDelay = 1.0f;
// The extra delay when the second ad comes from the rewarded ad's own network family.
constexpr float kSameFamilyDelay = 0.1f;
// The game-time wait for a rewarded ad's end before the game hears AD_SHOW_MISS_CB.
constexpr double kMissingEndSeconds = 3.0;
// The AdMob adapter's loaded answer for an ad of a high-priority unit.
constexpr int kHighPriorityLoaded = 2;
// Protection of the next interstitial after a priority rewarded ad: only above these.
constexpr int kProtectMin = 2'000;
constexpr int kDayRuleMin = 1'000;
// fullFlagFor2vscl: second ads go with rewarded ads.
constexpr int kSecondWithRewarded = 2;
// Second-ad delay when it starts with the rewarded ad.
constexpr float kSecondWithDelay = 2.0f;

int64_t now() {
    return GameHelper::CurrentTimeMilisReal();
}

// Without a registered Web service the answer is false, so an unknown connection is not logged as
// a missing one.
bool offline() {
    engine::Web* web = engine::Engine::current().service<engine::Web>();
    return web && !web->reachable();
}

std::string trueFalse(bool value) {
    return value ? "True" : "False";
}
}  // namespace

// Only a prefix at position 0 counts: "shop" becomes "gift_shop", and "gift_shop" comes back
// unchanged. Applying it twice is therefore harmless, which matters because showGift passes its
// prefixed name on to loadGift4ThisTurn, where it is applied again.
std::string RewardedShows::giftName(const std::string& placement) {
    return placement.rfind(kGiftPrefix, 0) == 0 ? placement : kGiftPrefix + placement;
}

// The day's allowance is tested first, so an exhausted day does not even load ahead. The interval
// is inclusive: with giftDeltatime 5000, a show 4999 ms ago gives load only and 5000 ms ago gives
// show.
int RewardedShows::checkShowGift() const {
    if (ads_.countGiftShowOfDay <= 0) return kGateNoneToday;
    if (now() - ads_.tGiftShow >= ads_.currConfig.giftDeltatime) return kGateShow;
    return kGateLoadOnly;
}

int RewardedShows::showGift(const GiftRequest& asked, int lv, AdCallBack cb) {
    GiftRequest request = asked;
    request.placement = giftName(asked.placement);
    const std::string& name = request.placement;
    // This comes before the other checks, so the switch, the allowance and the interval do not
    // hold back the reward. The callback hears AD_REWARD_OK alone, with no show or end state, and
    // _cbGiftShow is left untouched.
    if (AdsHelper::isRemoveAds(1)) {
        if (cb) cb(AD_State::AD_REWARD_OK);
        return kStarted;
    }
    if (ads_.isDisableAds(2)) return kSwitchedOff;
    ShowWalkState& walk = ads_.walkState();
    if (ads_.count4AdShowing >= 1) {
        // A mark 29,999 ms old still refuses the request; at 30,000 ms it counts as left over from
        // an ad whose end was not recorded, and is cleared so that rewarded ads are not blocked
        // for good.
        if (now() - ads_.tShowAdsCheckContinue < kOnScreenBound) return kOtherAdOnScreen;
        ads_.setIsAdsShowing(false);
    }
    // The position has to fit the list before giftWillShow and showGiftCircle read it to build
    // their order.
    walk.gift.fitRotation(ads_.currConfig.giftStepShowCircle.size());
    ads_.levelCurr4Gift = lv;
    const int gate = checkShowGift();
    if (gate != kGateShow) {
        if (gate == kGateLoadOnly) ads_.loadGift4ThisTurn(name, lv, nullptr);
        return kNotAllowed;
    }
    FIRhelper::logEvent("show_ads_reward_call");
    // Stored before any adapter is asked, because the adapter's callback reaches the game through
    // this field and not through a captured copy. From here on a previous request's callback is
    // replaced.
    _cbGiftShow = std::move(cb);
    // A forecast, needed now to compare families for the delay; showGiftCircle overwrites it with
    // the name of the adapter it really asks.
    ads_.nameShowFullGift = giftWillShow(name);
    const std::string second = ads_.full2WillShow(name, lv);
    const bool same = AdsHelper::checkAdShowIsSame(second, ads_.nameShowFullGift);
    ads_.statusAds2 = 0;
    if (!showGiftCircle(request, same ? kSameFamilyDelay : 0.0f)) {
        if (offline()) FIRhelper::logEvent("show_ads_reward_fail_not_con");
        // Cleared so that no later state reaches a caller who is told kNoNetwork through the
        // return value.
        _cbGiftShow = nullptr;
        ads_.loadGift4ThisTurn(name, lv, nullptr);
        return kNoNetwork;
    }
    isGiftCallMissCB = false;
    auto& prefs = PlayerPrefsBase::Instance();
    const int shown = prefs.get(ad_keys::kGiftShownCount) + 1;
    if (auto* common = AnalyticCommonParam::Instance()) common->countShowAdsGift(shown);
    prefs.set(ad_keys::kGiftShownCount, shown);
    ads_.checkLogVipAds();
    AdjustHelper::LogEvent(AdjustEventName::AdsGift);
    AdjustHelper::LogEvent(AdjustEventName::AdsTotal);
    Myapi::LogEventApi::Instance().LogAds(Myapi::AdsTypeLog::Reward, name);
    ads_.invoke([this] { waitCheckCbGiftErr(); }, kMissingEndSeconds);
    // statusAds2 counts the ads of this request that still have to end: 1 for the rewarded ad
    // alone, 2 when showFull2 below accepts a second one.
    ads_.statusAds2 += 1;
    const ObjectAdsCf& cf = ads_.currConfig;
    const bool secondWith = cf.full2TypeShow == 2 || cf.full2TypeShow == 3;
    // The flag is tested as a bit, so 2, 3 and 6 pass while 1 and 4 do not. Types 2 and 3 open the
    // second ad here; types 5 and 6 wait for onEnd.
    if (request.isAllowShow2 && secondWith && (cf.fullFlagFor2vscl & kSecondWithRewarded)) {
        if (ads_.showFull2(name, ads_.levelCurr4Gift, request.isHideBtClose, false, 0, true, false,
                           kSecondWithDelay, ads_.nameShowFullGift, 1, request.isautoClosentfullwhenClick,
                           _cbGiftShow))
            ads_.statusAds2 += 1;
    } else {
        // The name spells out the failed condition: a request that allows a second ad, with type 2
        // and flag 1, logs "check_full_2_f9True2_1".
        FIRhelper::logEvent4CheckErr("check_full_2_f9" + trueFalse(request.isAllowShow2) +
                                     std::to_string(cf.full2TypeShow) + "_" +
                                     std::to_string(cf.fullFlagFor2vscl));
    }
    AdsHelper::CBShowFullGift().raise(2);
    return kStarted;
}

bool RewardedShows::showGiftCircle(const GiftRequest& request, float timeDelay) {
    ads_.setIsAdsShowing(false);
    // The delays add up: a second ad of the same family plus the overlay gives 0.1 + 1.0 = 1.1
    // seconds.
    const float delay = timeDelay + (request.isShowWait ? kWaitDelay : 0.0f);
    ShowWalkState& walk = ads_.walkState();
    const std::string& placement = request.placement;
    auto commonEnd = [&] {
        FIRhelper::logEvent("show_ads_total");
        AdsHelper::logCountTotal();
        if (request.isShowWait)
            if (SDKManager* sdk = SDKManager::Instance()) sdk->showWait4ShowFull();
        return true;
    };
    AdsBase* admob = ads_.adsAdmobMy.get();
    // The loaded answer must be exactly 2 here, while the list below accepts 1 and more. A show
    // from this branch leaves the rotation where it is, and a refusal falls through to the normal
    // order.
    if (admob && admob->getGiftLoaded(placement) == kHighPriorityLoaded && ads_.statusLogicIron > 0) {
        ads_.nameShowFullGift = admob->getGiftNetName();
        if (admob->showGift(placement, delay, rewardedCallback(request, true))) {
            startBookkeeping();
            const std::string event = "show_ads_reward_" + std::to_string(admob->adsType);
            FIRhelper::logEvent(event);
            FIRhelper::logEvent(event + "_high");
            return commonEnd();
        }
    }
    // The order is worked out once, before the loop moves the rotation it was built from.
    const StepOrder steps =
        showOrder(ads_.currConfig.giftStepShowCircle, walk.gift.rotation, ads_.currConfig.giftStepShowRe);
    for (size_t i = 0; i < steps.codes.size(); ++i) {
        // Each rotation position reached moves the turn, even when its adapter is skipped. With
        // length 3 and rotation 1, a skipped first code and a shown second give 1, 2, 0, so the
        // next request starts at 0. Fallback positions leave it alone, and the condition keeps the
        // modulo away from a length of zero.
        if (i < steps.rotationLength)
            walk.gift.rotation = (walk.gift.rotation + 1) % int(steps.rotationLength);
        AdsBase* adapter = ads_.getAdsFromId(steps.codes[i]);
        if (!adapter || adapter->getGiftLoaded(placement) < 1) continue;
        ads_.nameShowFullGift = adapter->getGiftNetName();
        // Every attempt builds a new callback and so takes a new request number, which silences
        // the callbacks of adapters that refused earlier in the walk.
        if (!adapter->showGift(placement, delay, rewardedCallback(request, false))) continue;
        startBookkeeping();
        FIRhelper::logEvent("show_ads_reward_" + std::to_string(adapter->adsType));
        return commonEnd();
    }
    return false;
}

void RewardedShows::startBookkeeping() {
    ads_.subCountShowGift();
    ads_.setIsAdsShowing(true);
    ads_.typeFullGift = 1;
    ads_.showTransFullGift();
    // One clock reading serves two rules: tGiftShow starts the interval checkShowGift measures,
    // and tShowAdsCheckContinue starts the on-screen bound in showGift.
    ads_.tGiftShow = ads_.tShowAdsCheckContinue = now();
    FIRhelper::logEvent("show_ads_reward");
}

// The request is taken by value and moved into the closure, since the caller's object may be gone
// when the ad answers.
AdCallBack RewardedShows::rewardedCallback(GiftRequest request, bool priority) {
    // The orchestrator may be gone, or no longer registered, when a late answer comes. An ad
    // ends once: a second end of the same ad, or the end of an ad whose request a later one
    // replaced, changes nothing and reaches nobody.
    engine::Handle<AdsHelper> live(&ads_);
    // Shared, so that copies of the callback see the same flag; a bool captured by value would let
    // each copy report its own end.
    auto ended = std::make_shared<bool>(false);
    const uint64_t id = ++requestId_;  // each show attempt is a request of its own
    return [live, request = std::move(request), priority, ended, id](AD_State s) {
        AdsHelper* ads = live.get();
        if (!ads || *ended) return;
        RewardedShows& self = ads->rewardedShows();
        if (self.requestId_ != id) return;
        switch (s) {
            case AD_State::AD_SHOW:
                if (engine::GameObject* bg = ads->bgFullGift.get()) bg->setActive(false);
                self.forward(s);
                break;
            case AD_State::AD_CLOSE:
            case AD_State::AD_SHOW_FAIL:
                *ended = true;
                // The flag is set before this call because onEnd runs the game's code, and an end
                // repeated from inside it must already find the ad ended.
                self.onEnd(request, s);
                // Protection applies after a failed show as well as after a close, since both
                // states share this branch.
                if (priority) self.protectNextInterstitial();
                break;
            default:
                self.forward(s);
                break;
        }
    };
}

// Settles the missing-end timer first, then decides whether this end is the request's end or only
// the first of two.
void RewardedShows::onEnd(const GiftRequest& request, AD_State state) {
    isGiftCallMissCB = true;
    statuschekAdsGiftErr = 0;
    ads_.onclickCloseFullGift(false, false, false, false, false);
    const ObjectAdsCf& cf = ads_.currConfig;
    const bool secondAfter = cf.full2TypeShow == 5 || cf.full2TypeShow == 6;
    // The second ad is counted before the rewarded one is taken off: 1 + 1 - 1 leaves 1 and the
    // end is held back. If showFull2 refuses, 1 - 1 gives 0 and the game hears the end now.
    if (request.isAllowShow2 && secondAfter && (cf.fullFlagFor2vscl & kSecondWithRewarded)) {
        if (ads_.showFull2(request.placement, ads_.levelCurr4Full, request.isHideBtClose, false, 0, true,
                           false, 0.0f, "", 0, request.isautoClosentfullwhenClick, _cbGiftShow))
            ads_.statusAds2 += 1;
    }
    ads_.statusAds2 -= 1;
    if (ads_.statusAds2 > 0) return;  // a second ad is open and will end the request
    ads_.setIsAdsShowing(false);
    forward(state);
}

void RewardedShows::protectNextInterstitial() {
    const ObjectAdsCf& cf = ads_.currConfig;
    if (cf.fullDeltaTime4Gift <= kProtectMin) return;
    int64_t d = ads_.fullDeltalTimeCurr;
    // A day rule replaces the current interval only above 1,000; otherwise fullDeltalTimeCurr
    // stands.
    if (const DayActiveCondition* day = cf.getDayImpact(); day && day->deltaTime > kDayRuleMin)
        d = day->deltaTime;
    const int64_t t = now();
    // Moves tFullShow so that tFullShow + d falls fullDeltaTime4Gift after now, and never to an
    // earlier time. With t 100,000, protection 20,000, d 60,000 and tFullShow 50,000, the test
    // reads 70,000 > 60,000 and tFullShow becomes 60,000. Had it been 90,000, the test reads
    // 30,000 and nothing changes.
    if (t + cf.fullDeltaTime4Gift - ads_.tFullShow > d) ads_.tFullShow = t + cf.fullDeltaTime4Gift - d;
}

// Calls a local copy, because the game may start another request from inside its callback and so
// replace _cbGiftShow while the function is still running.
void RewardedShows::forward(AD_State state) {
    // The value the field holds now; it is not cleared, as later states of the ad still come.
    AdCallBack cb = _cbGiftShow;
    if (cb) cb(state);
}

// Reports the silence but does not end the ad: the adapter's callback stays valid, so a late
// AD_CLOSE can still reach the game after AD_SHOW_MISS_CB.
void RewardedShows::waitCheckCbGiftErr() {
    if (isGiftCallMissCB) return;
    isGiftCallMissCB = true;
    forward(AD_State::AD_SHOW_MISS_CB);
}

void RewardedShows::failPending() {
    // Set before forwarding, so the pending timer does not add AD_SHOW_MISS_CB to the failure.
    isGiftCallMissCB = true;
    forward(AD_State::AD_SHOW_FAIL);
}

// Repeats the choice showGiftCircle makes, without asking for a show, so a change to the order
// there belongs here too. It can differ from the real result when an adapter refuses; with nothing
// ready the name is empty.
std::string RewardedShows::giftWillShow(const std::string& placement) const {
    AdsBase* admob = ads_.adsAdmobMy.get();
    if (admob && admob->getGiftLoaded(placement) == kHighPriorityLoaded && ads_.statusLogicIron > 0)
        return "admob";
    const StepOrder steps = showOrder(ads_.currConfig.giftStepShowCircle, ads_.walkState().gift.rotation,
                                      ads_.currConfig.giftStepShowRe);
    for (int code : steps.codes) {
        AdsBase* adapter = ads_.getAdsFromId(code);
        if (adapter && adapter->getGiftLoaded(placement) >= 1) return adapter->getGiftNetName();
    }
    return "";
}

// Looks at loaded ads and the switch only, so true does not promise that showGift will start: the
// allowance and the interval are not consulted. The rotation position is ignored, as order does
// not matter for a yes or no.
bool RewardedShows::isGift4Show(const std::string& asked, bool isAll) const {
    const std::string placement = giftName(asked);
    if (ads_.isDisableAds(2)) return false;
    auto anyReady = [&](const std::vector<int>& codes) {
        for (int code : codes) {
            AdsBase* adapter = ads_.getAdsFromId(code);
            if (adapter && adapter->getGiftLoaded(placement) >= 1) return true;
        }
        return false;
    };
    const ObjectAdsCf& cf = ads_.currConfig;
    if (anyReady(cf.giftStepShowCircle)) return true;
    // Without isAll the fallback counts only when there is no rotation list. If the rotation holds
    // A, the fallback holds B and only B is ready, the answer is false, or true with isAll.
    if (!cf.giftStepShowCircle.empty() && !isAll) return false;
    return anyReady(cf.giftStepShowRe);
}

}  // namespace muster
