/*
 * Loads native ads, keeps them in pools by placement and lends them to views. A show takes a
 * pooled ad if there is one, else it may bind a given-back ad while a new one loads. A load tries
 * the record's ad ids one after another; a loaded ad goes to the waiting view or, without one, to
 * a pool. Ads handed to views sit in the used list and move to a bounded free list once let go.
 * Library events are posted to the main thread before they touch this state.
 */
#include "ads/admob/native/AdmobNativeAds.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ads/core/AdIdsConfig.h"
#include "ads/core/AdsBase.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsNativeObject.h"
#include "ads/core/AdsProcessCB.h"
#include "app/SDKManager.h"
#include "foundation/SdkUtil.h"
#include "platform/admob/NativeAds.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Strings.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {

// Passed to the queue so that the push to the view runs as a later step than the load handler.
constexpr float kPushDelay = 0.001f;
constexpr float kSpareRefillDelay = 3.0f;
constexpr int64_t kBillionthsPerMillionth = 1000;
constexpr double kMicrosPerUnit = 1'000'000.0;

// Falls back to the given name when there is no SDKManager or its current placement is too short.
std::string currentPlacementOr(const std::string& placement) {
    SDKManager* sdk = SDKManager::Instance();
    // A placement of one character or none is no placement.
    return sdk && sdk->currPlacement.size() > 1 ? sdk->currPlacement : placement;
}

// Lets callers pass an empty callback; calling an empty std::function would throw.
void answer(const AdCallBack& cb, AD_State state) {
    if (cb) cb(state);
}

}  // namespace

// No factor applies to these ads, so the same amount goes in as reported and as unscaled. A
// valueMicros of 2500 is sent as 2,500,000 billionths and as 0.0025 units of revenue.
void AdmobNativeAds::reportPaid(const std::string& placement, const std::string& adsId,
                                const std::string& adapterClass,
                                const engine::admob::NativeAdPaidValue& value) {
    FIRhelper::logEvent("show_ads_nt");
    FIRhelper::logEvent("show_ads_nt_0");
    const int64_t billionths = value.valueMicros * kBillionthsPerMillionth;
    const std::string source = FIRhelper::getAdsourceAdmob(adapterClass);
    FIRhelper::logEventAdsPaidAdmob(placement, kFormat, source, adsId, billionths, billionths,
                                    value.currencyCode);
    AdsHelper::onAdImpresstion(placement, adsId, kFormat, kMediation, source,
                               float(double(value.valueMicros) / kMicrosPerUnit), billionths);
}

// Creates the object on first use in the caller's pointer, which owns it. The shipped placements
// are added just then, and only into an empty table, so entries already there are kept. Empty
// pieces between '#' marks are skipped.
AdmobNativeAds& AdmobNativeAds::of(std::unique_ptr<AdmobNativeAds>& held, AdsBase& adapter) {
    if (!held) {
        held = std::make_unique<AdmobNativeAds>(adapter);
        if (adapter.dicPLNative.empty())
            for (const std::string& entry :
                 engine::split(AdIdsConfig::shipped().AdmobPlNative(), '#', engine::SplitMode::DropEmpty))
                AdsBase::addAdPlacement(adapter.dicPLNative, entry, false);
    }
    return *held;
}

AdmobNativeAds::AdmobNativeAds(AdsBase& adapter) : adapter_(adapter) {}

// Queued steps and ad events hold a weak pointer to this flag along with a raw this. They test the
// flag first, so a step that runs after the destruction does nothing.
AdmobNativeAds::~AdmobNativeAds() {
    *alive_ = false;
}

// Counts ads waiting in the pools; those in the used and free lists are left out.
size_t AdmobNativeAds::pooled() const {
    size_t count = 0;
    for (const auto& [name, pool] : dicMemNew) count += pool.listAdNativeNew.size();
    return count;
}

// Loads for the pool have no wait object and are passed over.
bool AdmobNativeAds::viewWaits(const AdsNativeObject* view) const {
    for (const auto& [key, pending] : dicAdsNative)
        if (pending.wait && pending.wait->adNative.get() == view) return true;
    return false;
}

// Starts the load of one id. The failure handler calls this again with the next index, so a list
// of three is tried as 0, 1, 2. A null view means the ad is meant for the pool, and then cb is
// kept nowhere.
void AdmobNativeAds::tryLoadNative(AdPlacementNative& record, int idxId, AdsNativeObject* view,
                                   AdCallBack cb) {
    if (idxId < 0 || size_t(idxId) >= record.adECPM.list.size()) return answer(cb, AD_State::AD_LOAD_FAIL);
    const std::string adsId = record.adECPM.list[size_t(idxId)].adsId;
    const std::string placement = record.placement;
    auto loader = std::make_shared<engine::admob::AdLoader>(adsId);
    // The loader's address serves as its key. The map entry owns the loader, so the address cannot
    // be reused while the entry exists. The handlers capture the key and not the shared pointer,
    // which would make the loader own itself.
    const LoaderKey key = loader.get();
    Pending pending{loader, nullptr};
    if (view)
        pending.wait =
            std::make_unique<Object4LoadNative>(engine::Handle<AdsNativeObject>(view), std::move(cb));
    // Stored before loadAd, so that the handlers find the entry and the loader stays alive during
    // the load.
    dicAdsNative[key] = std::move(pending);
    AdsHelper::onAdLoad(record.loadPl(), kFormat, adsId, kMediation);
    record.isLoading = true;
    record.adECPM.idxCurrEcpm = idxId;

    // The library may raise its events on its own thread: each is posted to the main thread.
    std::weak_ptr<bool> alive = alive_;
    // The wrapper captures a weak flag and checks it on the main thread, right before the step
    // uses this object.
    auto post = [alive, this](std::function<void(AdmobNativeAds&)> step) {
        AdsProcessCB::EnqueueFromPlugin([alive, this, step = std::move(step)] {
            if (auto live = alive.lock(); live && *live) step(*this);
        });
    };
    // The names are captured by value, since the record may have changed by the time the event
    // arrives.
    loader->events.onNativeAdLoaded = [post, placement, adsId,
                                       key](std::shared_ptr<engine::admob::NativeAd> ad) {
        post([placement, adsId, key, ad](AdmobNativeAds& self) {
            self.HandleNativeAdLoaded(placement, adsId, key, ad);
        });
    };
    loader->events.onAdFailedToLoad = [post, placement, idxId, adsId, key](const std::string&) {
        post([placement, idxId, adsId, key](AdmobNativeAds& self) {
            self.HandleAdFailedToLoad(placement, idxId, adsId, key);
        });
    };
    loader->events.onAdClicked = [post, placement, adsId] {
        post([placement, adsId](AdmobNativeAds& self) { self.HandleNativeAdClicked(placement, adsId); });
    };
    loader->loadAd();
}

// Begins at the first id. The handlers later work with the record's own name, so an ad loaded
// through the default record without a view is pooled under the default's name.
void AdmobNativeAds::loadNative(const std::string& placement, AdsNativeObject* view, AdCallBack cb) {
    AdPlacementNative* record = adapter_.getPlNt(placement);
    if (!record || record->adECPM.list.empty()) return answer(cb, AD_State::AD_LOAD_FAIL);
    // A view waits for one load at a time; the second asker keeps waiting for the first.
    if (view && viewWaits(view)) return;
    // The hooks hear the asked name, also when the load runs on the default record.
    record->setSetPlacementLoad(placement);
    tryLoadNative(*record, 0, view, std::move(cb));
}

// Tries the exact name first and the shared pools after it: for "shop" that is "shop",
// "shop_more", the spare pool, then the default. Ads leave from the front and are saved at the
// back, so the oldest goes first, and removing it keeps two views from getting the same ad.
std::shared_ptr<AdsNativeAdmob> AdmobNativeAds::takePooled(const std::string& placement) {
    const std::array<std::string, 4> names = {placement, placement + "_more", kSparePool,
                                              AdsBase::PLNtDefault};
    for (const std::string& name : names) {
        // Uses find, because operator[] would create an empty pool for each name asked, and an
        // existing empty spare pool triggers a refill.
        auto it = dicMemNew.find(name);
        if (it == dicMemNew.end() || it->second.listAdNativeNew.empty()) continue;
        auto& list = it->second.listAdNativeNew;
        std::shared_ptr<AdsNativeAdmob> ad = list.front();
        list.erase(list.begin());
        return ad;
    }
    return nullptr;
}

// The outcome reaches the caller through the callback; the return value is false on each path.
// When an old ad is reused, the callback hears AD_LOAD_FROM_EXIST first and then goes on with the
// new load.
bool AdmobNativeAds::showNative(const std::string& placement, AdsNativeObject* view, bool isRefresh,
                                AdCallBack cb) {
    if (!view) {
        answer(cb, AD_State::AD_LOAD_FAIL);
        return false;
    }
    // Runs first so that ads of views that are gone reach the free list and can be reused below.
    sweepUsed();
    if (std::shared_ptr<AdsNativeAdmob> ad = takePooled(placement)) {
        listAdNativeUse.push_back(ad);
        bind(*view, ad);
        view->pushNative2View(placement, ad->nativeAd, cb);
        answer(cb, AD_State::AD_LOAD_OK);
        return false;
    }
    // Reuse takes only a given-back ad that no view holds: one another view shows is never
    // bound here, so that this view's next ad can never take that one off its screen.
    auto reusable = std::find_if(listAdNativeFree.begin(), listAdNativeFree.end(),
                                 [&](const auto& record) { return !heldByView(record.get(), view); });
    if (isRefresh || reusable == listAdNativeFree.end()) {
        // A refresh leaves the last ad on screen while the next one loads.
        view->gameObject().setActive(isRefresh);
        loadNative(placement, view, std::move(cb));
        return false;
    }
    // The given-back ad stands in the view's record, hidden, until the new one arrives.
    std::shared_ptr<AdsNativeAdmob> reused = *reusable;
    // The pointer was copied first, because erasing makes the iterator invalid. The record then
    // moves to the used list, so it stands in one list at a time.
    listAdNativeFree.erase(reusable);
    listAdNativeUse.push_back(reused);
    bind(*view, reused);
    view->gameObject().setActive(false);
    answer(cb, AD_State::AD_LOAD_FROM_EXIST);
    loadNative(placement, view, std::move(cb));
    return false;
}

// A view can hold two records at once: the one bound to it and the one it still shows while the
// next is prepared. A record it has given back does not count, though the view may still point to
// it. Views that never went through holderOf are unknown here.
bool AdmobNativeAds::heldByView(const AdsNativeAdmob* record, const AdsNativeObject* except) const {
    for (const Holder& holder : views_) {
        const AdsNativeObject* view = holder.view.get();
        if (view && view != except && holder.givenBack != record &&
            (view->adNative.get() == record || view->shownRecord().get() == record))
            return true;
    }
    return false;
}

// The new record is set before the old one is tested, or this view would still count as its
// holder. Taking a given-back record again clears the mark, so the view holds it once more.
void AdmobNativeAds::bind(AdsNativeObject& view, const std::shared_ptr<AdsNativeAdmob>& record) {
    std::shared_ptr<AdsNativeAdmob> previous = std::move(view.adNative);
    view.adNative = record;
    Holder& holder = holderOf(view);
    if (holder.givenBack == record.get()) holder.givenBack = nullptr;
    // What the view shows goes back through its own fill; a reused ad it never showed goes back here.
    if (previous && previous != record && previous != view.shownRecord() && !heldByView(previous.get()))
        moveUsedToFree(previous);
}

// Adds an entry for a view seen for the first time. Use the reference at once: later calls may add
// or erase entries.
AdmobNativeAds::Holder& AdmobNativeAds::holderOf(AdsNativeObject& view) {
    for (Holder& holder : views_)
        if (holder.view.get() == &view) return holder;
    return views_.emplace_back(Holder{engine::Handle<AdsNativeObject>(&view)});
}

// Does nothing for a record that is not in the used list, so a repeated call has no effect.
void AdmobNativeAds::moveUsedToFree(const std::shared_ptr<AdsNativeAdmob>& record) {
    auto used = std::find(listAdNativeUse.begin(), listAdNativeUse.end(), record);
    if (used == listAdNativeUse.end()) return;
    listAdNativeUse.erase(used);
    putAside(record);
}

// Entries of destroyed views are dropped first; what no remaining view holds is then put aside.
void AdmobNativeAds::sweepUsed() {
    std::erase_if(views_, [](const Holder& holder) { return !holder.view; });
    for (size_t i = 0; i < listAdNativeUse.size();) {
        std::shared_ptr<AdsNativeAdmob> record = listAdNativeUse[i];
        if (heldByView(record.get())) {
            ++i;
            continue;
        }
        // The index stays, since the next record has moved into this place. The local copy keeps
        // the record alive across the erase.
        listAdNativeUse.erase(listAdNativeUse.begin() + std::ptrdiff_t(i));
        putAside(record);
    }
}

void AdmobNativeAds::freeNative(AdsNativeObject* view) {
    if (!view) return;
    // The view's pending load goes on for the pool; a failure walks on without the view.
    for (auto& [key, pending] : dicAdsNative)
        if (pending.wait && pending.wait->adNative.get() == view) pending.wait.reset();
    // The view lets go of its ad: it goes to the free list once, and the list's bound applies.
    const std::shared_ptr<AdsNativeAdmob> record = view->adNative;
    if (!record || !record->nativeAd) return;
    auto used = std::find(listAdNativeUse.begin(), listAdNativeUse.end(), record);
    // A record already in the free list still goes on, so that this view's hold on it is marked as
    // ended. One in neither list is left alone.
    const bool inUse = used != listAdNativeUse.end();
    if (inUse) listAdNativeUse.erase(used);
    if (!inUse &&
        std::find(listAdNativeFree.begin(), listAdNativeFree.end(), record) == listAdNativeFree.end())
        return;
    // Must come before putAside, which asks heldByView. Without the mark this view would count as
    // a holder, and its ad would keep its textures and could not be trimmed.
    holderOf(*view).givenBack = record.get();
    putAside(record);
}

// Adds a record once, then trims the list from its oldest end.
void AdmobNativeAds::putAside(const std::shared_ptr<AdsNativeAdmob>& record) {
    if (std::find(listAdNativeFree.begin(), listAdNativeFree.end(), record) == listAdNativeFree.end()) {
        // A given-back ad keeps no pictures: they are made again if it is shown again.
        if (record->nativeAd && !heldByView(record.get())) record->nativeAd->releaseTextures();
        listAdNativeFree.push_back(record);
    }
    while (listAdNativeFree.size() > kMaxFree) {
        // The oldest given-back ad that no view holds goes; one a view still shows stays listed
        // until it is let go.
        auto oldest = std::find_if(listAdNativeFree.begin(), listAdNativeFree.end(),
                                   [&](const auto& r) { return !heldByView(r.get()); });
        // If views hold all the listed ads, the list stays above its bound until a later call can
        // trim it.
        if (oldest == listAdNativeFree.end()) return;
        std::shared_ptr<AdsNativeAdmob> gone = *oldest;
        listAdNativeFree.erase(oldest);
        // Destroyed at the queue's next pass, outside the view's own step (often its
        // destruction); when the whole scene goes, the library goes with it.
        if (!AdsProcessCB::Exists()) continue;
        // The lambda's copy of the pointer keeps the record alive until the step runs, and the ad
        // is tested again then, as it may have been destroyed meanwhile.
        AdsProcessCB::Instance().Enqueue([gone] {
            if (gone->nativeAd && !gone->nativeAd->isDestroyed()) gone->nativeAd->destroy();
        });
    }
}

// Moves the used ads over directly, without trimming; the next putAside applies the bound.
void AdmobNativeAds::freeAllNative() {
    std::vector<std::shared_ptr<AdsNativeAdmob>> used = std::move(listAdNativeUse);
    // A moved-from vector has no promised content, so it is cleared explicitly.
    listAdNativeUse.clear();
    for (const auto& record : used)
        if (std::find(listAdNativeFree.begin(), listAdNativeFree.end(), record) == listAdNativeFree.end())
            listAdNativeFree.push_back(record);
    // The loads themselves go on, but their ads now go to the pools and their callbacks are
    // dropped.
    for (auto& [key, pending] : dicAdsNative) pending.wait.reset();
}

// The first ad saved under a name creates its pool.
void AdmobNativeAds::save2Mem(const std::string& placement, const std::shared_ptr<AdsNativeAdmob>& ad) {
    dicMemNew[placement].listAdNativeNew.push_back(ad);
}

// Runs a queue step after the load, so the view may be gone by now or bound to another record;
// both cases are handled before the push.
void AdmobNativeAds::pushToView(const std::string& placement, const Object4LoadNative& wait,
                                const std::shared_ptr<AdsNativeAdmob>& record) {
    AdsNativeObject* view = wait.adNative.get();
    if (!view || !record->nativeAd) {
        // The view went before its ad could reach it: the ad is given back rather than kept in
        // use by nobody.
        if (!heldByView(record.get())) moveUsedToFree(record);
        return;
    }
    if (view->adNative != record) bind(*view, record);
    view->pushNative2View(placement, record->nativeAd, wait.cbLoad);
}

// Runs on the main thread. It settles the record's flags and the pending entry first, then decides
// between view and pool.
void AdmobNativeAds::HandleNativeAdLoaded(const std::string& placement, const std::string& adsId,
                                          LoaderKey loader, std::shared_ptr<engine::admob::NativeAd> ad) {
    adnetLoaded = ad ? ad->getMediationAdapterClassName() : std::string();
    if (AdPlacementNative* record = adapter_.getPlNt(placement)) {
        AdsHelper::onAdLoadResult(record->loadPl(), kFormat, adsId, kMediation,
                                  FIRhelper::getAdsourceAdmob(adnetLoaded), true);
        record->isLoading = false;
        record->hasLoaded = true;
    }
    std::unique_ptr<Object4LoadNative> wait;
    if (auto it = dicAdsNative.find(loader); it != dicAdsNative.end()) {
        // Taken out before the erase, which destroys the entry and lets go of the loader.
        wait = std::move(it->second.wait);
        dicAdsNative.erase(it);
    }
    if (!ad) return;
    auto rec = std::make_shared<AdsNativeAdmob>();
    rec->nativeAd = ad;
    rec->adUnitId = adsId;
    rec->isLoaded = true;
    rec->isLoading = false;
    rec->tLoaded = SdkUtil::CurrentTimeMilis();
    std::weak_ptr<bool> alive = alive_;
    // Paid events can come long after the load, so they get the same posting and the same check of
    // the flag as the loader's events.
    ad->setOnPaidEvent([alive, this, placement, adsId](const engine::admob::NativeAdPaidValue& value) {
        AdsProcessCB::EnqueueFromPlugin([alive, this, placement, adsId, value] {
            if (auto live = alive.lock(); live && *live) HandleNativeAdPaidEvent(placement, adsId, value);
        });
    });
    if (!wait || !wait->adNative) return save2Mem(placement, rec);

    // Bound now and not at the delayed push: a sweep in between would otherwise find the ad held
    // by no view and move it to the free list.
    listAdNativeUse.push_back(rec);
    bind(*wait->adNative, rec);
    // A lambda that owns a unique_ptr cannot be copied, so the wait object is shared with the
    // queued step.
    std::shared_ptr<Object4LoadNative> waiting(std::move(wait));
    AdsProcessCB::Instance().Enqueue(
        [alive, this, placement, waiting, rec] {
            if (auto live = alive.lock(); live && *live) pushToView(placement, *waiting, rec);
        },
        kPushDelay);
    // Refills the spare pool just when it exists and has run empty; a pool that was never created
    // stays that way.
    auto spare = dicMemNew.find(kSparePool);
    if (spare != dicMemNew.end() && spare->second.listAdNativeNew.empty())
        AdsProcessCB::Instance().Enqueue(
            [alive, this] {
                if (auto live = alive.lock(); live && *live) loadNative(kSparePool, nullptr, nullptr);
            },
            kSpareRefillDelay);
}

// Moves on to the next id, or ends the walk. The view's callback is handed along, so it hears of a
// failure once, after the last id, and not for each id.
void AdmobNativeAds::HandleAdFailedToLoad(const std::string& placement, int idxId, const std::string& adsId,
                                          LoaderKey loader) {
    AdPlacementNative* record = adapter_.getPlNt(placement);
    if (record) {
        AdsHelper::onAdLoadResult(record->loadPl(), kFormat, adsId, kMediation, "", false);
        record->isLoading = false;
    }
    std::unique_ptr<Object4LoadNative> wait;
    if (auto it = dicAdsNative.find(loader); it != dicAdsNative.end()) {
        wait = std::move(it->second.wait);
        dicAdsNative.erase(it);
    }
    // With three ids, a failure at index 1 goes on to 2, and one at index 2 ends the walk. A
    // record that can no longer be found ends it too.
    const bool more = record && size_t(idxId + 1) < record->adECPM.list.size();
    // A poolward load (or one whose view was freed) walks on alone; it ends after the last id.
    if (!wait || !wait->adNative) {
        if (more) tryLoadNative(*record, idxId + 1, nullptr, nullptr);
        return;
    }
    if (more) return tryLoadNative(*record, idxId + 1, wait->adNative.get(), std::move(wait->cbLoad));
    AdCallBack cb = std::move(wait->cbLoad);
    answer(cb, AD_State::AD_LOAD_FAIL);
}

// Reports the current placement, which is empty without an SDKManager; the placement of the load
// is not used.
void AdmobNativeAds::HandleNativeAdClicked(const std::string&, const std::string& adsId) {
    SDKManager* sdk = SDKManager::Instance();
    if (sdk) sdk->onClickAd();
    AdsHelper::onAdClick(sdk ? sdk->currPlacement : std::string(), kFormat, kMediation,
                         FIRhelper::getAdsourceAdmob(adnetLoaded), adsId);
}

void AdmobNativeAds::HandleNativeAdPaidEvent(const std::string& placement, const std::string& adsId,
                                             const engine::admob::NativeAdPaidValue& value) {
    // Prefers the placement current at payment time; the load's own name is the fallback.
    reportPaid(currentPlacementOr(placement), adsId, adnetLoaded, value);
}

}  // namespace muster
