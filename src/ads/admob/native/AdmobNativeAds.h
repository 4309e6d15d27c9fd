#pragma once
// The AdMob adapter's in-engine native ads, over the client library's native side: a loader per
// (placement, ad-unit id) for a view that waits or for the placement's pool, the pools of loaded
// ads that no view holds yet (one per placement name), the list of ads handed to views and the
// list of those given back. A loaded ad reaches its view 0.001 s after its load through
// `AdsNativeObject::pushNative2View`; a view given back its ad moves the ad to the free list,
// where more than three destroy the oldest that no view holds (at the main-thread queue's next
// pass). An ad a view holds (shows, or has bound for its next fill) is never destroyed and never
// handed to a second view. Every load, result, click and paid impression is reported to the
// orchestrator's hooks. The library's events are posted to the main thread first; everything
// else runs there.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/admob/AdsNativeAdmob.h"
#include "ads/core/AdState.h"
#include "platform/core/Handle.h"

namespace engine::admob {
class AdLoader;
class NativeAd;
struct NativeAdPaidValue;
}  // namespace engine::admob

namespace muster {

class AdsBase;
class AdPlacementNative;
class AdsNativeObject;

class AdmobNativeAds {
  public:
    static constexpr const char* kFormat = "native_custome";
    static constexpr const char* kMediation = "admob";
    static constexpr const char* kSparePool = "nt_default_more";
    static constexpr size_t kMaxFree = 3;

    // A paid impression of a native ad: revenue (in billionths), the impression hook and the
    // two analytics events. Shared with the holders' own loads.
    static void reportPaid(const std::string& placement, const std::string& adsId,
                           const std::string& adapterClass, const engine::admob::NativeAdPaidValue& value);

    // The native ads of an adapter that serves AdMob's, made on first use; the adapter's native
    // table gets the build's own native placements then, when it has none.
    static AdmobNativeAds& of(std::unique_ptr<AdmobNativeAds>& held, AdsBase& adapter);

    // `adapter` owns this object and names the placements (its native table).
    explicit AdmobNativeAds(AdsBase& adapter);
    ~AdmobNativeAds();
    AdmobNativeAds(const AdmobNativeAds&) = delete;
    AdmobNativeAds& operator=(const AdmobNativeAds&) = delete;

    void tryLoadNative(AdPlacementNative& record, int idxId, AdsNativeObject* view, AdCallBack cb);
    void loadNative(const std::string& placement, AdsNativeObject* view, AdCallBack cb);
    bool showNative(const std::string& placement, AdsNativeObject* view, bool isRefresh, AdCallBack cb);
    void freeNative(AdsNativeObject* view);
    // Every ad handed to views given back (nothing destroyed), every wait forgotten.
    void freeAllNative();

    // ---- what the driver and the benchmarks count ----
    size_t pooled() const;
    size_t used() const { return listAdNativeUse.size(); }
    size_t freed() const { return listAdNativeFree.size(); }
    size_t waiting() const { return dicAdsNative.size(); }
    const std::string& lastAdapter() const { return adnetLoaded; }

  private:
    using LoaderKey = const engine::admob::AdLoader*;
    struct Pending {
        std::shared_ptr<engine::admob::AdLoader> loader;
        std::unique_ptr<Object4LoadNative> wait;  // null for a pool load
    };

    void save2Mem(const std::string& placement, const std::shared_ptr<AdsNativeAdmob>& ad);
    // Onto the free list (once), whose oldest beyond three that no view holds is destroyed.
    void putAside(const std::shared_ptr<AdsNativeAdmob>& record);
    // Whether a live view other than `except` shows `record` or has it bound, and has not
    // given it back.
    bool heldByView(const AdsNativeAdmob* record, const AdsNativeObject* except = nullptr) const;
    // Binds `record` to the view; an ad bound before and never shown goes back to the free list.
    void bind(AdsNativeObject& view, const std::shared_ptr<AdsNativeAdmob>& record);
    // Ads in use that no live view holds any more (their view went without giving them back)
    // return to the free list; views gone are forgotten.
    void sweepUsed();
    void moveUsedToFree(const std::shared_ptr<AdsNativeAdmob>& record);
    std::shared_ptr<AdsNativeAdmob> takePooled(const std::string& placement);
    void HandleNativeAdLoaded(const std::string& placement, const std::string& adsId, LoaderKey loader,
                              std::shared_ptr<engine::admob::NativeAd> ad);
    void HandleAdFailedToLoad(const std::string& placement, int idxId, const std::string& adsId,
                              LoaderKey loader);
    void HandleNativeAdClicked(const std::string& placement, const std::string& adsId);
    void HandleNativeAdPaidEvent(const std::string& placement, const std::string& adsId,
                                 const engine::admob::NativeAdPaidValue& value);
    bool viewWaits(const AdsNativeObject* view) const;
    void pushToView(const std::string& placement, const Object4LoadNative& wait,
                    const std::shared_ptr<AdsNativeAdmob>& record);

    AdsBase& adapter_;
    // Posted steps test it before they touch this object.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::map<LoaderKey, Pending> dicAdsNative;
    std::map<std::string, AdsNativeMemAdmob> dicMemNew;
    std::vector<std::shared_ptr<AdsNativeAdmob>> listAdNativeUse, listAdNativeFree;
    // The views this adapter has bound ads to, while they live, each with the ad it gave back
    // last (which it may still show until its next ad, but no longer holds).
    struct Holder {
        engine::Handle<AdsNativeObject> view;
        const AdsNativeAdmob* givenBack = nullptr;
    };
    std::vector<Holder> views_;
    Holder& holderOf(AdsNativeObject& view);
    std::string adnetLoaded;
};

}  // namespace muster
