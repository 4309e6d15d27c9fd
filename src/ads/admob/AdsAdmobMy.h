#pragma once
// The in-house AdMob adapter (network 0, "adsmobMy"): the mediation core's first network, served
// through the maker's Java AdMob plug-in, which it reaches through the bridge AdsAdmobMyBridge.
// It is a thin facade: the placement tables are built by AdmobPlacements, the remote tuning texts
// are read by the pure readers of AdmobRemoteValues and forwarded to the plug-in, and each group
// of ad kinds keeps its own state in its own collaborator.
//
// Life: on its creation the adapter is enabled (AdsAwake); on its first frame it logs the AdMob
// library's version, subscribes its handlers to the bridge's events and builds its tables
// (InitAds), which happens once per launch whoever calls InitAds first; on its destruction it
// unsubscribes them. Main thread only.

#include <string>

#include "ads/admob/banner/AdmobBannerEngine.h"
#include "ads/admob/banner/AdmobBridgeBannerCalls.h"
#include "ads/admob/full/AdmobBridgeFullCalls.h"
#include "ads/admob/full/AdmobFullEngine.h"
#include "ads/admob/full/AdmobPaid.h"
#include "ads/admob/native/ServesAdmobNatives.h"
#include "ads/admob/setup/AdmobPlacements.h"
#include "ads/admob/setup/AdmobSubscriptions.h"
#include "ads/core/contract/UnservedAdapter.h"

namespace muster {

class ObjectAdsCf;

class AdsAdmobMy : public ServesAdmobNatives<UnservedAdapter> {
  public:
    AdsAdmobMy();

    std::string getname() override { return "adsmobMy"; }
    // Enables the adapter; only the first call of a launch builds the tables.
    void InitAds() override;
    void AdsAwake() override;

    // Remote configuration put a configuration in force: flags and rebuilds the kinds whose
    // placements changed (the in-engine native table is rebuilt every time).
    void checkFloorInitRemote();

    // ---- remote setters: each reads its text and forwards what it reads to the plug-in ----
    // Targeting: "child,under-age consent,rating".
    void targetTing(const std::string& cfdata);
    // Native full-screen click area: five or six "," integers.
    void setCfNtFull(const std::string& scfntfullClick);
    // Native full-screen exclusion grid, "rows;columns;area" (also to the Facebook bridge).
    void setCfNtFullFbExcluse(const std::string& scf);
    // Collapsible native click area: four "," integers.
    void setCfNtCl(const std::string& scfntclClick);
    // Collapsible native exclusion grid, "rows;columns;area;level".
    void setCfNtClFbExcluse(const std::string& scf);
    // 1: banner-native ads show media.
    void setTypeBnnt(int flagShowBnntMedia);

    // ---- the build steps, one per table, in build order ----
    void initOpenAd() { build(AdmobKind::OpenAd); }
    void initBannerNm() { build(AdmobKind::Banner); }
    void initBnNt() { build(AdmobKind::BannerNative); }
    void initNativeCl() { build(AdmobKind::NativeCollapse); }
    void initBannerCl() { build(AdmobKind::BannerCollapse); }
    void initBannerRect() { build(AdmobKind::Rect); }
    void initNative() { build(AdmobKind::Native); }
    void initNativeFull() { build(AdmobKind::NativeFull); }
    void initNativeIcFull() { build(AdmobKind::NativeIconFull); }
    void initFull() { build(AdmobKind::Full); }
    void initFullRwInter() { build(AdmobKind::FullRwInter); }
    void initFullRwRw() { build(AdmobKind::FullRwRw); }
    void initGift() { build(AdmobKind::Gift); }

    // Whether InitAds has yet to build the tables in this launch.
    static bool isdoinit();

    // ---- the adapter's own fields ----
    // Banner offsets and timers (-1: off), remembered between banner shows.
    float bnDxCenter = 0, bnClDxCenter = 0, bnRectDxCenter = 0, bnRectDyVertical = 0;
    bool isShowHighPriorityBanner = false;
    float tShowBannerNm = -1, tShowBannerCl = -1, tShowBannerRect = -1, tChangeCl2Nm = -1;
    int flagChangecl2Nm = 0;
    bool isShowingCollapse = false;
    int statusShowCl = 0;
    int StatusClViewShow = 0;
    // The new-ids flags: the kind's ad-unit ids changed, so a walk in progress restarts at the
    // first id on its next load failure. They start true. The full-screen kinds' are the kind
    // engine's, below.
    bool bnnmisnew = true, bnntisnew = true, bnntclisnew = true, bnclisnew = true, bnrectisnew = true;

    // How many bridge events this adapter has joined (from its first frame to its end).
    size_t subscribedEvents() const { return subscriptions_.size(); }

  protected:
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    void build(AdmobKind kind);
    // The ads configuration in force: the orchestrator's; none without one.
    const ObjectAdsCf* configInForce() const;

    AdmobPlacements placements_{*this};
    AdmobSubscriptions subscriptions_;

  public:
    // ---- full-screen kinds, app-open ad and revenue (full/) ----
    // The contract's operations of the seven full-screen kinds, served by the kind engine.
    void tryLoadNativeFull(AdPlacementFull& adpl) override { full_.tryLoad(AdmobFullKind::NativeFull, adpl); }
    void loadNativeFull(std::string placement, AdCallBack cb) override;
    bool showNativeFull(std::string placement, float timeDelay, int timeNtDl, bool isHideBtClose,
                        bool isShow2, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) override;
    int getNativeFullLoaded(std::string placement) override;
    void tryLoadNativeIcFull(AdPlacementFull& adpl) override {
        full_.tryLoad(AdmobFullKind::NativeIcFull, adpl);
    }
    void loadNativeIcFull(std::string placement, AdCallBack cb) override;
    bool showNativeIcFull(std::string placement, float timeDelay, int timeNtDl, bool isHideBtClose,
                          bool isShow2, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) override;
    int getNativeIcFullLoaded(std::string placement) override;
    void tryLoadFull(AdPlacementFull& adpl) override { full_.tryLoad(AdmobFullKind::Interstitial, adpl); }
    void loadFull(std::string placement, AdCallBack cb) override;
    bool showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    int getFullLoaded(std::string placement) override;
    void clearCurrFull(std::string placement) override;
    void tryLoadFullRwInter(AdPlacementFull& adpl) override { full_.tryLoad(AdmobFullKind::RwInter, adpl); }
    void loadFullRwInter(std::string placement, AdCallBack cb) override;
    bool showFullRwInter(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    int getFullRwInterLoaded(std::string placement) override;
    void tryLoadFullRwRw(AdPlacementFull& adpl) override { full_.tryLoad(AdmobFullKind::RwRw, adpl); }
    void loadFullRwRw(std::string placement, AdCallBack cb) override;
    bool showFullRwRw(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    int getFullRwRwLoaded(std::string placement) override;
    void tryloadGift(AdPlacementFull& adpl) override { full_.tryLoad(AdmobFullKind::Rewarded, adpl); }
    void loadGift(std::string placement, AdCallBack cb) override;
    bool showGift(std::string placement, float timeDelay, AdCallBack cb) override;
    int getGiftLoaded(std::string placement) override;
    void clearCurrGift(std::string placement) override;
    void tryLoadOpenAd(AdPlacementFull& adpl) override { full_.tryLoad(AdmobFullKind::OpenAd, adpl); }
    void loadOpenAd(std::string placement, AdCallBack cb) override;
    bool showOpenAd(std::string placement, float timeDelay, bool isShow2, bool isDelay,
                    AdCallBack cb) override;
    int getOpenAdLoaded(std::string placement) override;
    // Never called.
    void reCountNtFull() {}

    // The kinds' plug-in events reach the engine's handlers (joined by `joinAdmobFullEvents`);
    // paid events of every kind reach `onAdmobPaid`.
    AdmobFullEngine& fullKinds() { return full_; }
    void onAdmobPaid(AdmobPaidKind kind, const AdmobPaidImpression& event) {
        reportAdmobPaid(kind, event, *this);
    }
    // The plug-in calls of the full-screen kinds: the registered bridge's unless replaced; null
    // leaves the plug-in out of reach.
    void setFullCalls(AdmobFullCalls* calls) { full_.setCalls(calls); }

  private:
    AdmobBridgeFullCalls bridgeCalls_;
    AdmobFullEngine full_{*this, &bridgeCalls_};

  public:
    // The kinds' new-ids flags and the shared reward flag of the two rewarded full-screen kinds.
    bool& nativefullisnew = full_.isNew(AdmobFullKind::NativeFull);
    bool& nativeicfullisnew = full_.isNew(AdmobFullKind::NativeIcFull);
    bool& fullisnew = full_.isNew(AdmobFullKind::Interstitial);
    bool& fullRwInterisnew = full_.isNew(AdmobFullKind::RwInter);
    bool& fullRwRwisnew = full_.isNew(AdmobFullKind::RwRw);
    bool& giftisnew = full_.isNew(AdmobFullKind::Rewarded);
    bool& openadisnew = full_.isNew(AdmobFullKind::OpenAd);
    bool& isFullRewardCom = full_.isFullRewardCom;
    // ---- end of the full-screen kinds ----

    // ---- strip kinds: banner, collapsible, rectangle, banner-native, collapsible native (banner/) ----
    void tryLoadBanner(AdPlacementBanner& adpl) override { banners_.tryLoad(AdmobStrip::Banner, adpl); }
    void loadBanner(std::string placement, AdCallBack cb) override {
        banners_.load(AdmobStrip::Banner, placement, std::move(cb));
    }
    bool showBanner(std::string placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter,
                    bool highP) override;
    void hideBanner() override { banners_.hide(AdmobStrip::Banner, false); }
    void destroyBanner() override { banners_.hide(AdmobStrip::Banner, true); }
    void tryLoadCollapseBanner(AdPlacementBanner& adpl) override {
        banners_.tryLoad(AdmobStrip::Collapse, adpl);
    }
    void loadCollapseBanner(std::string placement, AdCallBack cb) override {
        banners_.load(AdmobStrip::Collapse, placement, std::move(cb));
    }
    bool showCollapseBanner(std::string placement, int pos, int width, int maxH, float dxCenter,
                            AdCallBack cb) override;
    void hideCollapseBanner() override { banners_.hide(AdmobStrip::Collapse, false); }
    void destroyCollapseBanner() override { banners_.hide(AdmobStrip::Collapse, true); }
    void tryLoadRectBanner(AdPlacementBanner& adpl) override { banners_.tryLoad(AdmobStrip::Rect, adpl); }
    void loadRectBanner(std::string placement, AdCallBack cb) override {
        banners_.load(AdmobStrip::Rect, placement, std::move(cb));
    }
    bool showRectBanner(std::string placement, int pos, float width, int maxH, float dxCenter,
                        float dyVertical, AdCallBack cb) override;
    void hideRectBanner() override { banners_.hide(AdmobStrip::Rect, false); }
    void destroyRectBanner() override { banners_.hide(AdmobStrip::Rect, true); }
    void tryLoadBnNt(AdPlacementNative& adpl) override { banners_.tryLoad(AdmobStrip::BannerNative, adpl); }
    bool showBnNt(std::string placement, int pos, int width, int maxH, AdCallBack cb,
                  float dxCenter) override;
    void loadBnNt(std::string placement, AdCallBack cb) override {
        banners_.load(AdmobStrip::BannerNative, placement, std::move(cb));
    }
    void hideBnNt() override { banners_.hide(AdmobStrip::BannerNative, false); }
    void destroyBnNt() override { banners_.hide(AdmobStrip::BannerNative, true); }
    // The record's load callback is the one answered, not `cb`.
    void tryLoadNtCl(AdPlacementNative& adpl, AdCallBack) override {
        banners_.tryLoad(AdmobStrip::NativeCollapse, adpl);
    }
    void loadNtCl(std::string placement, AdCallBack cb) override {
        banners_.load(AdmobStrip::NativeCollapse, placement, std::move(cb));
    }
    // `cb` is not answered: the core hears the display and the close through its own hook.
    bool showNtCl(std::string placement, int pos, int width, float dxCenter, bool isHideBtClose,
                  AdCallBack cb) override;
    void hideNtCl() override { banners_.hide(AdmobStrip::NativeCollapse, false); }

    AdmobBannerEngine& bannerKinds() { return banners_; }
    // The strip kinds' plug-in calls: the registered bridge's unless replaced; null leaves the
    // plug-in out of reach.
    void setBannerCalls(AdmobBannerCalls* calls) { banners_.setCalls(calls); }

  private:
    AdmobBridgeBannerCalls bridgeBannerCalls_;
    AdmobBannerEngine banners_{*this, &bridgeBannerCalls_};
    // ---- end of the strip kinds ----
};

}  // namespace muster
