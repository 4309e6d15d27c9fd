/*
 * Loads and shows full-screen ads of two kinds through the same steps, with the kind picking the
 * record, the SDK call and the remembered names. A load stores the callback and hands over to
 * tryLoad, which gives idle ids an SDK object; onEvent brings the results back to the kind's
 * default record. A show picks a loaded object, keeps the caller's callback in cbShow and runs at
 * once or after the delay. A close or display failure turns the shown id idle, so the next tryLoad
 * can refill it.
 */
#include "ads/networks/ironsource/IronFullScreenSet.h"

#include <vector>

#include "ads/core/AdsHelper.h"
#include "ads/networks/ironsource/AdsIron.h"
#include "ads/networks/ironsource/IronNames.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {

using engine::ironsource::AdEvent;
using engine::ironsource::AdEventType;
using engine::ironsource::AdObject;
using engine::ironsource::AdObjectId;
using engine::ironsource::IronSource;
using Kind = IronFullScreenSet::Kind;

const char* formatOf(Kind kind) {
    return kind == Kind::Interstitial ? iron::kInterstitialFormat : iron::kRewardedFormat;
}

// Answers `cb` with `states`, in order, at the queue's next pass.
void answerLater(AdCallBack cb, std::vector<AD_State> states) {
    // The callback comes by value: passing the record's slot as it is leaves it filled for a later
    // answer, moving it in gives it up.
    if (!cb) return;
    AdsIron::post([cb = std::move(cb), states = std::move(states)] {
        for (AD_State state : states) cb(state);
    });
}

// The request's callback, taken off the record, answered at the queue's next pass.
void answerLoad(AdPlacementFull& adpl, AD_State state) {
    // The slot is emptied before anything is posted, so a request made in the meantime keeps its
    // own callback and later results of the same parallel load find none to answer.
    AdCallBack cb = std::move(adpl.cbLoad);
    adpl.cbLoad = nullptr;
    answerLater(std::move(cb), {state});
}

// True when the id's slot holds this very SDK object. The pointer form of any_cast gives null for
// an empty slot instead of throwing, so ids with no object just do not match.
bool holds(const AdECPMItem& item, AdObjectId object) {
    const auto* held = std::any_cast<AdObject>(&item.adObject);
    return held && held->id() == object;
}

// Picks by list order, not by load time or revenue: with the first id idle and the second and
// third loaded, the second wins. The pointer leads into the record's own item, so callers copy the
// object at once; network stays untouched when nothing is loaded.
const AdObject* firstLoaded(AdPlacementFull& adpl, std::string& network) {
    for (AdECPMItem& item : adpl.adECPM.list) {
        if (!item.isLoaded) continue;
        network = item.adnetname;
        return std::any_cast<AdObject>(&item.adObject);
    }
    return nullptr;
}

}  // namespace

AdPlacementFull* IronFullScreenSet::recordFor(Kind kind, const std::string& placement, bool is4Show) {
    return kind == Kind::Interstitial ? owner_.getPlFull(placement, is4Show) : owner_.getPlGift(placement);
}

// The record that events are booked on, since a listener knows its kind and id but no placement.
// Null when the default placement has no entry, and the event is then dropped.
AdPlacementFull* IronFullScreenSet::defaultRecord(Kind kind) {
    auto& records = kind == Kind::Interstitial ? owner_.dicPLFull : owner_.dicPLGift;
    auto* found = records.find(kind == Kind::Interstitial ? AdsBase::PLFullDefault : AdsBase::PLGiftDefault);
    return found ? found->get() : nullptr;
}

void IronFullScreenSet::load(Kind kind, const std::string& placement, AdCallBack cb) {
    AdPlacementFull* adpl = owner_.isAdsInited ? recordFor(kind, placement, false) : nullptr;
    if (!adpl) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return;
    }
    adpl->countLoad = 0;
    adpl->adECPM.idxCurrEcpm = 0;
    adpl->cbLoad = std::move(cb);
    adpl->setSetPlacementLoad(placement);
    tryLoad(kind, *adpl);
}

// Starts the idle ids and counts those on the way. With one id loading, one loaded and one idle,
// countLoad ends at 2, isloaded is true and one new object is made; the request then waits for the
// first result of the two.
void IronFullScreenSet::tryLoad(Kind kind, AdPlacementFull& adpl) {
    adpl.isLoading = true;
    adpl.isloaded = false;
    adpl.countLoad = 0;
    for (AdECPMItem& item : adpl.adECPM.list) {
        if (item.isLoading) {
            ++adpl.countLoad;
            continue;
        }
        if (item.isLoaded) {
            adpl.isloaded = true;
            continue;
        }
        item.isLoading = true;
        ++adpl.countLoad;
        const std::string unit = item.adsId;
        auto object = std::make_shared<AdObjectId>(0);
        auto listener = [adapter = engine::Handle<AdsIron>(&owner_), kind, object,
                         unit](const AdEvent& event) {
            if (AdsIron* a = adapter.get()) a->fullScreen().onEvent(kind, *object, unit, event);
        };
        AdObject ad = kind == Kind::Interstitial ? IronSource::createInterstitial(unit, listener)
                                                 : IronSource::createRewarded(unit, listener);
        *object = ad.id();
        // The item takes the new object before the load starts, because onLoaded and onLoadFailed
        // accept a result only from the object held here. An older object of this id is cut off by
        // the same step.
        item.adObject = ad;
        if (kind == Kind::Interstitial) interstitialAd = ad;
        ad.load();
        AdsHelper::onAdLoad(adpl.loadPl(), formatOf(kind), unit, iron::kMediation);
    }
    if (adpl.countLoad == 0) {
        // Nothing went out (every id loaded, or none listed): the request ends now.
        adpl.isLoading = false;
        answerLoad(adpl, adpl.isloaded ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
    }
}

// Reads the ids' own flags and not the record's isloaded, so spare ads are still found after
// showGift or clear has lowered that flag. As a side effect it stores the found id's network,
// which show events without a network fall back on.
int IronFullScreenSet::loaded(Kind kind, const std::string& placement) {
    AdPlacementFull* adpl = recordFor(kind, placement, true);
    if (!adpl) return 0;
    for (const AdECPMItem& item : adpl->adECPM.list) {
        if (!item.isLoaded) continue;
        (kind == Kind::Interstitial ? owner_.fullAdNetwork : owner_.giftAdNetwork) = item.adnetname;
        return 1;
    }
    return 0;
}

void IronFullScreenSet::clear(Kind kind, const std::string& placement) {
    if (loaded(kind, placement) != 1) return;
    if (AdPlacementFull* adpl = recordFor(kind, placement, true)) adpl->isloaded = false;
}

bool IronFullScreenSet::showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    owner_.isFull2 = isShow2;
    if (!owner_.isAdsInited) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return false;
    }
    AdPlacementFull* adpl = owner_.getPlFull(placement, true);
    if (!adpl) return false;
    adpl->cbShow = nullptr;
    if (loaded(Kind::Interstitial, placement) == 0) return false;
    adpl->countLoad = 0;
    adpl->cbShow = std::move(cb);
    adpl->setSetPlacementShow(placement);
    if (const AdObject* ad = firstLoaded(*adpl, owner_.fullAdNetwork)) interstitialAd = *ad;
    if (timeDelay > 0)
        AdsIron::post(
            [adapter = engine::Handle<AdsIron>(&owner_), placement] {
                if (AdsIron* a = adapter.get()) a->fullScreen().runShowStep(Kind::Interstitial, placement);
            },
            timeDelay);
    else
        runShowStep(Kind::Interstitial, placement);
    return true;
}

bool IronFullScreenSet::showGift(const std::string& placement, float timeDelay, AdCallBack cb) {
    AdPlacementFull* adpl = owner_.getPlGift(placement);
    if (!adpl || loaded(Kind::Rewarded, placement) == 0) return false;
    adpl->cbShow = std::move(cb);
    adpl->isloaded = false;
    adpl->setSetPlacementShow(placement);
    // True means this show has no reward yet. The Rewarded event lowers it, and the close reads it
    // to choose between answering now and waiting.
    adpl->isAddCondition = true;
    // A reward reported for an earlier show belongs to it, not to this one.
    owner_.isRewardCom = false;
    // Makes the delayed check of an earlier close give up: a check posted for show 4 sees 5 and
    // returns without touching this show's callback.
    ++rewardedShows_;
    if (const AdObject* ad = firstLoaded(*adpl, owner_.giftAdNetwork)) rewardedAd = *ad;
    if (timeDelay > 0)
        AdsIron::post(
            [adapter = engine::Handle<AdsIron>(&owner_), placement] {
                if (AdsIron* a = adapter.get()) a->fullScreen().runShowStep(Kind::Rewarded, placement);
            },
            timeDelay);
    else
        runShowStep(Kind::Rewarded, placement);
    return true;
}

void IronFullScreenSet::runShowStep(Kind kind, const std::string& placement) {
    const AdObject& ad = kind == Kind::Interstitial ? interstitialAd : rewardedAd;
    (kind == Kind::Interstitial ? plFullShow : plGiftShow) = placement;
    AdsHelper::onAdShowStart(placement, formatOf(kind), iron::kMediation, ad.getAdUnitId());
    ad.show(placement);
}

void IronFullScreenSet::onEvent(Kind kind, AdObjectId object, const std::string& unit, const AdEvent& event) {
    AdPlacementFull* adpl = defaultRecord(kind);
    if (!adpl) return;
    AdEvent e = event;
    // An event may come without its unit id; the one bound at creation stands in, because the
    // record is updated by id.
    if (e.info.adUnitId.empty()) e.info.adUnitId = unit;
    if (e.type == AdEventType::Loaded) return onLoaded(kind, *adpl, object, e.info);
    if (e.type == AdEventType::LoadFailed) return onLoadFailed(kind, *adpl, object, e.info.adUnitId);
    if (kind == Kind::Interstitial)
        onInterstitialShowEvent(*adpl, e.info.adUnitId, e);
    else
        onRewardedShowEvent(*adpl, e.info.adUnitId, e);
}

void IronFullScreenSet::onLoaded(Kind kind, AdPlacementFull& adpl, AdObjectId object,
                                 const engine::ironsource::AdInfo& info) {
    // Both id and object must match. If the id now holds object 8, a late result of object 7
    // changes nothing.
    bool current = false;
    for (const AdECPMItem& item : adpl.adECPM.list)
        current = current || (item.adsId == info.adUnitId && holds(item, object));
    if (!current) return;  // an object this id no longer holds
    AdsHelper::onAdLoadResult(adpl.loadPl(), formatOf(kind), info.adUnitId, iron::kMediation,
                              FIRhelper::getAdsourceIron(info.adNetwork), true);
    if (kind == Kind::Interstitial) owner_.fullAdNetwork = info.adNetwork;
    adpl.isloaded = true;
    adpl.setStateAd4Id(info.adUnitId, false, true, info.adNetwork, info.revenue);
    if (!adpl.isLoading) return;
    adpl.isLoading = false;
    answerLoad(adpl, AD_State::AD_LOAD_OK);
}

void IronFullScreenSet::onLoadFailed(Kind kind, AdPlacementFull& adpl, AdObjectId object,
                                     const std::string& unit) {
    bool current = false;
    for (const AdECPMItem& item : adpl.adECPM.list)
        current = current || (item.adsId == unit && holds(item, object));
    if (!current) return;
    AdsHelper::onAdLoadResult(adpl.loadPl(), formatOf(kind), unit, iron::kMediation, "", false);
    markIdle(adpl, unit);
    adpl.setObjectAd4Id(unit, std::any());
    if (!adpl.isLoading) return;
    adpl.isLoading = false;
    // While the request is open, isloaded is true only if an id was already loaded when tryLoad
    // ran. With two idle ids, a failure that comes first therefore answers AD_LOAD_FAIL, and the
    // other id's later success is still kept.
    answerLoad(adpl, adpl.isloaded ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
}

void IronFullScreenSet::markIdle(AdPlacementFull& adpl, const std::string& unit) {
    adpl.setStateAd4Id(unit, false, false, "");
}

void IronFullScreenSet::onInterstitialShowEvent(AdPlacementFull& adpl, const std::string& unit,
                                                const AdEvent& event) {
    AdsHelper* helper = owner_.advhelper.get();
    const std::string network = event.info.adNetwork.empty() ? owner_.fullAdNetwork : event.info.adNetwork;
    switch (event.type) {
        case AdEventType::Displayed:
            // Copied, not moved: the close or the display failure still has to answer the same
            // caller.
            answerLater(adpl.cbShow, {AD_State::AD_SHOW});
            return;
        case AdEventType::DisplayFailed:
            AdsHelper::onAdShowEnd(adpl.showPl(), iron::kInterstitialFormat, iron::kMediation, network, unit,
                                   false, event.error.message);
            markIdle(adpl, unit);
            if (helper) helper->onCloseFullGift(true);
            answerLater(adpl.cbShow, {AD_State::AD_SHOW_FAIL});
            owner_.onFullClose(AdsBase::PLFullDefault);
            return;
        case AdEventType::Clicked:
            AdsHelper::onAdClick(adpl.showPl(), iron::kInterstitialFormat, iron::kMediation,
                                 FIRhelper::getAdsourceIron(network), unit);
            return;
        case AdEventType::Closed:
            AdsHelper::onAdShowEnd(adpl.showPl(), iron::kInterstitialFormat, iron::kMediation, network, unit,
                                   true, "");
            // A shown ad is used up; going idle lets the next tryLoad make a new object for this
            // id.
            markIdle(adpl, unit);
            if (helper) helper->onCloseFullGift(true);
            answerLater(adpl.cbShow, {AD_State::AD_CLOSE});
            adpl.countLoad = 0;
            owner_.onFullClose(AdsBase::PLFullDefault);
            return;
        default:
            return;  // info changed: nothing to do
    }
}

void IronFullScreenSet::onRewardedShowEvent(AdPlacementFull& adpl, const std::string& unit,
                                            const AdEvent& event) {
    AdsHelper* helper = owner_.advhelper.get();
    const std::string network = event.info.adNetwork.empty() ? owner_.giftAdNetwork : event.info.adNetwork;
    switch (event.type) {
        case AdEventType::Displayed:
            answerLater(adpl.cbShow, {AD_State::AD_SHOW});
            return;
        case AdEventType::DisplayFailed:
            AdsHelper::onAdShowEnd(adpl.showPl(), iron::kRewardedFormat, iron::kMediation, network, unit,
                                   false, event.error.message);
            if (helper) helper->onCloseFullGift(false);
            markIdle(adpl, unit);
            // Both answers go out in one queue pass, and taking the callback ends the request: a
            // close event that follows finds nothing to answer.
            answerLater(std::move(adpl.cbShow), {AD_State::AD_REWARD_FAIL, AD_State::AD_SHOW_FAIL});
            adpl.isAddCondition = false;
            adpl.cbShow = nullptr;
            owner_.onGiftClose(AdsBase::PLGiftDefault);
            return;
        case AdEventType::Clicked:
            AdsHelper::onAdClick(adpl.showPl(), iron::kRewardedFormat, iron::kMediation,
                                 FIRhelper::getAdsourceIron(network), unit);
            return;
        case AdEventType::Rewarded:
            if (adpl.isAddCondition) {
                // Still on screen: the close answers.
                adpl.isAddCondition = false;
                owner_.isRewardCom = true;
            } else if (adpl.cbShow) {
                // The close came first and left the callback waiting. With a reward 0.3 s after
                // it, the caller gets reward and close now, and the check at 1 s finds no
                // callback.
                answerLater(std::move(adpl.cbShow), {AD_State::AD_REWARD_OK, AD_State::AD_CLOSE});
                adpl.cbShow = nullptr;
                owner_.isRewardCom = false;
            }
            return;
        case AdEventType::Closed:
            AdsHelper::onAdShowEnd(adpl.showPl(), iron::kRewardedFormat, iron::kMediation, network, unit,
                                   true, "");
            if (helper) helper->onCloseFullGift(false);
            markIdle(adpl, unit);
            onRewardedClosed(adpl);
            return;
        default:
            return;  // info changed: nothing to do
    }
}

// A close after the reward is answered at the next queue pass; a close before it leaves cbShow on
// the record for the Rewarded event or the delayed check, whichever comes first.
void IronFullScreenSet::onRewardedClosed(AdPlacementFull& adpl) {
    if (adpl.isAddCondition) {
        // No reward yet. One may still come; if none has a second from now, the request ends
        // unrewarded, so that it neither hangs nor blocks the next full-screen ad.
        adpl.isAddCondition = false;
        owner_.onGiftClose(AdsBase::PLGiftDefault);
        owner_.isRewardCom = false;
        AdsIron::post(
            [adapter = engine::Handle<AdsIron>(&owner_), show = rewardedShows_] {
                AdsIron* a = adapter.get();
                if (!a || a->fullScreen().rewardedShows_ != show) return;
                AdPlacementFull* record = a->fullScreen().defaultRecord(Kind::Rewarded);
                if (!record || !record->cbShow) return;
                // Taken off the record before the calls, since a callback may start a new show
                // that stores its own. The calls are direct because this already runs from the
                // queue.
                AdCallBack cb = std::move(record->cbShow);
                record->cbShow = nullptr;
                cb(AD_State::AD_REWARD_FAIL);
                cb(AD_State::AD_CLOSE);
            },
            iron::kUnrewardedCloseSeconds);
        return;
    }
    // The list is built here, before isRewardCom is reset below, so the posted answer keeps the
    // result of this show.
    answerLater(std::move(adpl.cbShow),
                {owner_.isRewardCom ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE});
    adpl.cbShow = nullptr;
    owner_.onGiftClose(AdsBase::PLGiftDefault);
    owner_.isRewardCom = false;
}

}  // namespace muster
