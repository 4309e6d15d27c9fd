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

constexpr float kPushDelay = 0.001f;
constexpr float kSpareRefillDelay = 3.0f;
constexpr int64_t kBillionthsPerMillionth = 1000;
constexpr double kMicrosPerUnit = 1'000'000.0;

std::string currentPlacementOr(const std::string& placement) {
    SDKManager* sdk = SDKManager::Instance();
    return sdk && !sdk->currPlacement.empty() ? sdk->currPlacement : placement;
}

void answer(const AdCallBack& cb, AD_State state) {
    if (cb) cb(state);
}

}  // namespace

void AdmobNativeAds::reportPaid(const std::string& placement, const std::string& adsId,
                                const std::string& adapterClass,
                                const engine::admob::NativeAdPaidValue& value) {
    const int64_t billionths = value.valueMicros * kBillionthsPerMillionth;
    FIRhelper::logEventAdsPaidAdmob(placement, kFormat, kMediation, adsId, billionths, billionths,
                                    value.currencyCode);
    AdsHelper::onAdImpresstion(placement, adsId, kFormat, kMediation,
                               FIRhelper::getAdsourceAdmob(adapterClass),
                               float(double(value.valueMicros) / kMicrosPerUnit), billionths);
    FIRhelper::logEvent("show_ads_nt");
    FIRhelper::logEvent("show_ads_nt_0");
}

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

AdmobNativeAds::~AdmobNativeAds() {
    *alive_ = false;
}

size_t AdmobNativeAds::pooled() const {
    size_t count = 0;
    for (const auto& [name, pool] : dicMemNew) count += pool.listAdNativeNew.size();
    return count;
}

bool AdmobNativeAds::viewWaits(const AdsNativeObject* view) const {
    for (const auto& [key, pending] : dicAdsNative)
        if (pending.wait && pending.wait->adNative.get() == view) return true;
    return false;
}

void AdmobNativeAds::tryLoadNative(AdPlacementNative& record, int idxId, AdsNativeObject* view,
                                   AdCallBack cb) {
    if (idxId < 0 || size_t(idxId) >= record.adECPM.list.size()) return answer(cb, AD_State::AD_LOAD_FAIL);
    const std::string adsId = record.adECPM.list[size_t(idxId)].adsId;
    const std::string placement = record.placement;
    auto loader = std::make_shared<engine::admob::AdLoader>(adsId);
    const LoaderKey key = loader.get();
    Pending pending{loader, nullptr};
    if (view)
        pending.wait =
            std::make_unique<Object4LoadNative>(engine::Handle<AdsNativeObject>(view), std::move(cb));
    dicAdsNative[key] = std::move(pending);
    AdsHelper::onAdLoad(record.loadPl(), kFormat, adsId, kMediation);
    record.isLoading = true;
    record.adECPM.idxCurrEcpm = idxId;

    // The library may raise its events on its own thread: each is posted to the main thread.
    std::weak_ptr<bool> alive = alive_;
    auto post = [alive, this](std::function<void(AdmobNativeAds&)> step) {
        AdsProcessCB::EnqueueFromPlugin([alive, this, step = std::move(step)] {
            if (auto live = alive.lock(); live && *live) step(*this);
        });
    };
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

void AdmobNativeAds::loadNative(const std::string& placement, AdsNativeObject* view, AdCallBack cb) {
    if (view && viewWaits(view)) return;
    AdPlacementNative* record = adapter_.getPlNt(placement);
    if (!record || record->adECPM.list.empty()) return answer(cb, AD_State::AD_LOAD_FAIL);
    tryLoadNative(*record, 0, view, std::move(cb));
}

std::shared_ptr<AdsNativeAdmob> AdmobNativeAds::takePooled(const std::string& placement) {
    const std::array<std::string, 4> names = {placement, placement + "_more", kSparePool,
                                              AdsBase::PLNtDefault};
    for (const std::string& name : names) {
        auto it = dicMemNew.find(name);
        if (it == dicMemNew.end() || it->second.listAdNativeNew.empty()) continue;
        auto& list = it->second.listAdNativeNew;
        std::shared_ptr<AdsNativeAdmob> ad = list.front();
        list.erase(list.begin());
        return ad;
    }
    return nullptr;
}

bool AdmobNativeAds::showNative(const std::string& placement, AdsNativeObject* view, bool isRefresh,
                                AdCallBack cb) {
    if (!view) {
        answer(cb, AD_State::AD_LOAD_FAIL);
        return false;
    }
    if (std::shared_ptr<AdsNativeAdmob> ad = takePooled(placement)) {
        listAdNativeUse.push_back(ad);
        view->adNative = ad;
        view->pushNative2View(placement, ad->nativeAd, cb);
        answer(cb, AD_State::AD_LOAD_OK);
        return true;
    }
    if (isRefresh || (listAdNativeFree.empty() && listAdNativeUse.empty())) {
        // A refresh leaves the last ad on screen while the next one loads.
        if (!isRefresh) view->gameObject().setActive(false);
        loadNative(placement, view, std::move(cb));
        return false;
    }
    // A given-back ad stands in the view's record, hidden, until the new one arrives. An ad that
    // another view still shows is never bound here, so that giving this view's ad back can never
    // take that one off its screen.
    if (!listAdNativeFree.empty()) view->adNative = listAdNativeFree.front();
    view->gameObject().setActive(false);
    answer(cb, AD_State::AD_LOAD_FROM_EXIST);
    loadNative(placement, view, std::move(cb));
    return false;
}

void AdmobNativeAds::freeNative(AdsNativeObject* view) {
    if (!view) return;
    for (auto& [key, pending] : dicAdsNative)
        if (pending.wait && pending.wait->adNative.get() == view) pending.wait.reset();
    const std::shared_ptr<AdsNativeAdmob>& record = view->adNative;
    if (!record || !record->nativeAd) return;
    auto used = std::find(listAdNativeUse.begin(), listAdNativeUse.end(), record);
    if (used == listAdNativeUse.end()) return;
    listAdNativeUse.erase(used);
    putAside(record);
}

void AdmobNativeAds::putAside(const std::shared_ptr<AdsNativeAdmob>& record) {
    // A given-back ad keeps no pictures: they are made again if it is shown again.
    if (record->nativeAd) record->nativeAd->releaseTextures();
    listAdNativeFree.push_back(record);
    if (listAdNativeFree.size() <= kMaxFree) return;
    // The oldest given-back ad is destroyed at the queue's next pass, outside the view's own
    // step (often its destruction); when the whole scene goes, the library goes with it.
    std::shared_ptr<AdsNativeAdmob> oldest = listAdNativeFree.front();
    listAdNativeFree.erase(listAdNativeFree.begin());
    if (!AdsProcessCB::Exists()) return;
    AdsProcessCB::Instance().Enqueue([oldest] {
        if (oldest->nativeAd && !oldest->nativeAd->isDestroyed()) oldest->nativeAd->destroy();
    });
}

void AdmobNativeAds::freeAllNative() {
    auto destroyAll = [](std::vector<std::shared_ptr<AdsNativeAdmob>>& list) {
        for (auto& record : list)
            if (record->nativeAd && !record->nativeAd->isDestroyed()) record->nativeAd->destroy();
        list.clear();
    };
    for (auto& [name, pool] : dicMemNew) destroyAll(pool.listAdNativeNew);
    destroyAll(listAdNativeUse);
    destroyAll(listAdNativeFree);
    for (auto& [key, pending] : dicAdsNative) pending.wait.reset();
}

void AdmobNativeAds::save2Mem(const std::string& placement, const std::shared_ptr<AdsNativeAdmob>& ad) {
    dicMemNew[placement].listAdNativeNew.push_back(ad);
}

void AdmobNativeAds::pushToView(const std::string& placement, const Object4LoadNative& wait,
                                const std::shared_ptr<AdsNativeAdmob>& record) {
    AdsNativeObject* view = wait.adNative.get();
    if (!view || !record->nativeAd) {
        // The view went before its ad could reach it: the ad is given back rather than kept in
        // use by nobody.
        if (auto used = std::find(listAdNativeUse.begin(), listAdNativeUse.end(), record);
            used != listAdNativeUse.end()) {
            listAdNativeUse.erase(used);
            putAside(record);
        }
        return;
    }
    view->adNative = record;
    view->pushNative2View(placement, record->nativeAd, wait.cbLoad);
}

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
    ad->setOnPaidEvent([alive, this, placement, adsId](const engine::admob::NativeAdPaidValue& value) {
        AdsProcessCB::EnqueueFromPlugin([alive, this, placement, adsId, value] {
            if (auto live = alive.lock(); live && *live) HandleNativeAdPaidEvent(placement, adsId, value);
        });
    });
    if (!wait || !wait->adNative) return save2Mem(placement, rec);

    listAdNativeUse.push_back(rec);
    std::shared_ptr<Object4LoadNative> waiting(std::move(wait));
    AdsProcessCB::Instance().Enqueue(
        [alive, this, placement, waiting, rec] {
            if (auto live = alive.lock(); live && *live) pushToView(placement, *waiting, rec);
        },
        kPushDelay);
    auto spare = dicMemNew.find(kSparePool);
    if (spare != dicMemNew.end() && spare->second.listAdNativeNew.empty())
        AdsProcessCB::Instance().Enqueue(
            [alive, this] {
                if (auto live = alive.lock(); live && *live) loadNative(kSparePool, nullptr, nullptr);
            },
            kSpareRefillDelay);
}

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
    if (!wait) return;
    AdsNativeObject* view = wait->adNative.get();
    if (view && record && size_t(idxId + 1) < record->adECPM.list.size())
        return tryLoadNative(*record, idxId + 1, view, std::move(wait->cbLoad));
    answer(wait->cbLoad, AD_State::AD_LOAD_FAIL);
}

void AdmobNativeAds::HandleNativeAdClicked(const std::string&, const std::string& adsId) {
    SDKManager* sdk = SDKManager::Instance();
    if (sdk) sdk->onClickAd();
    AdsHelper::onAdClick(sdk ? sdk->currPlacement : std::string(), kFormat, kMediation,
                         FIRhelper::getAdsourceAdmob(adnetLoaded), adsId);
}

void AdmobNativeAds::HandleNativeAdPaidEvent(const std::string& placement, const std::string& adsId,
                                             const engine::admob::NativeAdPaidValue& value) {
    reportPaid(currentPlacementOr(placement), adsId, adnetLoaded, value);
}

}  // namespace muster
