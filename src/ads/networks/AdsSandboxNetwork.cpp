/*
 * Serves interstitial and rewarded ads from the engine's test network, and passes strip ads on to
 * strips_. Both full-screen kinds share one path, with a Kind saying which record map and
 * callbacks apply. load picks a record, tryLoad asks the network for one unit, and the network's
 * events come back through a queue into handle, which sends them to onLoadAnswer or onShowEnd. A
 * failed unit leads to the next, and a finished list to a delayed new pass. A record's isLoading,
 * isloaded and showing flags decide which calls are accepted, so they must change together with
 * the state of its units.
 */
#include "ads/networks/AdsSandboxNetwork.h"

#include <string>
#include <utility>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "platform/ads/AdKinds.h"
#include "platform/core/Log.h"
#include "platform/text/Strings.h"

namespace muster {

using engine::TestAdEvent;

// What differs between the two kinds served, all read from the one kind table: the network's
// kind, the format text of the reports (the kind's name), and whether it is rewarded (its record
// map and the reload after a close).
struct AdsSandboxNetwork::Kind {
    explicit Kind(engine::TestAdKind kind)
        : testKind(kind), format(engine::adKindName(kind)), rewarded(engine::adKindInfo(kind).rewarded) {}
    engine::TestAdKind testKind;
    std::string format;
    bool rewarded;
};

namespace {
// A load cycle whose last unit failed tries the list again this much later (UTC clock).
constexpr float kRetryAfterLastUnitSeconds = 1.0f;
constexpr double kMicrosPerDollar = 1'000'000;
constexpr const char* kNoNetworkReason = "no test network";

// Returns 0 for a unit without an ad, which callers treat as no ad. The pointer form of any_cast
// gives null for an empty or differently typed value instead of throwing.
engine::TestAdId adOf(const AdECPMItem& unit) {
    const engine::TestAdId* id = std::any_cast<engine::TestAdId>(&unit.adObject);
    return id ? *id : 0;
}

// The pointer leads into the record's own list, so it holds just until that list is changed.
AdECPMItem* unitNamed(AdPlacementFull& record, std::string_view unitId) {
    for (AdECPMItem& unit : record.adECPM.list)
        if (unit.adsId == unitId) return &unit;
    return nullptr;
}

// The unit whose ad the record holds.
AdECPMItem* loadedUnit(AdPlacementFull& record) {
    for (AdECPMItem& unit : record.adECPM.list)
        if (unit.isLoaded) return &unit;
    return nullptr;
}

// Destroys the unit's ad at the network and clears its state. With adObject empty, a late event
// for the old ad no longer matches in handle. The flags are cleared even when there is no ad or no
// network.
void forget(AdECPMItem& unit) {
    if (engine::TestAdId id = adOf(unit))
        if (engine::TestAdNetwork* network = engine::TestAdNetwork::currentOrNull()) network->destroy(id);
    unit.adObject.reset();
    unit.isLoading = false;
    unit.isLoaded = false;
}

// Posts a show result for the caller; it runs after the handler that posts it.
void postResult(AdCallBack cb, AD_State state) {
    if (!cb) return;
    AdsProcessCB::EnqueueFromPlugin([cb = std::move(cb), state] { cb(state); });
}

// Applies the "#"-joined placement entries of one kind; a broken entry is logged and skipped.
template <class Record>
void applyEntries(PlacementMap<Record>& records, const std::string& entries, const char* kind) {
    for (const std::string& entry : engine::split(entries, '#', engine::SplitMode::DropEmpty)) {
        try {
            AdsBase::addAdPlacement(records, entry, true);
        } catch (const PlacementEntryError& e) {
            engine::Log::warning(std::string("mysdk: sandbox ads ") + kind + " placement ex=" + e.what());
        }
    }
}
}  // namespace

// Both kinds are statics, so the pointers to them kept by queued answers, retries and delayed
// shows stay valid however late those run.
const AdsSandboxNetwork::Kind AdsSandboxNetwork::kInterstitial{engine::TestAdKind::Interstitial};
const AdsSandboxNetwork::Kind AdsSandboxNetwork::kRewarded{engine::TestAdKind::Rewarded};

// The full and gift maps also get a default record built from fullId and giftId, added after the
// configured entries; the strip maps hold configured entries alone.
void AdsSandboxNetwork::AdsAwake() {
    applyEntries(dicPLFull, fullPlacements, "full");
    addAdPlacement(dicPLFull, std::string(PLFullDefault) + ",-1," + fullId, false);
    applyEntries(dicPLGift, giftPlacements, "gift");
    addAdPlacement(dicPLGift, std::string(PLGiftDefault) + ",-1," + giftId, false);
    applyEntries(dicPLBanner, bannerPlacements, "banner");
    applyEntries(dicPLCl, collapsePlacements, "collapsible");
    applyEntries(dicPLRect, rectPlacements, "rectangle");
    applyEntries(dicPLBnNt, bannerNativePlacements, "banner-native");
    applyEntries(dicPLNativeCl, nativeCollapsePlacements, "collapsible native");
}

void AdsSandboxNetwork::InitAds() {
    // This sets the enabled state once; tryLoad and startShow look the network up again themselves
    // and fail cleanly if it has gone.
    setIsEnable(engine::TestAdNetwork::currentOrNull() != nullptr);
}

// ---- strip ads ----
using Strip = SandboxBanners::Strip;

void AdsSandboxNetwork::loadBanner(std::string placement, AdCallBack cb) {
    strips_.load(Strip::Banner, placement, std::move(cb));
}
bool AdsSandboxNetwork::showBanner(std::string placement, int pos, int width, int /*maxH*/, AdCallBack cb,
                                   float /*dxCenter*/, bool /*highP*/) {
    bnWidth = width;
    return strips_.show(Strip::Banner, placement, pos, false, std::move(cb));
}
void AdsSandboxNetwork::hideBanner() {
    strips_.hide(Strip::Banner);
}
void AdsSandboxNetwork::destroyBanner() {
    strips_.destroy(Strip::Banner);
}
void AdsSandboxNetwork::loadCollapseBanner(std::string placement, AdCallBack cb) {
    strips_.load(Strip::Collapsible, placement, std::move(cb));
}
bool AdsSandboxNetwork::showCollapseBanner(std::string placement, int pos, int width, int /*maxH*/,
                                           float /*dxCenter*/, AdCallBack cb) {
    bnClWidth = width;
    return strips_.show(Strip::Collapsible, placement, pos, false, std::move(cb));
}
void AdsSandboxNetwork::hideCollapseBanner() {
    strips_.hide(Strip::Collapsible);
}
void AdsSandboxNetwork::destroyCollapseBanner() {
    strips_.destroy(Strip::Collapsible);
}
void AdsSandboxNetwork::loadRectBanner(std::string placement, AdCallBack cb) {
    strips_.load(Strip::Rectangle, placement, std::move(cb));
}
bool AdsSandboxNetwork::showRectBanner(std::string placement, int pos, float width, int /*maxH*/,
                                       float /*dxCenter*/, float /*dyVertical*/, AdCallBack cb) {
    bnRectWidth = width;
    return strips_.show(Strip::Rectangle, placement, pos, false, std::move(cb));
}
void AdsSandboxNetwork::hideRectBanner() {
    strips_.hide(Strip::Rectangle);
}
void AdsSandboxNetwork::destroyRectBanner() {
    strips_.destroy(Strip::Rectangle);
}
bool AdsSandboxNetwork::showBnNt(std::string placement, int pos, int /*width*/, int /*maxH*/, AdCallBack cb,
                                 float /*dxCenter*/) {
    // Unlike the other strip shows, this one stores no width.
    return strips_.show(Strip::BannerNative, placement, pos, false, std::move(cb));
}
void AdsSandboxNetwork::loadBnNt(std::string placement, AdCallBack cb) {
    strips_.load(Strip::BannerNative, placement, std::move(cb));
}
void AdsSandboxNetwork::hideBnNt() {
    strips_.hide(Strip::BannerNative);
}
void AdsSandboxNetwork::destroyBnNt() {
    strips_.destroy(Strip::BannerNative);
}
void AdsSandboxNetwork::loadNtCl(std::string placement, AdCallBack cb) {
    strips_.load(Strip::CollapsibleNative, placement, std::move(cb));
}
bool AdsSandboxNetwork::showNtCl(std::string placement, int pos, int width, float dxCenter,
                                 bool isHideBtClose, AdCallBack cb) {
    // This width is shared with the collapsible banner, so the later show of the two sets it for
    // both.
    bnClWidth = width;
    // Has to be set before the show, whose parameters do not carry the offset.
    strips_.nativeCollapseDxCenter = dxCenter;
    return strips_.show(Strip::CollapsibleNative, placement, pos, isHideBtClose, std::move(cb));
}
void AdsSandboxNetwork::hideNtCl() {
    strips_.hide(Strip::CollapsibleNative);
}

// Both maps hold the same record type, which lets one set of methods serve both kinds.
PlacementMap<AdPlacementFull>& AdsSandboxNetwork::recordsOf(const Kind& kind) {
    return kind.rewarded ? dicPLGift : dicPLFull;
}

// ---- loads ----
void AdsSandboxNetwork::loadFull(std::string placement, AdCallBack cb) {
    load(kInterstitial, std::move(placement), std::move(cb));
}
void AdsSandboxNetwork::loadGift(std::string placement, AdCallBack cb) {
    load(kRewarded, std::move(placement), std::move(cb));
}
void AdsSandboxNetwork::tryLoadFull(AdPlacementFull& adpl) {
    tryLoad(kInterstitial, adpl);
}
void AdsSandboxNetwork::tryloadGift(AdPlacementFull& adpl) {
    tryLoad(kRewarded, adpl);
}

void AdsSandboxNetwork::load(const Kind& kind, std::string placement, AdCallBack cb) {
    AdPlacementFull* record = kind.rewarded ? getPlGift(placement) : getPlFull(placement, false);
    if (!record) {
        answerOnce(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    // The new callback is dropped unanswered, and the cbLoad of a load already running stays in
    // place.
    if (record->isLoading || record->isloaded || record->getShowing()) return;  // busy: ignored
    record->cbLoad = std::move(cb);
    // countLoad counts passes over the whole list, not single units, so a new request starts with
    // no pass used and at the first unit.
    record->countLoad = 0;
    record->adECPM.idxCurrEcpm = 0;
    record->setSetPlacementLoad(std::move(placement));
    if (kind.rewarded)
        tryloadGift(*record);
    else
        tryLoadFull(*record);
}

// Starts the load of one unit, or ends the cycle with AD_LOAD_FAIL when the passes are used up,
// the list is empty or there is no network. With toTryLoad at 2, passes run at countLoad 0 and 1,
// and the call at 2 fails.
void AdsSandboxNetwork::tryLoad(const Kind& kind, AdPlacementFull& record) {
    engine::TestAdNetwork* network = engine::TestAdNetwork::currentOrNull();
    AdECPMs& units = record.adECPM;
    if (record.countLoad >= toTryLoad || units.list.empty() || !network) {
        record.isLoading = false;
        answerOnce(record.cbLoad, AD_State::AD_LOAD_FAIL);
        return;
    }
    // A full pass leaves the index one past the end: after three failed units it is 3 and goes
    // back to 0 here.
    if (units.idxCurrEcpm < 0 || size_t(units.idxCurrEcpm) >= units.list.size()) units.idxCurrEcpm = 0;
    AdECPMItem& unit = units.list[size_t(units.idxCurrEcpm)];
    record.isLoading = true;
    // With idxHighPriority 1, the units at 0 and 1 count as high and the one at 2 does not.
    record.isAdHigh = units.idxHighPriority >= units.idxCurrEcpm;
    unit.isLoading = true;
    AdsHelper::onAdLoad(record.loadPl(), kind.format, unit.adsId, networkName);
    // The answer comes on the network's thread and is handled on the main thread, if this adapter
    // is still there then.
    engine::Handle<AdsSandboxNetwork> self(this);
    const Kind* kindRef = &kind;
    // The callback carries names rather than references: record and unit are looked up again when
    // the answer is handled, and may have been replaced by then.
    std::string recordName = record.placement;
    std::string unitId = unit.adsId;
    // The stored id is what handle compares with the event's. Answers go through the queue, so the
    // id is in place before one is handled.
    unit.adObject =
        network->load(networkName, kind.testKind, unit.adsId, record.loadPl(),
                      [self, kindRef, recordName, unitId](const TestAdEvent& event) {
                          AdsProcessCB::EnqueueFromPlugin([self, kindRef, recordName, unitId, event] {
                              if (AdsSandboxNetwork* adapter = self.get())
                                  adapter->handle(*kindRef, recordName, unitId, event);
                          });
                      });
}

void AdsSandboxNetwork::handle(const Kind& kind, const std::string& recordName, const std::string& unitId,
                               const TestAdEvent& event) {
    auto* found = recordsOf(kind).find(recordName);
    AdPlacementFull* record = found ? found->get() : nullptr;
    AdECPMItem* unit = record ? unitNamed(*record, unitId) : nullptr;
    // An answer about an ad this adapter no longer holds (cleared, shown and closed, or its units
    // replaced). The show's own reports go by the ad alone: an ad may stay on screen longer than
    // the record counts it as showing.
    if (!unit || adOf(*unit) != event.ad) return;
    switch (event.type) {
        case TestAdEvent::Type::Loaded:
        case TestAdEvent::Type::LoadFailed:
            // The first answer clears isLoading, so a repeated one for the same ad is ignored.
            if (unit->isLoading) onLoadAnswer(kind, *record, unitId, event);
            return;
        case TestAdEvent::Type::Shown:
            // Posts a copy, because onShowEnd still needs cbShow for the closing result.
            postResult(record->cbShow, AD_State::AD_SHOW);
            return;
        case TestAdEvent::Type::Clicked:
            AdsHelper::onAdClick(record->showPl(), kind.format, networkName, unit->adnetname, unitId);
            return;
        case TestAdEvent::Type::Paid:
            // An event of 2,500 micros gives a revenue of 0.0025 dollars.
            unit->revenue = double(event.valueMicros) / kMicrosPerDollar;
            AdsHelper::onAdImpresstion(record->showPl(), unitId, kind.format, networkName, unit->adnetname,
                                       float(unit->revenue), event.valueMicros);
            return;
        case TestAdEvent::Type::Rewarded:
            // Just noted here; onShowEnd turns it into the reward result when the ad closes, so
            // this event has to be handled before Closed to count.
            isRewardCom = true;
            return;
        case TestAdEvent::Type::Closed:
            onShowEnd(kind, *record, unitId, true, "");
            return;
        case TestAdEvent::Type::ShowFailed:
            onShowEnd(kind, *record, unitId, false, event.reason);
            return;
    }
}

// Expects that handle has already found the unit in this record, since the lookup below is
// dereferenced without a test.
void AdsSandboxNetwork::onLoadAnswer(const Kind& kind, AdPlacementFull& record, const std::string& unitId,
                                     const TestAdEvent& event) {
    AdECPMItem& unit = *unitNamed(record, unitId);
    const bool loaded = event.type == TestAdEvent::Type::Loaded;
    const std::string servedBy = event.servedBy.empty() ? networkName : event.servedBy;
    AdsHelper::onAdLoadResult(record.loadPl(), kind.format, unitId, networkName, servedBy, loaded);
    if (loaded) {
        unit.isLoading = false;
        unit.isLoaded = true;
        unit.adnetname = servedBy;
        record.isLoading = false;
        record.isloaded = true;
        record.countLoad = 0;
        (kind.rewarded ? giftAdNetwork : fullAdNetwork) = servedBy;
        // Answered last, so a callback that looks at the record, or shows the ad at once, finds it
        // loaded.
        answerOnce(record.cbLoad, AD_State::AD_LOAD_OK);
        return;
    }
    forget(unit);
    AdECPMs& units = record.adECPM;
    // With two units, a failure at 0 moves to 1 and loads it straight away; a failure at 1 gives
    // 2, the list size, and falls through to the delayed pass.
    ++units.idxCurrEcpm;
    if (size_t(units.idxCurrEcpm) < units.list.size()) {
        tryLoad(kind, record);
        return;
    }
    // Every unit failed: the whole list once more a second later, while passes are left.
    engine::Handle<AdsSandboxNetwork> self(this);
    const Kind* kindRef = &kind;
    // The record's isLoading stays true during the wait, so load ignores new requests. After the
    // last allowed pass this still runs, and tryLoad then reports the failure, a second after the
    // last unit's.
    AdsProcessCB::EnqueueFromPlugin(
        [self, kindRef, recordName = record.placement] {
            AdsSandboxNetwork* adapter = self.get();
            auto* found = adapter ? adapter->recordsOf(*kindRef).find(recordName) : nullptr;
            // Stops when the adapter or record has gone, or when the record is no longer in a load
            // cycle.
            if (!found || !(*found)->isLoading) return;
            ++(*found)->countLoad;
            adapter->tryLoad(*kindRef, **found);
        },
        kRetryAfterLastUnitSeconds);
}

// ---- shows ----
bool AdsSandboxNetwork::showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) {
    // A refused show leaves isFull2 as it was.
    if (!show(kInterstitial, std::move(placement), timeDelay, std::move(cb))) return false;
    isFull2 = isShow2;
    return true;
}

bool AdsSandboxNetwork::showGift(std::string placement, float timeDelay, AdCallBack cb) {
    return show(kRewarded, std::move(placement), timeDelay, std::move(cb));
}

// False means that nothing was started and cb will not be called. True means that the show was
// accepted, with its outcome reported later through cb, not by the return value.
bool AdsSandboxNetwork::show(const Kind& kind, std::string placement, float timeDelay, AdCallBack cb) {
    AdPlacementFull* record = kind.rewarded ? getPlGift(placement) : getPlFull(placement, true);
    if (!record || !record->isloaded || record->getShowing()) return false;
    record->setSetPlacementShow(std::move(placement));
    if (timeDelay <= 0) {
        startShow(kind, *record, std::move(cb));
        return true;
    }
    engine::Handle<AdsSandboxNetwork> self(this);
    const Kind* kindRef = &kind;
    // The record is not marked as showing during the delay, so another show or a clear can still
    // take its ad; hence the second check when the delay ends. The lambda is mutable so that it
    // can move cb out.
    AdsProcessCB::EnqueueFromPlugin(
        [self, kindRef, recordName = record->placement, cb = std::move(cb)]() mutable {
            AdsSandboxNetwork* adapter = self.get();
            auto* found = adapter ? adapter->recordsOf(*kindRef).find(recordName) : nullptr;
            if (!found) return;
            // The ad went meanwhile (cleared, or another show took it): the promised show fails.
            if (!(*found)->isloaded || (*found)->getShowing()) {
                postResult(std::move(cb), AD_State::AD_SHOW_FAIL);
                return;
            }
            adapter->startShow(*kindRef, **found, std::move(cb));
        },
        timeDelay);
    return true;
}

void AdsSandboxNetwork::startShow(const Kind& kind, AdPlacementFull& record, AdCallBack cb) {
    AdECPMItem* unit = loadedUnit(record);
    record.cbShow = std::move(cb);
    // Set before the network is asked, so that a further show, load or clear of this record is
    // turned away from here on.
    record.setShowing(true);
    // A reward left from an earlier show must not count for this one.
    isRewardCom = false;
    const std::string unitId = unit ? unit->adsId : "";
    AdsHelper::onAdShowStart(record.showPl(), kind.format, networkName, unitId);
    engine::TestAdNetwork* network = engine::TestAdNetwork::currentOrNull();
    if (!unit || !network) {
        // Ends through the same path as a failed show, so the flags are reset and the caller gets
        // AD_SHOW_FAIL.
        onShowEnd(kind, record, unitId, false, kNoNetworkReason);
        return;
    }
    // No callback is passed: the events of this show arrive through the one given to the network
    // at load.
    network->show(adOf(*unit), record.showPl());
}

void AdsSandboxNetwork::onShowEnd(const Kind& kind, AdPlacementFull& record, const std::string& unitId,
                                  bool shown, const std::string& reason) {
    // Taken out before the close handlers run, so that whatever they start on this record cannot
    // mix with this show's callback. The explicit null is needed because a moved-from callback is
    // not guaranteed to be empty.
    AdCallBack cb = std::move(record.cbShow);
    record.cbShow = nullptr;
    record.setShowing(false);
    record.isloaded = false;
    record.isAdHigh = false;
    record.countLoad = 0;
    std::string servedBy = networkName;
    if (AdECPMItem* unit = unitNamed(record, unitId)) {
        if (!unit->adnetname.empty()) servedBy = unit->adnetname;
        // An ad serves for one show: it is destroyed here whether it closed or failed, and the
        // record needs a new load.
        forget(*unit);
    }
    AdsHelper::onAdShowEnd(record.showPl(), kind.format, networkName, servedBy, unitId, shown, reason);
    if (kind.rewarded)
        onGiftClose(record.placement);
    else
        onFullClose(record.placement);
    if (!shown) {
        postResult(std::move(cb), AD_State::AD_SHOW_FAIL);
        return;
    }
    // The reward result is posted before the close. A rewarded ad watched to its reward gives
    // AD_REWARD_OK, then AD_CLOSE; an interstitial gives AD_CLOSE alone. The first post copies cb
    // because the second moves it away.
    if (kind.rewarded) postResult(cb, isRewardCom ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL);
    postResult(std::move(cb), AD_State::AD_CLOSE);
}

// ---- clearing ----
void AdsSandboxNetwork::clearCurrFull(std::string placement) {
    clear(kInterstitial, placement);
}
void AdsSandboxNetwork::clearCurrGift(std::string placement) {
    clear(kRewarded, placement);
}

void AdsSandboxNetwork::clear(const Kind& kind, std::string_view placement) {
    AdPlacementFull* record = kind.rewarded ? getPlGift(placement) : getPlFull(placement, true);
    // An ad on screen is left alone; its own end resets the record.
    if (!record || !record->isloaded || record->getShowing()) return;
    if (AdECPMItem* unit = loadedUnit(*record)) forget(*unit);
    record->isloaded = false;
    record->isAdHigh = false;
}

void AdsSandboxNetwork::onDestroy() {
    // Comes before the network test, so the strips are forgotten even when no network is left.
    strips_.forgetAll();
    engine::TestAdNetwork* network = engine::TestAdNetwork::currentOrNull();
    if (!network) return;
    for (auto* records : {&dicPLFull, &dicPLGift})
        for (auto& [name, record] : *records)
            for (AdECPMItem& unit : record->adECPM.list) {
                // The ad must be hidden before forget, which destroys it and wipes the id needed
                // here.
                if (engine::TestAdId id = adOf(unit); id && record->isShowing) network->hide(id);
                forget(unit);
            }
}

}  // namespace muster
