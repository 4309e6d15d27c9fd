/*
 * Drives the load and show cycle of the full-screen kinds on the adapter's placement records. A
 * load request starts a walk over the record's ids: each failed try, found here or told by the
 * plug-in, goes through afterFailedTry, which moves to the next id or queues a retry, until an ad
 * loads or the retries run out. A show needs a loaded record, runs at once or from the queue, and
 * ends in onDismissed or onFailedToShow, which make the record idle so that it can load again.
 * Delayed work carries names and numbers instead of record pointers, because a record may be
 * rebuilt while it waits.
 */
#include "ads/admob/full/AdmobFullEngine.h"

#include <memory>
#include <utility>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "app/SDKManager.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {
constexpr const char* kMediation = "admob";
// After the last id of a placement failed, it is tried again this much later.
constexpr float kRetrySeconds = 1.0f;
// An app-open show asked to wait waits this long.
constexpr float kOpenAdWaitSeconds = 0.1f;
// Reported as the end of a show the plug-in would not start, so that its start is not left open.
constexpr const char* kShowRefused = "show refused";
constexpr const char* kNativeClick = "show_ads_full_nt_click";
constexpr const char* kNativeClick2 = "show_ads_full2_nt_click";

// Empty when there is no SDKManager. It names the placement for events that find no record.
std::string currPlacement() {
    const SDKManager* sdk = SDKManager::Instance();
    return sdk ? sdk->currPlacement : std::string();
}

// A result for the caller, on a later queue pass.
void post(const AdCallBack& cb, AD_State state) {
    // The queued lambda holds its own copy of the callback, so an event handler can clear cbShow
    // right after posting.
    if (!cb) return;
    AdsProcessCB::EnqueueFromPlugin([cb, state] { cb(state); });
}
}  // namespace

AdmobFullEngine::AdmobFullEngine(AdsBase& adapter, AdmobFullCalls* calls, Options options)
    : adapter_(adapter), calls_(calls), options_(options) {
    // The header's empty initializer leaves the flags false, so they are set here.
    isNew_.fill(true);
}

PlacementMap<AdPlacementFull>& AdmobFullEngine::table(AdmobFullKind kind) {
    // Member access binds tighter than `.*`: the row's table pointer is read first and then
    // applied to the adapter.
    return adapter_.*admobFullKind(kind).table;
}

// Plug-in events carry the record's own name, so this takes an exact match and does not go through
// row.lookup, whose record may have another name than the one asked for. A null result means the
// placement is not in the kind's table.
AdPlacementFull* AdmobFullEngine::eventRecord(AdmobFullKind kind, const std::string& placement) {
    auto* found = table(kind).find(placement);
    return found ? found->get() : nullptr;
}

bool& AdmobFullEngine::rewardFlag(AdmobFullKind kind) {
    // A kind without a reward would also land on isFullRewardCom, so callers test for
    // AdmobRewardFlag::None first.
    return admobFullKind(kind).reward == AdmobRewardFlag::Gift ? adapter_.isRewardCom : isFullRewardCom;
}

// ---- loads ----

void AdmobFullEngine::load(AdmobFullKind kind, const std::string& placement, AdCallBack cb) {
    const AdmobFullKindRow& row = admobFullKind(kind);
    AdPlacementFull* record = row.lookup(adapter_, placement, false);
    if (!record) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return;
    }
    // A request on a record that is loaded, loading or on screen is dropped: its callback is
    // neither kept nor called, and the callback of the running request stays in place.
    if (record->isloaded || record->isLoading || showing(*record)) return;
    record->cbLoad = std::move(cb);
    // The walk starts at the first id below, so afterFailedTry must not restart it. A flag set
    // again during the walk means the list was replaced, and that does restart it.
    isNew(kind) = false;
    record->countLoad = 0;
    record->adECPM.idxCurrEcpm = 0;
    record->setSetPlacementLoad(placement);
    // A new cycle: a retry still pending from an earlier one must not answer this request.
    state(*record).cycle = ++lastCycle_;
    tryLoad(kind, *record);
}

// One step of the walk: sends the current id, or counts the step as failed. It and afterFailedTry
// call each other when ids cannot be sent, so such ids are passed over within a single call; the
// chain ends at the last id, where the next try is queued instead.
void AdmobFullEngine::tryLoad(AdmobFullKind kind, AdPlacementFull& record) {
    const AdmobFullKindRow& row = admobFullKind(kind);
    AdECPMs& ids = record.adECPM;
    record.isAdHigh = false;
    if (ids.list.empty()) {
        // Nothing to send: the request is over at once rather than left waiting.
        record.isLoading = false;
        // The index may be left over from a longer list. With 2 ids and index 4 the walk starts
        // again at 0.
        record.isloaded = false;
        answerOnce(record.cbLoad, AD_State::AD_LOAD_FAIL);
        return;
    }
    if (ids.idxCurrEcpm < 0 || size_t(ids.idxCurrEcpm) >= ids.list.size()) ids.idxCurrEcpm = 0;
    const std::string id = ids.list[size_t(ids.idxCurrEcpm)].adsId;
    // Ids up to and including idxHighPriority count as high. With idxHighPriority 0, only the
    // first id of three sets the mark; with -1, none does.
    if (ids.idxHighPriority >= ids.idxCurrEcpm) record.isAdHigh = true;
    // countLoad grows only in retry, not on each id. With three ids and toTryLoad 2, ids 0, 1 and
    // 2 are tried, then id 2 once more after the wait, and the next retry finds countLoad at 2 and
    // answers the failure.
    if (record.countLoad >= adapter_.toTryLoad) {
        answerOnce(record.cbLoad, AD_State::AD_LOAD_FAIL);
        return;
    }
    // Kinds that need an AdMob id skip one that lacks the mark. No load report is opened for it,
    // so none has to be closed.
    const bool sendable = !row.needsAdmobId || id.find(kAdmobUnitMark) != std::string::npos;
    if (sendable && calls_) {
        AdsHelper::onAdLoad(record.loadPl(), std::string(row.format), id, kMediation);
        record.isLoading = true;
        record.isloaded = false;
        // The orchestrator keeps no banner orientation yet; the plug-in does not use it.
        if (calls_->load(kind, record.placement, id, 0)) return;
        // Closes the report opened by onAdLoad, since no plug-in callback will come for a request
        // that reached nobody.
        AdsHelper::onAdLoadResult(record.loadPl(), std::string(row.format), id, kMediation, "", false);
    }
    // An id the plug-in cannot take, or no plug-in to take it: a failed try, so the walk goes on.
    record.isLoading = false;
    record.isloaded = false;
    afterFailedTry(kind, record);
}

int AdmobFullEngine::loaded(AdmobFullKind kind, const std::string& placement) {
    const AdmobFullKindRow& row = admobFullKind(kind);
    const AdPlacementFull* record = row.lookup(adapter_, placement, true);
    if (!record || !record->isloaded) return 0;
    // Kinds without a ranked query answer just 0 or 1; the others return the rank from
    // loadedWithPriority, so callers that only want to know if an ad is there compare with 0.
    return row.rankedQuery ? record->loadedWithPriority() : 1;
}

void AdmobFullEngine::onLoaded(AdmobFullKind kind, const std::string& placement, const std::string& adUnitId,
                               const std::string& adNetwork) {
    AdPlacementFull* record = eventRecord(kind, placement);
    if (!record) return;
    AdsHelper::onAdLoadResult(record->loadPl(), std::string(admobFullKind(kind).format), adUnitId, kMediation,
                              FIRhelper::getAdsourceAdmob(adNetwork), true);
    // The retry budget is spent per ad, so a success gives it back.
    record->countLoad = 0;
    record->isLoading = false;
    record->isloaded = true;
    isNew(kind) = false;
    answerOnce(record->cbLoad, AD_State::AD_LOAD_OK);
}

void AdmobFullEngine::onLoadFailed(AdmobFullKind kind, const std::string& placement,
                                   const std::string& adUnitId, const std::string&) {
    AdPlacementFull* record = eventRecord(kind, placement);
    if (!record) return;
    AdsHelper::onAdLoadResult(record->loadPl(), std::string(admobFullKind(kind).format), adUnitId, kMediation,
                              "", false);
    record->isLoading = false;
    record->isloaded = false;
    afterFailedTry(kind, *record);
}

void AdmobFullEngine::afterFailedTry(AdmobFullKind kind, AdPlacementFull& record) {
    AdECPMs& ids = record.adECPM;
    // The cast comes before the subtraction, so an empty list gives -1 and not a huge unsigned
    // value; the test below then fails and the retry path is taken.
    const int last = int(ids.list.size()) - 1;
    if (ids.idxCurrEcpm < last) {
        // The ids were replaced while the walk ran, so the old position means nothing in the new
        // list and the walk begins again at its first id.
        if (isNew(kind)) {
            isNew(kind) = false;
            ids.idxCurrEcpm = 0;
        } else {
            ids.idxCurrEcpm++;
        }
        tryLoad(kind, record);
        return;
    }
    // The index stays on the last id, which is the one the retry sends. isLoading is already false
    // during the wait, so a new load request can come in; the cycle number captured here is what
    // tells the two apart.
    AdsProcessCB::EnqueueFromPlugin(
        [this, alive = std::weak_ptr<int>(alive_), kind, placement = record.placement, idPl = record.idPl,
         cycle = state(record).cycle] {
            if (alive.lock()) retry(kind, placement, idPl, cycle);
        },
        kRetrySeconds);
}

void AdmobFullEngine::retry(AdmobFullKind kind, const std::string& placement, int64_t idPl, uint64_t cycle) {
    AdPlacementFull* record = eventRecord(kind, placement);
    // The record was rebuilt, or a newer load request runs on it: this retry is stale.
    if (!record || record->idPl != idPl || state(*record).cycle != cycle) return;
    record->countLoad++;
    tryLoad(kind, *record);
}

// ---- shows ----

bool AdmobFullEngine::show(AdmobFullKind kind, ShowRequest request) {
    const AdmobFullKindRow& row = admobFullKind(kind);
    if (row.secondFlag) adapter_.*row.secondFlag = request.isShow2;
    AdPlacementFull* record = row.lookup(adapter_, request.placement, true);
    if (!record) return false;
    if (options_.forgetsLastShowCb) record->cbShow = nullptr;
    if (loaded(kind, record->placement) == 0 || showing(*record)) return false;
    record->countLoad = 0;
    record->cbShow = request.cb;
    record->setSetPlacementShow(request.placement);

    float wait = -1;  // below 0: at once
    switch (row.showWait) {
        case AdmobShowWait::None:
            break;
        case AdmobShowWait::ByDelay:
            if (request.timeDelay > 0) wait = request.timeDelay;
            break;
        case AdmobShowWait::OpenAdDelay: {
            const float openWait = request.isDelay ? kOpenAdWaitSeconds : 0.0f;
            // For app-open, timeDelay only helps decide whether the queue is used and is not the
            // length of the wait. With isDelay false and timeDelay 2, wait is 0, a queue pass
            // without delay; with isDelay true it is 0.1.
            if (openWait + request.timeDelay > 0) wait = openWait;
            break;
        }
    }
    if (wait >= 0) {
        // Marked before the wait, so that another show or load of this record is held off while
        // the entry is pending.
        markShowing(*record, true);
        AdsProcessCB::EnqueueFromPlugin(
            [this, alive = std::weak_ptr<int>(alive_), kind, recordName = record->placement,
             idPl = record->idPl, requested = request.placement, native = request.native,
             cb = std::move(request.cb)]() mutable {
                if (alive.lock()) runDeferredShow(kind, recordName, idPl, requested, native, std::move(cb));
            },
            wait);
        return true;
    }
    const bool started = startShow(kind, record, record->placement, request.placement, request.native);
    markShowing(*record, started);
    return started;
}

// The queued half of show. The callback travels with the entry as well as in the record, so the
// caller can still be answered if the record was rebuilt during the wait.
void AdmobFullEngine::runDeferredShow(AdmobFullKind kind, const std::string& recordName, int64_t idPl,
                                      const std::string& requested, const AdmobNativeShowArgs& native,
                                      AdCallBack cb) {
    AdPlacementFull* record = eventRecord(kind, recordName);
    if (record && record->idPl != idPl) record = nullptr;  // rebuilt meanwhile: ask the plug-in all the same
    if (!startShow(kind, record, recordName, requested, native)) {
        if (record) {
            markShowing(*record, false);
            record->cbShow = nullptr;  // answered here, so no later event answers it again
        }
        if (cb) cb(AD_State::AD_SHOW_FAIL);
    }
    // Runs after a started show and a refused one alike, so the wait is closed in both cases.
    if (admobFullKind(kind).showWait == AdmobShowWait::OpenAdDelay)
        if (SDKManager* sdk = SDKManager::Instance()) sdk->closeWaitShowFull();
}

// Two names are in use: the plug-in gets the record's own name, under which its events come back,
// while the reports carry the placement the caller asked for.
bool AdmobFullEngine::startShow(AdmobFullKind kind, AdPlacementFull* record, const std::string& recordName,
                                const std::string& requested, const AdmobNativeShowArgs& native) {
    const std::string format(admobFullKind(kind).format);
    AdsHelper::onAdShowStart(requested, format, kMediation, "");
    const bool started = calls_ && calls_->show(kind, recordName, native);
    if (!started) {
        // Closes the show the start report opened, so that the next show is timed from its own start.
        AdsHelper::onAdShowEnd(requested, format, kMediation, "", "", false, kShowRefused);
        return false;
    }
    // A reward counts only for the show now starting, not one that arrived after an earlier close.
    if (admobFullKind(kind).reward != AdmobRewardFlag::None) rewardFlag(kind) = false;
    if (record) state(*record).showInProgress = true;
    return true;
}

// All three marks that make load() drop a request are cleared here, so the placement can load
// again as soon as its show is over.
void AdmobFullEngine::endShow(AdPlacementFull& record) {
    record.isLoading = false;
    record.isloaded = false;
    markShowing(record, false);
    state(record).showInProgress = false;
}

std::string AdmobFullEngine::reportPlacement(AdPlacementFull* record) const {
    return record ? record->showPl() : currPlacement();
}

void AdmobFullEngine::closeHook(AdmobFullKind kind, const std::string& placement) {
    if (admobFullKind(kind).giftClose)
        adapter_.onGiftClose(placement);
    else
        adapter_.onFullClose(placement);
}

void AdmobFullEngine::onShown(AdmobFullKind kind, const std::string& placement, const std::string&,
                              const std::string&) {
    AdPlacementFull* record = eventRecord(kind, placement);
    if (record) post(record->cbShow, AD_State::AD_SHOW);
}

void AdmobFullEngine::onFailedToShow(AdmobFullKind kind, const std::string& placement,
                                     const std::string& adUnitId, const std::string& adNetwork,
                                     const std::string& error) {
    const AdmobFullKindRow& row = admobFullKind(kind);
    AdPlacementFull* record = eventRecord(kind, placement);
    const std::string reported = reportPlacement(record);
    if (record) {
        endShow(*record);
        // A rewarded kind gets two answers in this order, AD_REWARD_FAIL and then AD_SHOW_FAIL;
        // the others get only the second.
        if (row.reward != AdmobRewardFlag::None) post(record->cbShow, AD_State::AD_REWARD_FAIL);
        post(record->cbShow, AD_State::AD_SHOW_FAIL);
        // Answered: a repeated failure or a late dismissal from the plug-in answers nothing more.
        record->cbShow = nullptr;
    }
    AdsHelper::onAdShowEnd(reported, std::string(row.format), kMediation,
                           FIRhelper::getAdsourceAdmob(adNetwork), adUnitId, false, error);
    closeHook(kind, placement);
}

void AdmobFullEngine::onDismissed(AdmobFullKind kind, const std::string& placement,
                                  const std::string& adUnitId, const std::string& adNetwork) {
    const AdmobFullKindRow& row = admobFullKind(kind);
    AdPlacementFull* record = eventRecord(kind, placement);
    const std::string reported = reportPlacement(record);
    if (record) {
        endShow(*record);
        // The flag is read now, not when the queue runs, so clearing it at the end of this method
        // does not change the posted result.
        if (row.reward != AdmobRewardFlag::None)
            post(record->cbShow, rewardFlag(kind) ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL);
        post(record->cbShow, AD_State::AD_CLOSE);
        record->cbShow = nullptr;
        record->countLoad = 0;
    }
    AdsHelper::onAdShowEnd(reported, std::string(row.format), kMediation,
                           FIRhelper::getAdsourceAdmob(adNetwork), adUnitId, true, "");
    closeHook(kind, placement);
    // Cleared last: the close hook above still runs with the reward flag as the show left it.
    if (row.reward != AdmobRewardFlag::None) rewardFlag(kind) = false;
}

void AdmobFullEngine::onRewarded(AdmobFullKind kind, const std::string& placement, const std::string&,
                                 const std::string&) {
    if (admobFullKind(kind).reward == AdmobRewardFlag::None) return;
    AdPlacementFull* record = eventRecord(kind, placement);
    // Only a show on screen earns its reward; a late one must not pay the next ad.
    if (record && state(*record).showInProgress) rewardFlag(kind) = true;
}

void AdmobFullEngine::onClick(AdmobFullKind kind, const std::string& placement, const std::string& adUnitId,
                              const std::string& adNetwork) {
    const AdmobFullKindRow& row = admobFullKind(kind);
    if (row.nativeClicks) FIRhelper::logEvent(adapter_.isFullNt2 ? kNativeClick2 : kNativeClick);
    AdPlacementFull* record = eventRecord(kind, placement);
    std::string candidate = record ? record->showPl() : currPlacement();
    // A name of one character or none is taken as unset, and the plug-in's own placement name is
    // reported instead.
    if (candidate.size() <= 1) candidate = placement;
    AdsHelper::onAdClick(candidate, std::string(row.format), kMediation,
                         FIRhelper::getAdsourceAdmob(adNetwork), adUnitId);
}

void AdmobFullEngine::onFinishShow(AdmobFullKind, const std::string&, const std::string&,
                                   const std::string&) {
    if (AdsHelper* ads = AdsHelper::Instance()) ads->onCloseFullGift(true);
}

void AdmobFullEngine::clear(AdmobFullKind kind, const std::string& placement) {
    const AdmobFullKindRow& row = admobFullKind(kind);
    // Only an answer of exactly 1 is cleared; for a kind with a ranked query, any other rank
    // leaves the ad in place.
    if (!row.clears || loaded(kind, placement) != 1) return;
    if (calls_) calls_->clear(kind, placement);
    if (AdPlacementFull* record = row.lookup(adapter_, placement, true)) {
        // With the loaded mark gone, the next load request for this record is accepted instead of
        // dropped.
        record->isloaded = false;
        record->isAdHigh = false;
    }
}

}  // namespace muster
