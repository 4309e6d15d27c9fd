/*
 * Loads rewarded ads ahead of need, asking one adapter at a time until one has an ad.
 * loadGift4ThisTurn stores the caller's callback and resets the walk, then loadGiftCircle takes a
 * step; each failed answer calls loadGiftCircle again, so the walk lives in the shared walk state
 * and not on the stack.
 */
#include "ads/core/gift/RewardedLoads.h"

#include "ads/core/AdsBase.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/gift/RewardedShows.h"
#include "ads/core/orchestrator/StepWalk.h"

namespace muster {

namespace {
// full2TypeShow values whose second ads are loaded with rewarded ads.
bool secondLoadsWithRewarded(int full2TypeShow) {
    return full2TypeShow == 2 || full2TypeShow == 3;
}
}  // namespace

// When loading is not possible yet or is switched off, the call returns before touching the stored
// callback. With no allowance left it drops the earlier callback too, and in both cases cb is not
// called.
void RewardedLoads::loadGift4ThisTurn(const std::string& asked, int lv, AdCallBack cb) {
    const std::string name = RewardedShows::giftName(asked);
    if (!ads_.isinitCall || ads_.isDisableAds(2)) return;
    _cbGiftLoad = nullptr;
    if (ads_.countGiftShowOfDay <= 0) return;
    _cbGiftLoad = std::move(cb);
    ObjectAdsCf& cf = ads_.currConfig;
    if (cf.giftStepShowCircle.empty() && cf.giftStepShowRe.empty()) ads_.initListGift();
    beginLoadWalk(ads_.walkState().gift, cf.giftStepShowCircle, cf.giftStepShowRe);
    loadGiftCircle(name, lv);
    // The second ad is requested without waiting for the rewarded walk to finish, and its result
    // is reported to nobody.
    if (lv >= cf.full2LevelStart && secondLoadsWithRewarded(cf.full2TypeShow))
        ads_.loadFull2(name, lv, nullptr);
}

void RewardedLoads::loadGiftCircle(const std::string& placement, int lv) {
    const ObjectAdsCf& cf = ads_.currConfig;
    KindWalk& walk = ads_.walkState().gift;
    // The loop only spins over codes without an adapter; the first adapter found ends this call.
    // If the first code has no adapter and the second fails, this call skips one and asks one, and
    // the second's answer makes the next call.
    while (std::optional<int> code = nextLoadCode(walk, cf.giftStepShowCircle, cf.giftStepShowRe)) {
        AdsBase* adapter = ads_.getAdsFromId(*code);
        if (!adapter) continue;  // no adapter for the code: the next position at once
        // Answers of a walk that a later request restarted continue the new walk.
        engine::Handle<AdsHelper> live(&ads_);
        adapter->loadGift(placement, [live, placement, lv](AD_State s) {
            AdsHelper* ads = live.get();
            if (!ads) return;
            RewardedLoads& self = ads->rewardedLoads();
            if (s == AD_State::AD_LOAD_FAIL || s == AD_State::AD_LOAD_OK_WAIT)
                self.loadGiftCircle(placement, lv);
            else
                answerOnce(self._cbGiftLoad, AD_State::AD_LOAD_OK);
        });
        return;
    }
    answerOnce(_cbGiftLoad, AD_State::AD_LOAD_FAIL);
}

}  // namespace muster
