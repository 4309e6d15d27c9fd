#pragma once
// The contract every ad-network adapter implements, and what each inherits: its network id and
// ad-unit ids, one placement map per ad kind with the lookups that fall back to the kind's default
// placement, and the reload the orchestrator asks for 2 s after an interstitial or rewarded ad
// closes. The orchestrator drives adapters through these operations alone, in its step lists'
// order. An adapter that does not serve a kind keeps the default bodies: its loads fail or stay
// silent, its shows answer false and its loaded queries 0 or 1 from its records. All on the main
// thread; a network that reports on another thread posts to AdsProcessCB first.

#include <string>

#include "ads/core/AdState.h"
#include "ads/core/contract/AdPlacements.h"
#include "ads/core/contract/PlacementEntry.h"
#include "ads/core/contract/PlacementLookup.h"
#include "foundation/PrefKey.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace muster {

class AdsHelper;
class AdsNativeObject;

class AdsBase : public engine::Component {
  public:
    // The kinds' default placements.
    static constexpr const char* PLOpenDefault = "openad_default";
    static constexpr const char* PLFullSplash = "full_splash";
    static constexpr const char* PLFullResume = "full_resume";
    static constexpr const char* PLBnDefault = "bn_default";
    static constexpr const char* PLClDefault = "cl_default";
    static constexpr const char* PLRectDefault = "rect_default";
    static constexpr const char* PLNtDefault = "nt_default";
    static constexpr const char* PLFullDefault = "full_default";
    static constexpr const char* PLFull2Default = "full_2_default";
    static constexpr const char* PLGiftDefault = "gift_default";

    // ---- the operations, in their fixed order ----
    virtual std::string getname() = 0;
    virtual void tryLoadOpenAd(AdPlacementFull& adpl);
    // Without app-open ads: `cb` hears AD_LOAD_FAIL at once.
    virtual void loadOpenAd(std::string placement, AdCallBack cb);
    virtual bool showOpenAd(std::string placement, float timeDelay, bool isShow2, bool isDelay,
                            AdCallBack cb);
    virtual void tryLoadBanner(AdPlacementBanner& adpl) = 0;
    virtual void loadBanner(std::string placement, AdCallBack cb) = 0;
    virtual bool showBanner(std::string placement, int pos, int width, int maxH, AdCallBack cb,
                            float dxCenter, bool highP) = 0;
    virtual void hideBanner() = 0;
    virtual void destroyBanner() = 0;
    virtual void tryLoadCollapseBanner(AdPlacementBanner& adpl);
    // Without collapsible banners: no answer.
    virtual void loadCollapseBanner(std::string placement, AdCallBack cb);
    // Without collapsible banners: `cb` hears AD_LOAD_FAIL, and false.
    virtual bool showCollapseBanner(std::string placement, int pos, int width, int maxH, float dxCenter,
                                    AdCallBack cb);
    virtual void hideCollapseBanner();
    virtual void destroyCollapseBanner();
    virtual void tryLoadRectBanner(AdPlacementBanner& adpl);
    virtual void loadRectBanner(std::string placement, AdCallBack cb);
    // Without rectangle banners: `cb` hears AD_LOAD_FAIL, and false.
    virtual bool showRectBanner(std::string placement, int pos, float width, int maxH, float dxCenter,
                                float dyVertical, AdCallBack cb);
    virtual void hideRectBanner();
    virtual void destroyRectBanner();
    virtual void tryLoadBnNt(AdPlacementNative& adpl);
    virtual bool showBnNt(std::string placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter);
    virtual void loadBnNt(std::string placement, AdCallBack cb);
    virtual void hideBnNt();
    virtual void destroyBnNt();
    // Loads unit `idxId` of the record into the native box `ad`.
    virtual void tryLoadNative(AdPlacementNative& adpl, int idxId, AdsNativeObject* ad, AdCallBack cb);
    virtual void loadNative(std::string placement, AdsNativeObject* ad, AdCallBack cb);
    virtual bool showNative(std::string placement, AdsNativeObject* ad, bool isRefresh, AdCallBack cb);
    // Releases the native ad a box holds.
    virtual void freeNative(AdsNativeObject* adsNative);
    virtual void freeAllNative();
    virtual void tryLoadNtCl(AdPlacementNative& adpl, AdCallBack cb);
    virtual void loadNtCl(std::string placement, AdCallBack cb);
    virtual bool showNtCl(std::string placement, int pos, int width, float dxCenter, bool isHideBtClose,
                          AdCallBack cb);
    virtual void hideNtCl();
    virtual void tryLoadNativeFull(AdPlacementFull& adpl);
    virtual void loadNativeFull(std::string placement, AdCallBack cb);
    virtual bool showNativeFull(std::string placement, float timeDelay, int timeNtDl, bool isHideBtClose,
                                bool isShow2, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb);
    virtual void tryLoadNativeIcFull(AdPlacementFull& adpl);
    virtual void loadNativeIcFull(std::string placement, AdCallBack cb);
    virtual bool showNativeIcFull(std::string placement, float timeDelay, int timeNtDl, bool isHideBtClose,
                                  bool isShow2, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb);
    virtual std::string getFullNetName();
    // Drops the interstitial loaded for the placement.
    virtual void clearCurrFull(std::string placement) = 0;
    virtual void tryLoadFull(AdPlacementFull& adpl) = 0;
    virtual void loadFull(std::string placement, AdCallBack cb) = 0;
    // True when the show started, or was queued for `timeDelay` seconds above 0; then `cb` hears
    // the ad's states. False, without calling `cb`, when nothing is loaded for the placement or
    // its ad is on screen.
    virtual bool showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) = 0;
    virtual std::string getFullRwInterNetName();
    virtual void tryLoadFullRwInter(AdPlacementFull& adpl);
    virtual void loadFullRwInter(std::string placement, AdCallBack cb);
    virtual bool showFullRwInter(std::string placement, float timeDelay, bool isShow2, AdCallBack cb);
    virtual std::string getFullRwRwNetName();
    virtual void tryLoadFullRwRw(AdPlacementFull& adpl);
    virtual void loadFullRwRw(std::string placement, AdCallBack cb);
    virtual bool showFullRwRw(std::string placement, float timeDelay, bool isShow2, AdCallBack cb);
    virtual std::string getGiftNetName();
    virtual void clearCurrGift(std::string placement) = 0;
    virtual void tryloadGift(AdPlacementFull& adpl) = 0;
    virtual void loadGift(std::string placement, AdCallBack cb) = 0;
    virtual bool showGift(std::string placement, float timeDelay, AdCallBack cb) = 0;
    // Starts the network's SDK; the orchestrator calls it once.
    virtual void InitAds() = 0;
    // The adapter's own set-up, at its creation, after the ids are read.
    virtual void AdsAwake() = 0;
    // Loaded queries: 1 when the kind's lookup finds a loaded record, else 0.
    virtual int getOpenAdLoaded(std::string placement);
    virtual int getNativeFullLoaded(std::string placement);
    virtual int getNativeIcFullLoaded(std::string placement);
    virtual int getFullLoaded(std::string placement);
    virtual int getFullRwInterLoaded(std::string placement);
    virtual int getFullRwRwLoaded(std::string placement);
    virtual int getGiftLoaded(std::string placement);

    // ---- what every adapter inherits ----
    bool isEnable() const { return isEnable_; }
    void setIsEnable(bool value) { isEnable_ = value; }
    int adsFullSubType() const { return adsFullSubType_; }
    void setAdsFullSubType(int value) { adsFullSubType_ = value; }

    const std::string& getFullId() const { return fullId; }
    const std::string& getGiftId() const { return giftId; }
    // Ids from remote configuration: one of 3 characters or fewer is ignored; another takes
    // effect at once and is stored for the next start ("mem_df{adsType}_..._id").
    void setBannerId(std::string adid);
    void setFullId(std::string adid);
    void setGiftId(std::string adid);

    AdPlacementFull* getPlOpenAd(std::string_view placement);
    // Type 0 the banner map, 1 the collapsible one, any other the rectangle one.
    AdPlacementBanner* getPlBanner(std::string_view placement, int type);
    AdPlacementNative* getPlBnNt(std::string_view placement);
    AdPlacementNative* getPlNt(std::string_view placement);
    AdPlacementNative* getPlNtCl(std::string_view placement);
    AdPlacementFull* getPlNtFull(std::string_view placement, bool is4Show);
    AdPlacementFull* getPlNtIcFull(std::string_view placement, bool is4Show);
    AdPlacementFull* getPlFull(std::string_view placement, bool is4Show);
    AdPlacementFull* getPlFullRwInter(std::string_view placement, bool is4Show);
    AdPlacementFull* getPlFullRwRw(std::string_view placement, bool is4Show);
    AdPlacementFull* getPlGift(std::string_view placement);

    // Applies one placement entry to a map (see PlacementEntry.h); throws PlacementEntryError
    // for a high-priority field that is no number.
    template <class T>
    static void addAdPlacement(PlacementMap<T>& dic, std::string_view data, bool isReplaceIds) {
        applyPlacementEntry(dic, data, isReplaceIds);
    }

    // An interstitial or native full-screen ad of `placement` (the record's own name) closed or
    // failed to show: 2 s later the orchestrator loads the next one, when it reloads on close.
    void onFullClose(std::string placement);
    // The same for a rewarded ad.
    void onGiftClose(std::string placement);

    // Reads the ids in force (stored ones over the scene's), then runs the adapter's own set-up.
    void awake() final;

    // Scene-set values.
    engine::Handle<AdsHelper> advhelper;
    int toTryLoad = 1;  // load passes over a placement's ids before a cycle fails
    int adsType = 0;    // the network id
    std::string android_app_id, android_bn_id, android_bncl_id, android_native_id, android_native_full_id,
        android_full_id, android_gift_id;

    // The ids in force.
    std::string appId, bannerId, bannerCollapseId, nativeId, nativeFullId, fullId, giftId;

    int64_t timeLoadBN = 0, timeLoadBNCollaspe = 0, timeLoadBNRect = 0;  // not used
    int bnWidth = 0, bnClWidth = 0;  // of the last banner and collapsible-banner show requests
    float bnRectWidth = 0;
    // The current show is a second full-screen ad.
    bool isOpenAd2 = false, isFullNt2 = false, isFull2 = false;

    PlacementMap<AdPlacementFull> dicPLOpenAd;
    PlacementMap<AdPlacementBanner> dicPLBanner, dicPLCl, dicPLRect;
    PlacementMap<AdPlacementNative> dicPLNative, dicPLBnNt, dicPLNativeCl;
    PlacementMap<AdPlacementFull> dicPLNtFull, dicPLNtIcFull, dicPLFull, dicPLFullRwInter, dicPLFullRwRw,
        dicPLGift;

    // The network of the current ad of each kind, for events and logs.
    std::string fullAdNetwork;
    int64_t timeLoadFull = 0;  // not used
    std::string fullRwInterAdNetwork;
    int64_t timeLoadFullRwInter = 0;  // not used
    std::string fullRwRwAdNetwork;
    int64_t timeLoadFullRwRw = 0;  // not used
    std::string giftAdNetwork;
    int64_t timeLoadGift = 0;  // not used
    int tLoadGiftErr = 15;     // not used
    bool isRewardCom = false;  // the current rewarded ad has earned its reward

  private:
    // Sets one of the ids in force and stores it under this network's key of the family.
    void setStoredId(std::string& field, const PrefKeyFamily<TextKey>& family, std::string adid);

    bool isEnable_ = false;
    int adsFullSubType_ = 0;
};

}  // namespace muster
