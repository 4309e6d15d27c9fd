/*
 * Loads, shows, hides and times the strip ads. A load request stores its callback and enters
 * tryLoad, which sends one id; a refusal or a failed-load event goes to walkOn, which tries the
 * next id or posts runWalkEnd, while onLoaded ends the walk with success. Records and timers live
 * in the adapter and are shared by these paths, so the order of writes matters: a record is marked
 * loading before the plug-in is called, and its state is settled before its callback runs. Timers
 * are negative while stopped and count up from zero in tick.
 */
#include "ads/admob/banner/AdmobBannerEngine.h"

#include <array>
#include <utility>

#include "ads/admob/AdsAdmobMy.h"
#include "ads/core/AdKeys.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "app/SDKManager.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

// What differs between the strip kinds that walk their ids alike.
struct AdmobStripRow {
    AdmobStrip kind;
    const char* format;
    // Points at the adapter's flag for this kind, so one walk can serve the kinds: walkOn reads
    // the flag to restart from the first id, and a load that succeeds clears it.
    bool AdsAdmobMy::*isNew;
    float AdsAdmobMy::*autoTimer;  // the kind's auto-reload timer; null for none
    // A load request on a loaded record starts a new walk (and stops the auto-reload); otherwise
    // it only stores the callback.
    bool reloadsLoaded;
    // A load for an unknown placement answers AD_LOAD_FAIL; otherwise it answers nothing.
    bool failsUnknownLoad;
    // Each try forgets when the id's ad last went on screen.
    bool forgetsShowTime;
    // The walk stops past the high-priority ids while the adapter shows those only.
    bool highPriority;
    // A shown ad that is older than the reload time is reloaded.
    bool reloadsOld;
    // Reports to the core's banner health check: a load, and the end of a failed walk.
    bool reportsLoadOk;
    bool reportsLoadFail;
    // The end of a failed walk falls back to a normal banner.
    bool collapseFallback;
};

namespace {
constexpr const char* kMediation = "admob";
// A reload waits this long on game time before its first try.
constexpr double kReloadSeconds = 0.1;
// The core's code for the banner-native in `bnCurrShow` and `hideOtherBanner`.
constexpr int kBannerNativeCode = kBannerNativeShown;
// Timer settings of this many seconds or fewer leave their timer standing.
constexpr int kTimerSettingFloor = 4;
constexpr const char* kCollapseExpanded = "show_ads_banner_cletr";

using A = AdsAdmobMy;
using K = AdmobStrip;
// clang-format off
const std::array<AdmobStripRow, kAdmobStripCount> kRows{{
    //  kind          format             new-ids flag      auto timer          reloads fails forget high  old   ok     fail   fallback
    {K::Banner,       "banner",          &A::bnnmisnew,    &A::tShowBannerNm,   false, false, false, true,  true,  true,  true,  false},
    {K::Collapse,     "banner_collapse", &A::bnclisnew,    &A::tShowBannerCl,   true,  true,  true,  false, true,  true,  false, true},
    {K::Rect,         "banner_rect",     &A::bnrectisnew,  &A::tShowBannerRect, true,  true,  true,  false, true,  false, false, false},
    {K::BannerNative, "native_banner",   &A::bnntisnew,    &A::tShowBannerNm,   false, false, false, true,  false, true,  true,  false},
    {K::NativeCollapse, "native_collapse", &A::bnntclisnew, nullptr,            false, false, false, false, false, false, false, false},
}};
// clang-format on

const AdmobStripRow& rowOf(AdmobStrip kind) {
    // The enum value is the index, so the rows of kRows must stay in the order of AdmobStrip; a
    // row out of place would give a kind another kind's timer and flags.
    return kRows[size_t(kind)];
}

// Whole seconds, rounded down: 12999 ms gives 12. Show times are stored and compared in this unit.
int64_t nowSeconds() {
    return SdkUtil::CurrentTimeMilis() / 1000;
}

std::string currPlacement() {
    const SDKManager* sdk = SDKManager::Instance();
    return sdk ? sdk->currPlacement : std::string();
}

void answer(AdCallBack cb, AD_State state) {
    if (cb) cb(state);
}

// Looks at the ids' own flags, not at the record's isloaded. tryLoad clears isloaded at the start
// of a try but leaves the ids' flags, so an id that loaded earlier still counts during a reload.
bool anyIdLoaded(const AdPlacementBase& record) {
    for (const AdECPMItem& item : record.adECPM.list)
        if (item.isLoaded) return true;
    return false;
}

// The unit being tried, when the index points at one.
AdECPMItem* currentId(AdPlacementBase& record) {
    // The index can lie outside the list, so it is checked on both sides before use; null then
    // means that there is no id to mark.
    AdECPMs& ids = record.adECPM;
    if (ids.idxCurrEcpm < 0 || size_t(ids.idxCurrEcpm) >= ids.list.size()) return nullptr;
    return &ids.list[size_t(ids.idxCurrEcpm)];
}
}  // namespace

AdmobBannerEngine::AdmobBannerEngine(AdsAdmobMy& adapter, AdmobBannerCalls* calls)
    : adapter_(adapter), calls_(calls) {}

// Call it on a found record only: with both pointers null the native branch would be dereferenced.
bool& AdmobBannerEngine::Ref::isShow() const {
    return banner ? banner->isShow : native->isShow;
}

int& AdmobBannerEngine::Ref::posBanner() const {
    return banner ? banner->posBanner : native->posBanner;
}

// The adapter's own helper comes first, then the shared instance. The result can still be null,
// and callers check it before use.
AdsHelper* AdmobBannerEngine::helper() const {
    if (AdsHelper* ads = adapter_.advhelper.get()) return ads;
    return AdsHelper::Instance();
}

// The record found may carry another name than the one asked for, because of the default
// placement. That is why plug-in calls send record.placement: the plug-in's events come back with
// that name and are looked up with exact.
AdmobBannerEngine::Ref AdmobBannerEngine::lookup(AdmobStrip kind, const std::string& placement) const {
    Ref ref;
    switch (kind) {
        case K::Banner:
            ref.banner = adapter_.getPlBanner(placement, 0);
            break;
        case K::Collapse:
            ref.banner = adapter_.getPlBanner(placement, 1);
            break;
        case K::Rect:
            ref.banner = adapter_.getPlBanner(placement, 2);
            break;
        case K::BannerNative:
            ref.native = adapter_.getPlBnNt(placement);
            break;
        case K::NativeCollapse:
            ref.native = adapter_.getPlNtCl(placement);
            break;
    }
    // The cast gives both branches one pointer type. When neither table had a record, the result
    // is null and the Ref tests false.
    ref.record = ref.banner ? static_cast<AdPlacementBase*>(ref.banner) : ref.native;
    return ref;
}

AdmobBannerEngine::Ref AdmobBannerEngine::exact(AdmobStrip kind, const std::string& placement) const {
    // Hands out a plain pointer while the table keeps the record, so it must not be held across
    // frames; delayed work looks the record up again.
    auto find = [&placement](auto& map) {
        auto* found = map.find(placement);
        return found ? found->get() : nullptr;
    };
    Ref ref;
    switch (kind) {
        case K::Banner:
            ref.banner = find(adapter_.dicPLBanner);
            break;
        case K::Collapse:
            ref.banner = find(adapter_.dicPLCl);
            break;
        case K::Rect:
            ref.banner = find(adapter_.dicPLRect);
            break;
        case K::BannerNative:
            ref.native = find(adapter_.dicPLBnNt);
            break;
        case K::NativeCollapse:
            ref.native = find(adapter_.dicPLNativeCl);
            break;
    }
    ref.record = ref.banner ? static_cast<AdPlacementBase*>(ref.banner) : ref.native;
    return ref;
}

// ---- loads ----

void AdmobBannerEngine::load(AdmobStrip kind, const std::string& placement, AdCallBack cb) {
    const AdmobStripRow& row = rowOf(kind);
    Ref ref = lookup(kind, placement);
    if (!ref) {
        if (row.failsUnknownLoad) answer(std::move(cb), AD_State::AD_LOAD_FAIL);
        return;
    }
    AdPlacementBase& record = *ref.record;
    // Stored before the checks below, so the latest request replaces one still waiting. If a walk
    // is in progress, its end answers this callback.
    record.cbLoad = std::move(cb);
    if (record.isLoading) return;
    if (record.isloaded && !row.reloadsLoaded) return;
    record.countLoad = 0;
    // Stops the auto-reload by setting its timer negative; onLoaded sets it back to zero if the
    // record is on show by then. The null check covers a kind without a timer.
    if (row.reloadsLoaded && row.autoTimer) adapter_.*row.autoTimer = -1;
    record.adECPM.idxCurrEcpm = 0;
    record.setSetPlacementLoad(placement);
    tryLoad(kind, record);
}

// Sends the id at the current index. It and walkOn call each other when the plug-in refuses: with
// three ids and no plug-in, the indexes 0, 1 and 2 are tried within this one call before the walk
// ends.
void AdmobBannerEngine::tryLoad(AdmobStrip kind, AdPlacementBase& record) {
    const AdmobStripRow& row = rowOf(kind);
    AdECPMs& ids = record.adECPM;
    if (ids.list.empty()) {
        // Nothing to send: the walk is over, as after its last id.
        record.isLoading = false;
        record.isloaded = false;
        endWalk(row, record, true);
        return;
    }
    // An index outside the list starts over at the first id instead of reading past the end.
    if (ids.idxCurrEcpm < 0 || size_t(ids.idxCurrEcpm) >= ids.list.size()) ids.idxCurrEcpm = 0;
    AdECPMItem& item = ids.list[size_t(ids.idxCurrEcpm)];
    if (row.forgetsShowTime) item.timeShow = 0;
    // A copy, so the reports and the plug-in call below do not depend on the list entry staying
    // where it is.
    const std::string id = item.adsId;
    AdsHelper::onAdLoad(record.loadPl(), row.format, id, kMediation);
    // Set before the plug-in is called: onLoaded and onLoadFailed take an event as part of a walk
    // only while isLoading is true, so an answer that came during the call would otherwise be
    // missed.
    record.isLoading = true;
    record.isloaded = false;
    const AdsHelper* ads = helper();
    const int orien = ads ? int(ads->bnOrien) : 0;
    if (calls_ && calls_->load(kind, record.placement, id, orien)) return;
    // No plug-in took it: a failed try, so the walk goes on.
    AdsHelper::onAdLoadResult(record.loadPl(), row.format, id, kMediation, "", false);
    walkOn(row, record);
}

// Chooses what follows a failed try. With ids 0 to 2 and a failure at 0, the next try is 1; a
// failure at 2 ends the walk.
void AdmobBannerEngine::walkOn(const AdmobStripRow& row, AdPlacementBase& record) {
    AdECPMs& ids = record.adECPM;
    const int last = int(ids.list.size()) - 1;
    if (ids.idxCurrEcpm < last) {
        int next = ids.idxCurrEcpm + 1;
        // New ids arrived during the walk, so it starts again at the first one. Clearing the flag
        // lets this happen once per arrival; if it stayed set, failing ids would send the walk
        // back to the start over and over.
        if (adapter_.*row.isNew) {
            adapter_.*row.isNew = false;
            next = 0;
        }
        // With idxHighPriority at 1, ids 0 and 1 are tried and a next index of 2 stops here. The
        // index goes back to 0, and the false passed to endWalk keeps the failure report and the
        // fallback from running.
        if (row.highPriority && adapter_.isShowHighPriorityBanner && next > ids.idxHighPriority) {
            ids.idxCurrEcpm = 0;
            record.isLoading = false;
            endWalk(row, record, false);
            return;
        }
        ids.idxCurrEcpm = next;
        tryLoad(row.kind, record);
        return;
    }
    record.isLoading = false;
    endWalk(row, record, true);
}

// Posts the end instead of answering from inside the request. The record's name and idPl are
// copied, not a reference to it, because the record may be replaced before the post runs. The weak
// pointer is checked before `this` is used.
void AdmobBannerEngine::endWalk(const AdmobStripRow& row, const AdPlacementBase& record, bool fullEnd) {
    AdsProcessCB::EnqueueFromPlugin([this, alive = std::weak_ptr<int>(alive_), kind = row.kind,
                                     placement = record.placement, idPl = record.idPl, fullEnd] {
        if (alive.lock()) runWalkEnd(kind, placement, idPl, fullEnd);
    });
}

void AdmobBannerEngine::runWalkEnd(AdmobStrip kind, const std::string& placement, int64_t idPl,
                                   bool fullEnd) {
    const AdmobStripRow& row = rowOf(kind);
    Ref ref = exact(kind, placement);
    // The record was rebuilt, or a new walk runs on it and will answer its own callback.
    if (!ref || ref.record->idPl != idPl || ref.record->isLoading) return;
    // Ahead of the follow-up, and also after a high-priority stop, so the caller hears of both
    // kinds of ending.
    answerOnce(ref.record->cbLoad, AD_State::AD_LOAD_FAIL);
    if (!fullEnd) return;
    AdsHelper* ads = helper();
    if (!ads) return;
    if (row.reportsLoadFail) ads->onBannerLoadFail(adapter_.adsType);
    // The fallback is skipped while a collapsible banner is up from an earlier load: a failed
    // reload should not take that ad away.
    if (!row.collapseFallback || adapter_.isShowingCollapse) return;
    // The answer may have started a new walk; look again.
    ref = exact(kind, placement);
    ads->hideBannerCollapse(false);
    if (ref && ref.isShow())
        ads->showBanner(ref.record->loadPl(), AD_BANNER_POS(ref.posBanner()), ads->bnOrien, 0,
                        adapter_.bnClWidth, ads->bnMaxH, adapter_.bnClDxCenter, 1, -1);
}

// Marks the record loading at once, though the first request goes out later. In between, a load
// request just stores its callback and a show takes the waiting path, so no second walk starts.
// The kind must have an auto-reload timer, as the pointer is used without a null check.
void AdmobBannerEngine::startReload(AdmobStrip kind, AdPlacementBanner& record) {
    record.isLoading = true;
    adapter_.*rowOf(kind).autoTimer = -1;
    adapter_.invoke(
        [this, alive = std::weak_ptr<int>(alive_), kind, placement = record.placement, idPl = record.idPl] {
            if (!alive.lock()) return;
            // Found again by name and checked by idPl, since the record passed in may have been
            // replaced during the delay.
            Ref ref = exact(kind, placement);
            if (!ref || ref.record->idPl != idPl) return;
            if (kind == K::Banner) ref.record->countLoad = 0;
            ref.record->adECPM.idxCurrEcpm = 0;
            tryLoad(kind, *ref.record);
        },
        kReloadSeconds);
}

// ---- shows ----

bool AdmobBannerEngine::show(AdmobStrip kind, const std::string& placement, AdmobStripPlace place,
                             AdCallBack cb, bool highP) {
    const AdmobStripRow& row = rowOf(kind);
    Ref ref = lookup(kind, placement);
    if (!ref) {
        answer(std::move(cb), AD_State::AD_LOAD_FAIL);
        return false;
    }
    AdPlacementBase& record = *ref.record;
    AdsHelper* ads = helper();
    // walkOn reads this flag on later failures, so the latest banner show decides how far a
    // running walk goes.
    if (kind == K::Banner) adapter_.isShowHighPriorityBanner = highP;
    // Set before anything is loaded: when the ad arrives, onLoaded looks at isShow to decide
    // whether to stamp the show time, start the timers and mark the banner as really on screen.
    ref.isShow() = true;
    ref.posBanner() = place.pos;
    record.setSetPlacementShow(placement);
    switch (kind) {
        case K::Banner:
        case K::BannerNative:
            adapter_.bnWidth = int(place.width);
            adapter_.bnDxCenter = place.dxCenter;
            break;
        case K::Collapse: {
            adapter_.bnClWidth = int(place.width);
            adapter_.bnClDxCenter = place.dxCenter;
            const AdCfPlacement* rule = ads ? ads->getCfAdsPlacement(placement, -1) : nullptr;
            // Kept for later events: 2 lets tick switch to a normal banner after a time and makes
            // a collapse switch at once, while 1 lets the last collapse restart the auto-reload.
            // Without a rule it is -1, and neither happens.
            adapter_.flagChangecl2Nm = rule ? rule->flagShow : -1;
            break;
        }
        case K::Rect:
            adapter_.bnRectWidth = place.width;
            adapter_.bnRectDxCenter = place.dxCenter;
            adapter_.bnRectDyVertical = place.dyVertical;
            break;
        case K::NativeCollapse:
            return false;  // shown through showNativeCl
    }
    if (kind == K::BannerNative)
        place.trefresh = PlayerPrefsBase::Instance().get(ad_keys::kBannerNativeRefresh);
    if (ads) place.orien = int(ads->bnOrien);
    // Sends the record's own name, which may differ from the requested placement, together with
    // the place as completed above.
    auto plugin = [&] {
        if (calls_) calls_->show(kind, record.placement, place);
    };
    auto hideOthers = [&] {
        if (!ads) return;
        if (kind == K::Banner) ads->hideOtherBanner(adapter_.adsType);
        if (kind == K::BannerNative) ads->hideOtherBanner(kBannerNativeCode);
    };
    auto restartSwitch = [&] {
        // Restarts a count that is under way, so a new show gets its full time. A stopped timer is
        // negative and stays stopped.
        if (kind == K::Collapse && adapter_.tChangeCl2Nm > 0) adapter_.tChangeCl2Nm = 0;
    };

    // A load is running, so the callback waits for its result and does not hear AD_SHOW. The
    // plug-in is told to show all the same. If an id loaded before, that ad counts as on screen
    // now, yet the answer is still false.
    if (record.isLoading) {
        record.cbLoad = std::move(cb);
        plugin();
        if (anyIdLoaded(record)) {
            hideOthers();
            if (ref.banner) ref.banner->isRealShow = true;
            if (kind == K::Collapse) adapter_.isShowingCollapse = true;
            restartSwitch();
        }
        return false;
    }
    adapter_.*row.isNew = false;
    const AdECPMItem* loadedId = nullptr;
    // Takes the first loaded id in list order, whatever the current index is; its show time
    // decides below whether the ad is too old.
    for (const AdECPMItem& item : record.adECPM.list)
        if (item.isLoaded) {
            loadedId = &item;
            break;
        }
    if (!loadedId) {
        // Nothing has loaded yet: the plug-in gets the place first, then a load is requested with
        // the caller's callback, which hears the load's result.
        plugin();
        load(kind, placement, std::move(cb));
        return false;
    }
    if (kind == K::Collapse) adapter_.isShowingCollapse = true;
    plugin();
    hideOthers();
    if (ref.banner) ref.banner->isRealShow = true;
    // With a reload time of 60, an id stamped at second 1000 is reloaded by a show at 1060 but not
    // at 1059. Starting the reload does not change the answer: the caller still hears AD_SHOW.
    const int reloadAfter = ads ? ads->currConfig.timeReloadBanner : 0;
    if (row.reloadsOld && ref.banner && nowSeconds() - loadedId->timeShow >= reloadAfter)
        startReload(kind, *ref.banner);
    restartSwitch();
    answer(std::move(cb), AD_State::AD_SHOW);
    return true;
}

bool AdmobBannerEngine::showNativeCl(const std::string& placement, const AdmobStripPlace& place) {
    Ref ref = lookup(K::NativeCollapse, placement);
    if (!ref) return false;
    AdPlacementNative& record = *ref.native;
    // Set even if the call then returns false, so the record remembers that a show was asked for.
    record.isShow = true;
    record.setSetPlacementShow(placement);
    // After one load, the first show clears isloaded and goes to the plug-in. A second show
    // without a new load finds isloaded false but hasLoaded still true, so it goes to the plug-in
    // too; a record that has not loaded stops here.
    if (record.isloaded)
        record.isloaded = false;  // this show uses the loaded ad
    else if (!record.hasLoaded)
        return false;  // nothing to show, and no load is started
    return calls_ && calls_->show(K::NativeCollapse, record.placement, place);
}

void AdmobBannerEngine::hide(AdmobStrip kind, bool destroy) {
    // Clears the whole table of the kind, not one placement. Native records lack isRealShow, so
    // the compile-time check leaves that part out for them and their isloaded stays. `destroy` is
    // captured by value: changing it in the switch below affects the plug-in call, not this step.
    auto clear = [destroy](auto& map) {
        for (auto& [name, record] : map) {
            record->isShow = false;
            if constexpr (requires { record->isRealShow; }) {
                record->isRealShow = false;
                if (destroy) record->isloaded = false;
            }
        }
    };
    switch (kind) {
        case K::Banner:
            clear(adapter_.dicPLBanner);
            break;
        case K::Collapse:
            clear(adapter_.dicPLCl);
            adapter_.isShowingCollapse = false;
            break;
        case K::Rect:
            clear(adapter_.dicPLRect);
            break;
        case K::BannerNative:
            clear(adapter_.dicPLBnNt);
            destroy = false;  // the banner-native is only ever hidden
            break;
        case K::NativeCollapse:
            clear(adapter_.dicPLNativeCl);
            destroy = false;
            break;
    }
    // The records are already cleared at this point, so their state is right even with no plug-in
    // to call.
    if (!calls_) return;
    // Only the collapsible banner is destroyed in the plug-in; the others are hidden.
    if (destroy && kind == K::Collapse)
        calls_->destroy(kind);
    else
        calls_->hide(kind);
}

// ---- timers ----

void AdmobBannerEngine::tick(float dt) {
    AdsHelper* ads = helper();
    if (!ads) return;
    const ObjectAdsCf& cf = ads->currConfig;
    // Adds the frame to a running timer while its record is up; true when it reached `limit`.
    auto advance = [dt](float& timer, AdPlacementBanner* record, bool needsRealShow, int limit) {
        // A record that isn't really on screen pauses the timer at its value instead of resetting
        // it. With a limit of 30, a timer at 29.75 and a frame of 0.5 reach 30.25: the timer is
        // set to -1 and the action runs once, until something starts the timer again.
        if (!record || (needsRealShow && !record->isRealShow)) return false;
        timer += dt;
        if (timer < float(limit)) return false;
        timer = -1;
        return true;
    };
    // A negative timer is stopped, and a setting of 4 seconds or less turns this reload off; 5 is
    // the smallest that works. advance returns false for a null record, so the dereference after
    // it is sound.
    if (adapter_.tShowBannerNm >= 0 && cf.timeAutoReloadBanner > kTimerSettingFloor) {
        AdPlacementBanner* record = adapter_.getPlBanner(ads->memPlacementBn, 0);
        if (advance(adapter_.tShowBannerNm, record, true, cf.timeAutoReloadBanner))
            startReload(K::Banner, *record);
    }
    if (adapter_.flagChangecl2Nm == 2 && adapter_.tChangeCl2Nm >= 0 &&
        cf.timeChangeCl2Banner > kTimerSettingFloor) {
        AdPlacementBanner* record = adapter_.getPlBanner(ads->memPlacementBn, 1);
        if (advance(adapter_.tChangeCl2Nm, record, true, cf.timeChangeCl2Banner))
            switchCollapseToBanner(ads->memPlacementBn, record->posBanner);
    }
    // The one timer that also runs while its record isn't marked as really on screen.
    if (adapter_.tShowBannerCl >= 0 && cf.timeAutoReloadBannerCl > kTimerSettingFloor) {
        AdPlacementBanner* record = adapter_.getPlBanner(ads->memPlacementCl, 1);
        if (advance(adapter_.tShowBannerCl, record, false, cf.timeAutoReloadBannerCl))
            startReload(K::Collapse, *record);
    }
    // Shares the banner's reload setting but has its own timer and its own remembered placement.
    if (adapter_.tShowBannerRect >= 0 && cf.timeAutoReloadBanner > kTimerSettingFloor) {
        AdPlacementBanner* record = adapter_.getPlBanner(ads->memPlacementRect, 2);
        if (advance(adapter_.tShowBannerRect, record, true, cf.timeAutoReloadBanner))
            startReload(K::Rect, *record);
    }
}

void AdmobBannerEngine::switchCollapseToBanner(const std::string& placement, int posBanner) {
    // Both timers of the collapsible banner stop before it is hidden, so tick neither reloads it
    // nor switches again after it has given way.
    adapter_.tChangeCl2Nm = -1;
    adapter_.tShowBannerCl = -1;
    AdsHelper* ads = helper();
    if (!ads) return;
    const std::string name = placement;  // the core's own fields change under the calls below
    ads->hideBannerCollapse(false);
    // Position 0 becomes the top; every other value becomes the bottom.
    ads->showBanner(name, posBanner == 0 ? AD_BANNER_POS::TOP : AD_BANNER_POS::BOTTOM, ads->bnOrien, 0,
                    adapter_.bnClWidth, ads->bnMaxH, adapter_.bnClDxCenter, 1, -1);
}

// ---- the plug-in's events ----

void AdmobBannerEngine::onLoaded(AdmobStrip kind, const std::string& placement, const std::string& adUnitId,
                                 const std::string& adNetwork) {
    const AdmobStripRow& row = rowOf(kind);
    Ref ref = exact(kind, placement);
    if (!ref) return;
    AdPlacementBase& record = *ref.record;
    AdsHelper::onAdLoadResult(record.loadPl(), row.format, adUnitId, kMediation,
                              FIRhelper::getAdsourceAdmob(adNetwork), true);
    if (kind == K::NativeCollapse) {
        // Taken also when no load was asked for: the plug-in may report one on its own.
        record.countLoad = 0;
        // Stays set after the ad is used, which lets later shows through showNativeCl reach the
        // plug-in.
        ref.native->hasLoaded = true;
        record.isLoading = false;
        record.isloaded = true;
        adapter_.bnntclisnew = false;
        answerOnce(record.cbLoad, AD_State::AD_LOAD_OK);
        return;
    }
    // 1 means loaded and not clicked; onClick sets 2. onCollapseOpen counts an expansion only
    // while this is 1.
    if (kind == K::Collapse) adapter_.statusShowCl = 1;
    // An ad that arrives without a walk in progress marks no id and starts no timer; the steps
    // after this block still mark the record loaded.
    if (record.isLoading) {
        adapter_.*row.isNew = false;
        // The id is the one at the walk's current index; adUnitId goes to the report and is not
        // compared.
        if (AdECPMItem* item = currentId(record)) {
            item->isLoaded = true;
            // Stamped only while on show, as the ad's age is counted from when it went on screen.
            if (ref.isShow()) item->timeShow = nowSeconds();
        }
        if (ref.isShow()) {
            adapter_.*row.autoTimer = 0;
            if (kind == K::Collapse) {
                // Started only if stopped, so a reload does not put off a switch that is already
                // being timed.
                if (adapter_.tChangeCl2Nm < 0) adapter_.tChangeCl2Nm = 0;
                adapter_.isShowingCollapse = true;
            }
        }
    }
    if (ref.banner && ref.isShow()) ref.banner->isRealShow = true;
    record.isLoading = false;
    record.isloaded = true;
    record.countLoad = 0;
    AdsHelper* ads = helper();
    if (ads && ref.isShow()) {
        // Other banners make way only if the core currently shows this kind; a late load of
        // another kind must not hide what is on screen.
        if (kind == K::Banner && ads->bnCurrShow == adapter_.adsType) ads->hideOtherBanner(adapter_.adsType);
        if (kind == K::BannerNative && ads->bnCurrShow == kBannerNativeCode)
            ads->hideOtherBanner(kBannerNativeCode);
    }
    // All state is written by now, because the callback may start a new load or show. The helper
    // is fetched again afterwards instead of trusting the earlier pointer.
    answerOnce(record.cbLoad, AD_State::AD_LOAD_OK);
    if (row.reportsLoadOk)
        if (AdsHelper* again = helper()) again->onBannerLoadOk(adapter_.adsType);
}

void AdmobBannerEngine::onLoadFailed(AdmobStrip kind, const std::string& placement,
                                     const std::string& adUnitId, const std::string&) {
    const AdmobStripRow& row = rowOf(kind);
    Ref ref = exact(kind, placement);
    if (!ref) return;
    AdsHelper::onAdLoadResult(ref.record->loadPl(), row.format, adUnitId, kMediation, "", false);
    // The failure is reported in either case, but a record with no walk in progress is not moved
    // on, so a late or repeated report can't start one.
    if (!ref.record->isLoading) return;
    walkOn(row, *ref.record);
}

void AdmobBannerEngine::onImpression(AdmobStrip kind, const std::string& placement) {
    Ref ref = exact(kind, placement);
    if (!ref) return;
    AdPlacementBase& record = *ref.record;
    if (kind == K::NativeCollapse) {
        record.isloaded = false;
        return;
    }
    // The first impression under new ids lets the next load request walk them.
    if (adapter_.*rowOf(kind).isNew && !record.isCheckNewIds) {
        // The mark limits this to once per record. Without it, further impressions under the same
        // flag would clear isloaded again and cause more loads.
        record.isCheckNewIds = true;
        record.isloaded = false;
    }
}

std::string AdmobBannerEngine::clickPlacement(const Ref& ref, const std::string& placement) const {
    std::string name = ref ? ref.record->showPl() : currPlacement();
    // A name of one character or none counts as missing, so "" and "0" both give way to the
    // plug-in's placement.
    if (name.size() <= 1) name = placement;
    return name;
}

void AdmobBannerEngine::onClick(AdmobStrip kind, const std::string& placement, const std::string& adUnitId,
                                const std::string& adNetwork) {
    if (SDKManager* sdk = SDKManager::Instance()) sdk->onClickAd();
    std::string reported;
    // These two kinds report the app's current placement; the rest report the name their record
    // was shown under.
    if (kind == K::Banner || kind == K::BannerNative) {
        reported = currPlacement();
    } else {
        if (kind == K::Collapse) adapter_.statusShowCl = 2;
        reported = clickPlacement(exact(kind, placement), placement);
    }
    AdsHelper::onAdClick(reported, rowOf(kind).format, kMediation, FIRhelper::getAdsourceAdmob(adNetwork),
                         adUnitId);
}

void AdmobBannerEngine::onCollapseOpen(const std::string&) {
    if (adapter_.statusShowCl != 1) return;  // clicked since it loaded: not counted
    adapter_.StatusClViewShow++;
    const AdsHelper* ads = helper();
    // With this setting at 0 the auto-reload stops while the banner is expanded, so the ad is not
    // replaced under the user; onCollapseClose can start it again.
    if (ads && ads->currConfig.typeAutoReloadBannerCl == 0) adapter_.tShowBannerCl = -1;
    FIRhelper::logEvent(kCollapseExpanded);
}

void AdmobBannerEngine::onCollapseClose(const std::string& placement) {
    Ref ref = exact(K::Collapse, placement);
    if (!ref) return;
    // Kept from going below zero, because an expansion after a click was not counted but still
    // closes: the count stays 0 instead of becoming -1.
    if (adapter_.StatusClViewShow > 0) adapter_.StatusClViewShow--;
    const AdsHelper* ads = helper();
    switch (adapter_.flagChangecl2Nm) {
        case 1:
            // Restarts the reload from zero once no counted expansion remains open.
            if (ads && ads->currConfig.typeAutoReloadBannerCl == 0 && adapter_.StatusClViewShow == 0)
                adapter_.tShowBannerCl = 0;
            break;
        case 2:
            switchCollapseToBanner(ref.record->showPl(), ref.posBanner());
            break;
        default:
            break;
    }
}

void AdmobBannerEngine::onNativeClShown(const std::string& placement) {
    Ref ref = exact(K::NativeCollapse, placement);
    AdsHelper* ads = helper();
    if (ref && ads) {
        // The flag counts a record once until it is dismissed, so a repeated display event does
        // not raise the count twice.
        if (ref.native->flagCountShow) {
            ref.native->flagCountShow = false;
            ads->ntclCountShowing++;
        }
        // Remembers that a banner was hidden for this ad; onNativeClDismissed brings it back only
        // if this mark is set.
        if (ads->isShowBanner) {
            ads->statusShowBannerAfterCloseNtCl = 1;
            ads->hideBanner(0, true);
        }
    }
    if (ads) ads->onBnClCb(placement, AD_State::AD_SHOW);
}

void AdmobBannerEngine::onNativeClFailedToShow(const std::string& placement) {
    if (Ref ref = exact(K::NativeCollapse, placement)) {
        ref.record->isLoading = false;
        ref.record->isloaded = false;
    }
    // The core is told even when the record is unknown, so the request does not stay unanswered.
    if (AdsHelper* ads = helper()) ads->onBnClCb(placement, AD_State::AD_SHOW_FAIL);
}

void AdmobBannerEngine::onNativeClDismissed(const std::string& placement) {
    Ref ref = exact(K::NativeCollapse, placement);
    AdsHelper* ads = helper();
    if (!ads) return;
    if (ref) {
        ads->ntclCountShowing--;
        ref.native->flagCountShow = true;
        // With two of these ads open the count is 2: closing one leaves 1 and the banner stays
        // hidden, closing the other gives 0 and brings it back. The mark is cleared before the
        // show, so one hiding leads to one return.
        if (ads->ntclCountShowing <= 0 && ads->statusShowBannerAfterCloseNtCl == 1) {
            ads->ntclCountShowing = 0;
            ads->statusShowBannerAfterCloseNtCl = 0;
            ads->prebannerwhenCloseNtCl();
            const std::string name = ads->memPlacementBn;
            ads->showBanner(name, ads->bnPos, ads->bnOrien, 0, adapter_.bnClWidth, ads->bnMaxH,
                            adapter_.bnClDxCenter, 1, -1);
        }
    }
    // Sent last, after the banner has been asked for again, and also for an unknown placement.
    ads->onBnClCb(placement, AD_State::AD_CLOSE);
}

}  // namespace muster
