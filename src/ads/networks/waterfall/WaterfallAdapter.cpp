/*
 * Runs one ad network's banners, interstitials and rewarded ads over a slot bridge, trying a list
 * of ad ids in turn until one loads. start() builds one record per format and then subscribes to
 * the bridge's events; requests go out through the bridge, and the handlers move the record on,
 * answer the caller's callback and report to AdsHelper. Interstitial and rewarded share one set of
 * methods, told apart by Kind, while banners have their own walk because loading and showing a
 * banner are the same bridge call. The record's flags, index and stored callbacks are the state
 * that requests and handlers share. Posted work checks alive_ before it touches the adapter, and
 * onDestroy() clears that flag.
 */
#include "ads/networks/waterfall/WaterfallAdapter.h"

#include <exception>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/networks/waterfall/SlotPluginBridge.h"
#include "app/SDKManager.h"
#include "foundation/SdkUtil.h"
#include "platform/core/Log.h"

namespace muster {

namespace {
constexpr const char* kBannerFormat = "banner";
constexpr const char* kShowRefused = "show refused";
// The wait after the last id of a pass failed, before the next pass (wall clock).
constexpr float kPassWaitSeconds = 1.0f;

// Runs `action` on the main thread at the queue's next pass, or after `seconds`.
void post(std::function<void()> action, float seconds = 0) {
    AdsProcessCB::EnqueueFromPlugin(std::move(action), seconds);
}
// The callback is taken by value, so a caller that passes its stored callback without moving it
// queues a copy and keeps the original for later answers. That is how one show can be answered
// several times, for example AD_SHOW and later AD_CLOSE. An empty callback queues nothing.
void postAnswer(AdCallBack cb, AD_State state) {
    if (cb) post([cb = std::move(cb), state] { cb(state); });
}
// Takes the stored callback (so that a caller asking again inside keeps its new one) and posts
// its answer.
void postAnswerOnce(AdCallBack& stored, AD_State state) {
    AdCallBack cb = std::move(stored);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly;
    // later tests of the stored callback depend on that.
    stored = nullptr;
    postAnswer(std::move(cb), state);
}

// The placement used in reports when no record can supply one; empty while there is no SDKManager.
std::string currentPlacement() {
    SDKManager* sdk = SDKManager::Instance();
    return sdk ? sdk->currPlacement : std::string();
}
}  // namespace

// What differs between the two full-screen formats when a record is looked up or a report is made,
// so that the shared methods need only a Kind.
struct WaterfallAdapter::KindInfo {
    const char* placement;  // the record's name
    const char* format;     // as the hooks name it
    bool rewarded;
};

const WaterfallAdapter::KindInfo& WaterfallAdapter::info(Kind kind) const {
    static const KindInfo kFull{AdsBase::PLFullDefault, "interstitial", false};
    static const KindInfo kGift{AdsBase::PLGiftDefault, "rewarded", true};
    return kind == Kind::Full ? kFull : kGift;
}

WaterfallAdapter::WaterfallAdapter(const WaterfallTraits& traits) : traits_(traits) {}

// The event handlers hold a plain pointer to this adapter, so they must be gone before it is.
// After onDestroy() the list is already empty and this does nothing.
WaterfallAdapter::~WaterfallAdapter() {
    unsubscribe();
}

// Looks up the record under the format's default name, since plug-in events carry no placement.
// The map keeps ownership; the result is null until buildPlacement() has filled the map.
AdPlacementFull* WaterfallAdapter::record(Kind kind) {
    auto* found = dic(kind).find(info(kind).placement);
    return found ? found->get() : nullptr;
}

AdPlacementBanner* WaterfallAdapter::bannerRecord() {
    auto* found = dicPLBanner.find(PLBnDefault);
    return found ? found->get() : nullptr;
}

void WaterfallAdapter::postIfAlive(std::function<void()> action) {
    // Two cases stop the action: the flag is false once onDestroy() has run, and the weak pointer
    // no longer locks once the adapter itself is gone. Holding only a weak pointer keeps the flag
    // from outliving its owner.
    std::weak_ptr<bool> alive = alive_;
    post([alive, action = std::move(action)] {
        if (auto a = alive.lock(); a && *a) action();
    });
}

// ---- placements ----

template <class Record>
void WaterfallAdapter::buildPlacement(PlacementMap<Record>& dic, const char* name,
                                      PolicyText ObjectAdsCf::*field, AdIdsConfig::Floor builtIn,
                                      const char* errorText) {
    try {
        AdsHelper* helper = advhelper.get();
        if (!helper) return;
        PolicyText& text = helper->currConfig.*field;
        // An absent list, or a text of at most two characters such as "[]", gives way to the
        // shipped floor. `text` refers into currConfig, so the replacement is also written back
        // there.
        if (!text || text->size() <= 2) text = AdIdsConfig::shipped().floor(builtIn);
        AdECPMs ids;
        ids.idxHighPriority = -1;
        ids.listFromDstring(*text);
        // A record that already exists is updated in place and not replaced, so its callbacks,
        // flags and show state survive a new id list.
        if (auto* existing = dic.find(name); existing && *existing) {
            // A load in progress goes on over the new ids; ids still listed keep their marks.
            AdPlacementBase& rec = **existing;
            for (AdECPMItem& item : ids.list)
                for (const AdECPMItem& old : rec.adECPM.list)
                    if (old.adsId == item.adsId) item.isLoaded = old.isLoaded;
            rec.adECPM.list = std::move(ids.list);
            rec.adECPM.idxHighPriority = -1;
            // A shorter list can leave the index past its end: at index 3 with two new ids it goes
            // back to 0, while index 1 would stay.
            if (rec.adECPM.idxCurrEcpm >= int(rec.adECPM.list.size())) rec.adECPM.idxCurrEcpm = 0;
            return;
        }
        dic.clear();
        auto fresh = std::make_unique<Record>();
        fresh->placement = name;
        fresh->adECPM = std::move(ids);
        // The map was cleared just before, so it holds this one record under the default name,
        // which is the name record() and bannerRecord() look for.
        dic.set(name, std::move(fresh));
    } catch (const std::exception& e) {
        engine::Log::info(std::string(errorText) + e.what());
    }
}

void WaterfallAdapter::initBanner() {
    buildPlacement(dicPLBanner, PLBnDefault, traits_.bannerList, traits_.bannerFloor,
                   traits_.bannerInitError);
}

void WaterfallAdapter::initFull() {
    buildPlacement(dicPLFull, PLFullDefault, traits_.fullList, traits_.fullFloor, traits_.fullInitError);
}

void WaterfallAdapter::initGift() {
    buildPlacement(dicPLGift, PLGiftDefault, traits_.giftList, traits_.giftFloor, traits_.giftInitError);
}

// ---- life ----

void WaterfallAdapter::AdsAwake() {
    setIsEnable(true);
}

void WaterfallAdapter::InitAds() {
    if (SlotPluginBridge* b = bridge()) b->Initialize();
    setIsEnable(true);
}

// Without the helper nothing is built or subscribed, and __isInit stays as it was. The records
// come before subscribe(), so that an event finds its record in place.
void WaterfallAdapter::start() {
    if (!advhelper) return;
    initBanner();
    initFull();
    initGift();
    __isInit = true;
    fullAdNetwork = traits_.network;
    giftAdNetwork = traits_.network;
    subscribe();
}

void WaterfallAdapter::onDestroy() {
    *alive_ = false;
    // The alive flag is cleared before this test, so posted work is stopped even if start() never
    // got through. The test itself makes a second call end here.
    if (!__isInit) return;
    __isInit = false;
    unsubscribe();
}

// ---- banners ----

void WaterfallAdapter::showBannerId(const std::string& id) {
    // Remembers the id last sent to the bridge for display. It can differ from bnidLoad when an id
    // loaded earlier is shown again, and onBannerLoadFailed() uses it to find which id to unmark.
    bnidShown_ = id;
    const int orien = advhelper ? int(advhelper->bnOrien) : 0;
    AdPlacementBanner* rec = bannerRecord();
    if (SlotPluginBridge* b = bridge())
        b->showBanner(id, rec ? rec->posBanner : 0, bnWidth, orien, SdkUtil::isiPad(), _membnDxCenter);
}

void WaterfallAdapter::loadBanner(std::string placement, AdCallBack cb) {
    AdPlacementBanner* rec = getPlBanner(placement, 0);
    if (!rec) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return;
    }
    // The newest caller wins: a callback still waiting from an earlier request is replaced and
    // gets no answer. load() does the opposite and keeps the first one.
    rec->cbLoad = std::move(cb);
    if (rec->isLoading) return;  // the running walk answers the new callback
    rec->countLoad = 0;
    rec->adECPM.idxCurrEcpm = 0;
    rec->setSetPlacementLoad(placement);
    tryLoadBanner(*rec);
}

// One step of the banner walk: requests the id at the current index and returns. The outcome
// arrives later in onBannerLoaded() or onBannerLoadFailed(), and the latter calls back here for
// the next id.
void WaterfallAdapter::tryLoadBanner(AdPlacementBanner& adpl) {
    auto& list = adpl.adECPM.list;
    if (list.empty()) {
        answerOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL);
        return;
    }
    if (adpl.adECPM.idxCurrEcpm < 0 || adpl.adECPM.idxCurrEcpm >= int(list.size()))
        adpl.adECPM.idxCurrEcpm = 0;
    const std::string id = list[size_t(adpl.adECPM.idxCurrEcpm)].adsId;
    AdsHelper::onAdLoad(adpl.loadPl(), kBannerFormat, id, traits_.network);
    adpl.isLoading = true;
    adpl.isloaded = false;
    bnidLoad = id;
    // The failure is posted and not called directly, so a list of ids is walked one queue step at
    // a time instead of by nested calls.
    if (!bridge()) {
        // No bridge in the scene: the id fails as the plug-in's would, and the walk goes on.
        postIfAlive([this] { onBannerLoadFailed(); });
        return;
    }
    showBannerId(id);
}

bool WaterfallAdapter::showBanner(std::string placement, int pos, int width, int /*maxH*/, AdCallBack cb,
                                  float dxCenter, bool /*highP*/) {
    AdPlacementBanner* rec = getPlBanner(placement, 0);
    if (!rec) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return false;
    }
    // A running walk must keep its index, because onBannerLoaded() marks the id at that index as
    // the loaded one.
    if (!rec->isLoading) rec->adECPM.idxCurrEcpm = 0;
    rec->isShow = true;
    rec->posBanner = pos;
    rec->setSetPlacementShow(placement);
    // Stored before any request goes out, since showBannerId() reads the width and centre from
    // these members, also for later ids of the same walk.
    bnWidth = width;
    _membnDxCenter = dxCenter;
    // While a load runs, only the position is passed on. isShow is already set, so the banner
    // stays up when the load ends; this call's callback is neither kept nor answered.
    if (rec->isLoading) {
        if (SlotPluginBridge* b = bridge()) b->setBannerPos(pos, width, dxCenter);
        return false;
    }
    // The first loaded id in list order is shown: with A not loaded and B and C loaded, B is
    // chosen. The callback then runs at once, inside this call.
    for (const AdECPMItem& item : rec->adECPM.list) {
        if (!item.isLoaded) continue;
        rec->isRealShow = true;
        showBannerId(item.adsId);
        if (cb) cb(AD_State::AD_SHOW);
        return true;
    }
    // With nothing loaded the show becomes a load, so the callback hears AD_LOAD_OK or
    // AD_LOAD_FAIL and not AD_SHOW, and the return value is false.
    loadBanner(placement, std::move(cb));
    return false;
}

void WaterfallAdapter::hideBanner() {
    // Only the wish to show is withdrawn. The ids keep their loaded marks, so a later showBanner()
    // can use them without a new walk.
    for (auto& [name, rec] : dicPLBanner) rec->isShow = false;
    if (SlotPluginBridge* b = bridge()) b->hideBanner();
}

void WaterfallAdapter::destroyBanner() {
    for (auto& [name, rec] : dicPLBanner) {
        rec->isShow = false;
        rec->isloaded = false;
    }
    if (SlotPluginBridge* b = bridge()) b->hideBanner();
}

void WaterfallAdapter::onBannerLoaded() {
    if (AdPlacementBanner* rec = bannerRecord()) {
        AdsHelper::onAdLoadResult(rec->loadPl(), kBannerFormat, bnidLoad, traits_.network, traits_.network,
                                  true);
        auto& ecpm = rec->adECPM;
        // The index names the loaded id only while a walk is running. A load reported at another
        // time, such as for an id shown again, must not mark whichever id the index happens to
        // rest on.
        if (rec->isLoading && ecpm.idxCurrEcpm >= 0 && ecpm.idxCurrEcpm < int(ecpm.list.size()))
            ecpm.list[size_t(ecpm.idxCurrEcpm)].isLoaded = true;
        rec->isLoading = false;
        rec->isloaded = true;
        rec->countLoad = 0;
        if (!rec->isShow) {
            // A preload, or a load that ended after a hide: the plug-in shows what it loads.
            if (SlotPluginBridge* b = bridge()) b->hideBanner();
        } else if (advhelper && advhelper->bnCurrShow == adsType) {
            advhelper->hideOtherBanner(adsType);
        }
        answerOnce(rec->cbLoad, AD_State::AD_LOAD_OK);
    }
    if (advhelper) advhelper->onBannerLoadOk(adsType);
}

// Handles a failure in one of four ways: outside a walk it unmarks the id on screen; inside one it
// requests the next id, shows a next id that loaded earlier, or ends the walk with AD_LOAD_FAIL.
void WaterfallAdapter::onBannerLoadFailed() {
    AdPlacementBanner* rec = bannerRecord();
    if (!rec) return;
    AdsHelper::onAdLoadResult(rec->loadPl(), kBannerFormat, bnidLoad, traits_.network, "", false);
    auto& ecpm = rec->adECPM;
    if (!rec->isLoading) {
        // The banner on screen failed outside a walk (its refresh): its id no longer counts as
        // loaded, and the orchestrator hears of it.
        for (AdECPMItem& item : ecpm.list)
            if (item.adsId == bnidShown_) item.isLoaded = false;
        rec->isloaded = false;
        if (advhelper) advhelper->onBannerLoadFail(adsType);
        return;
    }
    const int last = int(ecpm.list.size()) - 1;
    std::weak_ptr<bool> alive = alive_;
    // With three ids `last` is 2, so failures at index 0 and 1 move on and a failure at index 2
    // ends the walk. An emptied list gives -1 and also ends it.
    if (ecpm.idxCurrEcpm < last) {
        ++ecpm.idxCurrEcpm;
        const AdECPMItem& next = ecpm.list[size_t(ecpm.idxCurrEcpm)];
        if (!next.isLoaded) {
            tryLoadBanner(*rec);
            return;
        }
        // An id further down loaded before: that one is shown, and the request is answered.
        const std::string id = next.adsId;
        ecpm.idxCurrEcpm = 0;
        rec->isLoading = false;
        rec->isloaded = true;
        if (rec->isShow) {
            rec->isRealShow = true;
            showBannerId(id);
        }
        AdCallBack cb = std::move(rec->cbLoad);
        rec->cbLoad = nullptr;
        // The caller is answered first and the orchestrator told after it. The caller's answer
        // does not depend on the adapter still being alive; only the second step does, because it
        // reads members.
        post([this, alive, cb = std::move(cb)] {
            if (cb) cb(AD_State::AD_LOAD_OK);
            if (auto a = alive.lock(); a && *a && advhelper) advhelper->onBannerLoadOk(adsType);
        });
        return;
    }
    ecpm.idxCurrEcpm = 0;
    rec->isLoading = false;
    AdCallBack cb = std::move(rec->cbLoad);
    rec->cbLoad = nullptr;
    post([this, alive, cb = std::move(cb)] {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        if (auto a = alive.lock(); a && *a && advhelper) advhelper->onBannerLoadFail(adsType);
    });
}

void WaterfallAdapter::onBannerClick() {
    AdsHelper::onAdClick(currentPlacement(), kBannerFormat, traits_.network, traits_.network, bnidLoad);
}

// ---- interstitial and rewarded ----

void WaterfallAdapter::load(Kind kind, const std::string& placement, AdCallBack cb) {
    AdPlacementFull* rec = kind == Kind::Full ? getPlFull(placement, false) : getPlGift(placement);
    if (!rec) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return;
    }
    if (rec->isloaded || rec->isLoading) return;  // neither kept nor answered
    rec->countLoad = 0;
    rec->adECPM.idxCurrEcpm = 0;
    // Stored only after the loaded and loading checks, so a second request cannot displace the
    // callback of the load in progress.
    rec->cbLoad = std::move(cb);
    rec->setSetPlacementLoad(placement);
    tryLoad(kind, *rec);
}

// One step of an interstitial or rewarded load: it sends the id at the current index to the bridge
// and leaves the rest to onLoaded() or onLoadFailed(). An empty list or a used-up count answers
// AD_LOAD_FAIL and sends nothing.
void WaterfallAdapter::tryLoad(Kind kind, AdPlacementFull& adpl) {
    auto& ecpm = adpl.adECPM;
    if (ecpm.idxCurrEcpm < 0 || ecpm.idxCurrEcpm >= int(ecpm.list.size())) ecpm.idxCurrEcpm = 0;
    if (ecpm.list.empty()) {
        answerOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL);
        return;
    }
    const std::string id = ecpm.list[size_t(ecpm.idxCurrEcpm)].adsId;
    // Kept because the plug-in's events do not say which id they concern; the load, show and click
    // reports read it back from here.
    idField(kind) = id;
    // countLoad goes up by one each time the last id has failed and the wait is over. With
    // toTryLoad at 2, requests go out at counts 0 and 1, and reaching 2 answers AD_LOAD_FAIL.
    if (adpl.countLoad >= toTryLoad) {  // the passes are used up
        answerOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL);
        return;
    }
    AdsHelper::onAdLoad(adpl.loadPl(), info(kind).format, id, traits_.network);
    adpl.isLoading = true;
    adpl.isloaded = false;
    SlotPluginBridge* b = bridge();
    if (!b) {
        // No bridge in the scene: the load fails as the plug-in's would.
        postIfAlive([this, kind] { onLoadFailed(kind); });
        return;
    }
    if (kind == Kind::Full)
        b->loadFull(id);
    else
        b->loadGift(id);
}

void WaterfallAdapter::onLoaded(Kind kind) {
    AdPlacementFull* rec = record(kind);
    if (!rec) return;
    AdsHelper::onAdLoadResult(rec->loadPl(), info(kind).format, idField(kind), traits_.network,
                              traits_.network, true);
    // A success clears the count, so earlier failures do not use up the tries of the next load.
    rec->countLoad = 0;
    rec->isLoading = false;
    rec->isloaded = true;
    answerOnce(rec->cbLoad, AD_State::AD_LOAD_OK);
}

void WaterfallAdapter::onLoadFailed(Kind kind) {
    AdPlacementFull* rec = record(kind);
    if (!rec) return;
    AdsHelper::onAdLoadResult(rec->loadPl(), info(kind).format, idField(kind), traits_.network, "", false);
    rec->isLoading = false;
    rec->isloaded = false;
    if (rec->adECPM.idxCurrEcpm < int(rec->adECPM.list.size()) - 1) {
        ++rec->adECPM.idxCurrEcpm;
        tryLoad(kind, *rec);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    post(
        [this, alive, kind] {
            auto a = alive.lock();
            if (!a || !*a) return;
            // The record is looked up again after the wait and not captured, since a pointer taken
            // before it could be stale by then.
            AdPlacementFull* now = record(kind);
            if (!now) return;
            ++now->countLoad;
            tryLoad(kind, *now);
        },
        kPassWaitSeconds);
}

bool WaterfallAdapter::show(Kind kind, const std::string& placement, float timeDelay, AdCallBack cb) {
    AdPlacementFull* rec = kind == Kind::Full ? getPlFull(placement, true) : getPlGift(placement);
    if (!rec) return false;
    // Cleared before the loaded check, so a callback left from an earlier show cannot receive
    // answers meant for this one, even when this call returns false.
    rec->cbShow = nullptr;
    const int loaded = kind == Kind::Full ? getFullLoaded(placement) : getGiftLoaded(placement);
    if (loaded <= 0) return false;
    rec->countLoad = 0;
    rec->cbShow = std::move(cb);
    rec->setSetPlacementShow(placement);
    // A reward earned after an earlier dismissal belongs to that ad, not this one.
    if (kind == Kind::Gift) isRewardCom = false;
    // With this trait the ad counts as spent once the show is accepted, so load() no longer turns
    // a request away because of it. Otherwise the flag stays set until the show is refused, fails
    // or is dismissed.
    if (traits_.unloadOnShow) rec->isloaded = false;
    if (timeDelay > 0) {
        std::weak_ptr<bool> alive = alive_;
        post(
            [this, alive, kind, placement] {
                if (auto a = alive.lock(); a && *a) runShowStep(kind, placement, true);
            },
            timeDelay);
        // True here means only that the show is scheduled. The plug-in has not been asked yet, so
        // a later refusal has to reach the caller through the callback.
        return true;
    }
    return runShowStep(kind, placement, false);
}

// Asks the plug-in to show and cleans up if it refuses; a missing bridge counts as a refusal.
// `delayed` says whether show() has already returned true to the caller.
bool WaterfallAdapter::runShowStep(Kind kind, const std::string& placement, bool delayed) {
    const KindInfo& k = info(kind);
    AdsHelper::onAdShowStart(placement, k.format, traits_.network, "");
    SlotPluginBridge* b = bridge();
    const bool accepted = b && (kind == Kind::Full ? b->showFull() : b->showGift());
    if (accepted) return true;
    // Refused: the ad is spent, and the show ends here, answered when the caller already heard
    // "true"; the start report is closed so that the next show is timed from its own start.
    AdCallBack cb;
    if (AdPlacementFull* rec = record(kind)) {
        // An ad spent at its acceptance leaves the flags to any load begun since.
        if (!traits_.unloadOnShow) {
            rec->isloaded = false;
            rec->isLoading = false;
        }
        cb = std::move(rec->cbShow);
        rec->cbShow = nullptr;
    }
    AdsHelper::onAdShowEnd(placement, k.format, traits_.network, traits_.network, idField(kind), false,
                           kShowRefused);
    // An immediate show reports refusal by its false return alone, and the callback is dropped. A
    // delayed one answers through the callback: a rewarded ad hears AD_REWARD_FAIL and then
    // AD_SHOW_FAIL, an interstitial just the latter.
    if (delayed) {
        if (k.rewarded) postAnswer(cb, AD_State::AD_REWARD_FAIL);
        postAnswer(cb, AD_State::AD_SHOW_FAIL);
    }
    closeReload(kind);
    return false;
}

// The common last step when a show is refused, fails or is dismissed. It passes the default name,
// not the caller's placement, and runs after the record's flags are settled and the end is
// reported.
void WaterfallAdapter::closeReload(Kind kind) {
    if (kind == Kind::Full)
        onFullClose(PLFullDefault);
    else
        onGiftClose(PLGiftDefault);
}

void WaterfallAdapter::onShowed(Kind kind) {
    AdPlacementFull* rec = record(kind);
    if (!rec) return;
    if (kind == Kind::Gift) rec->countLoad = 0;
    // A copy is posted, so the stored callback remains for the dismissal or failure that follows.
    if (rec->cbShow) postAnswer(rec->cbShow, AD_State::AD_SHOW);
}

void WaterfallAdapter::onFailedToShow(Kind kind, const std::string& err) {
    const KindInfo& k = info(kind);
    std::string reportPl = currentPlacement();
    if (AdPlacementFull* rec = record(kind)) {
        rec->isloaded = false;
        rec->isLoading = false;
        reportPl = rec->showPl();
        if (rec->cbShow) {
            if (advhelper) advhelper->onCloseFullGift(!k.rewarded);
            if (k.rewarded) postAnswer(rec->cbShow, AD_State::AD_REWARD_FAIL);
            postAnswer(rec->cbShow, AD_State::AD_SHOW_FAIL);
        }
    }
    AdsHelper::onAdShowEnd(reportPl, k.format, traits_.network, traits_.network, idField(kind), false, err);
    closeReload(kind);
}

void WaterfallAdapter::onClick(Kind kind) {
    std::string reportPl = currentPlacement();
    if (AdPlacementFull* rec = record(kind)) reportPl = rec->showPl();
    // A placement of one character or none is of no use in a report, so the record's default name
    // stands in for it.
    if (reportPl.size() <= 1) reportPl = info(kind).placement;
    AdsHelper::onAdClick(reportPl, info(kind).format, traits_.network, traits_.network, idField(kind));
}

// Ends a show that ran. An interstitial's caller hears AD_CLOSE; a rewarded ad's caller hears the
// reward result first and AD_CLOSE second.
void WaterfallAdapter::onDismissed(Kind kind) {
    const KindInfo& k = info(kind);
    std::string reportPl = currentPlacement();
    if (AdPlacementFull* rec = record(kind)) {
        rec->isLoading = false;
        rec->isloaded = false;
        reportPl = rec->showPl();
        if (!k.rewarded) {
            if (advhelper) advhelper->onCloseFullGift(true);
            postAnswerOnce(rec->cbShow, AD_State::AD_CLOSE);
            rec->countLoad = 0;
        } else if (rec->cbShow) {
            if (advhelper) advhelper->onCloseFullGift(false);
            // The result is chosen now and queued as a value, so resetting isRewardCom below
            // cannot change it. The reward event must therefore come before the dismissal to count
            // as AD_REWARD_OK.
            postAnswer(rec->cbShow, isRewardCom ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL);
            postAnswerOnce(rec->cbShow, AD_State::AD_CLOSE);
            rec->countLoad = 0;
        }
    }
    AdsHelper::onAdShowEnd(reportPl, k.format, traits_.network, traits_.network, idField(kind), true, "");
    closeReload(kind);
    if (k.rewarded) isRewardCom = false;
}

void WaterfallAdapter::onReward() {
    // Only a mark: the caller is not answered until onDismissed() reads it.
    isRewardCom = true;
}

void WaterfallAdapter::clearCurrFull(std::string placement) {
    // Acts only on a loaded ad; during a load, or with nothing loaded, the plug-in is left alone.
    if (getFullLoaded(placement) != 1) return;
    if (SlotPluginBridge* b = bridge()) b->clearCurrFull();
    if (AdPlacementFull* rec = getPlFull(placement, true)) rec->isloaded = false;
}

void WaterfallAdapter::clearCurrGift(std::string placement) {
    if (getGiftLoaded(placement) != 1) return;
    if (SlotPluginBridge* b = bridge()) b->clearCurrGift();
    if (AdPlacementFull* rec = getPlGift(placement)) rec->isloaded = false;
}

void WaterfallAdapter::tryLoadFull(AdPlacementFull& adpl) {
    tryLoad(Kind::Full, adpl);
}

void WaterfallAdapter::loadFull(std::string placement, AdCallBack cb) {
    load(Kind::Full, placement, std::move(cb));
}

bool WaterfallAdapter::showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) {
    isFull2 = isShow2;
    return show(Kind::Full, placement, timeDelay, std::move(cb));
}

void WaterfallAdapter::tryloadGift(AdPlacementFull& adpl) {
    tryLoad(Kind::Gift, adpl);
}

void WaterfallAdapter::loadGift(std::string placement, AdCallBack cb) {
    load(Kind::Gift, placement, std::move(cb));
}

bool WaterfallAdapter::showGift(std::string placement, float timeDelay, AdCallBack cb) {
    return show(Kind::Gift, placement, timeDelay, std::move(cb));
}

int WaterfallAdapter::getFullLoaded(std::string placement) {
    AdPlacementFull* rec = getPlFull(placement, true);
    // Answers 0 both for an unknown placement and for an ad that is not loaded, so callers need no
    // separate null check.
    return rec && rec->isloaded ? 1 : 0;
}

int WaterfallAdapter::getGiftLoaded(std::string placement) {
    AdPlacementFull* rec = getPlGift(placement);
    return rec && rec->isloaded ? 1 : 0;
}

// ---- the bridge's events: 19 handlers, the three paid ones doing nothing ----

void WaterfallAdapter::subscribe() {
    std::shared_ptr<SlotPluginEvents> events = traits_.events();
    if (!events) return;
    auto listen = [this, &events](auto& event, auto handler) {
        const int id = event.subscribe(std::move(handler));
        // Each entry holds a share of the events object, which keeps the `event` reference valid
        // until it is used, even if the bridge has let go of its own share.
        unsubscribers_.push_back([events, &event, id] { event.unsubscribe(id); });
    };
    using Err = const std::optional<std::string>&;
    auto none = [](int, const std::string&, int64_t) {};
    SlotPluginEvents& e = *events;
    listen(e.onBNLoaded, [this] { onBannerLoaded(); });
    // The error text of a failed load is ignored; that of a failed show goes into the end report,
    // as an empty text when the plug-in sent null.
    listen(e.onBNLoadFail, [this](Err) { onBannerLoadFailed(); });
    listen(e.onBNPaid, none);
    listen(e.onBNClick, [this] { onBannerClick(); });
    listen(e.onInterstitialLoaded, [this] { onLoaded(Kind::Full); });
    listen(e.onInterstitialLoadFail, [this](Err) { onLoadFailed(Kind::Full); });
    listen(e.onInterstitialShowed, [this] { onShowed(Kind::Full); });
    listen(e.onInterstitialFailedToShow, [this](Err err) { onFailedToShow(Kind::Full, err.value_or("")); });
    listen(e.onInterstitialClick, [this] { onClick(Kind::Full); });
    listen(e.onInterstitialDismissed, [this] { onDismissed(Kind::Full); });
    listen(e.onInterstitialPaid, none);
    listen(e.onRewardLoaded, [this] { onLoaded(Kind::Gift); });
    listen(e.onRewardLoadFail, [this](Err) { onLoadFailed(Kind::Gift); });
    listen(e.onRewardFailedToShow, [this](Err err) { onFailedToShow(Kind::Gift, err.value_or("")); });
    listen(e.onRewardShowed, [this] { onShowed(Kind::Gift); });
    listen(e.onRewardClick, [this] { onClick(Kind::Gift); });
    listen(e.onRewardDismissed, [this] { onDismissed(Kind::Gift); });
    listen(e.onRewardReward, [this] { onReward(); });
    listen(e.onRewardPaid, none);
}

void WaterfallAdapter::unsubscribe() {
    for (auto& leave : unsubscribers_) leave();
    // Emptying the list releases the shares of the events object and lets onDestroy() and the
    // destructor both call this without unsubscribing twice.
    unsubscribers_.clear();
}

}  // namespace muster
