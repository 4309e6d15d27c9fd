#pragma once
// The adapter of a test-mode network (platform/ads/TestAdNetwork.h): interstitials and rewarded
// ads of one named network, under the adapter contract. A load cycle tries the placement's units
// in order, moving on at once after a failure and trying the whole list again a second later
// while the cycle's passes stay below `toTryLoad`; a record that is loading, loaded or on screen
// ignores a load. Every load, show, click and paid impression is reported to the orchestrator's
// hooks. The network answers on its own thread; each answer is posted to AdsProcessCB and
// handled on the main thread, where load results reach the caller at once and show results
// through the queue, after the show-end report and the reload that follows a close. Its strip
// ads (every banner kind) are kept by SandboxBanners. Natives and app-open ads are not served.

#include <string>

#include "ads/core/AdsBase.h"
#include "ads/networks/SandboxBanners.h"
#include "platform/ads/TestAdNetwork.h"

namespace muster {

class AdsSandboxNetwork : public AdsBase {
  public:
    // ---- set by the scene ----
    // The network asked for, and the mediation name of the reports ("admob", as the sandbox's
    // `fill` names it).
    std::string networkName = "sandbox";
    // Placement entries of each kind, joined by "#"; the kind's default placement over its
    // ad-unit id (`fullId`, `giftId`) is added after them.
    std::string fullPlacements;
    std::string giftPlacements;
    // The strip kinds' entries: banner, collapsible banner, rectangle, banner-native and
    // collapsible native. A strip whose placement has no unit loads under `bannerId`.
    std::string bannerPlacements, collapsePlacements, rectPlacements, bannerNativePlacements,
        nativeCollapsePlacements;
    // False for a network that serves no strip ads (the low-floor interstitial's): every strip
    // request answers AD_LOAD_FAIL.
    bool servesBanners = true;

    std::string getname() override { return networkName; }
    void InitAds() override;
    void AdsAwake() override;

    void tryLoadBanner(AdPlacementBanner&) override {}
    void loadBanner(std::string placement, AdCallBack cb) override;
    bool showBanner(std::string placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter,
                    bool highP) override;
    void hideBanner() override;
    void destroyBanner() override;
    void loadCollapseBanner(std::string placement, AdCallBack cb) override;
    bool showCollapseBanner(std::string placement, int pos, int width, int maxH, float dxCenter,
                            AdCallBack cb) override;
    void hideCollapseBanner() override;
    void destroyCollapseBanner() override;
    void loadRectBanner(std::string placement, AdCallBack cb) override;
    bool showRectBanner(std::string placement, int pos, float width, int maxH, float dxCenter,
                        float dyVertical, AdCallBack cb) override;
    void hideRectBanner() override;
    void destroyRectBanner() override;
    bool showBnNt(std::string placement, int pos, int width, int maxH, AdCallBack cb,
                  float dxCenter) override;
    void loadBnNt(std::string placement, AdCallBack cb) override;
    void hideBnNt() override;
    void destroyBnNt() override;
    void loadNtCl(std::string placement, AdCallBack cb) override;
    bool showNtCl(std::string placement, int pos, int width, float dxCenter, bool isHideBtClose,
                  AdCallBack cb) override;
    void hideNtCl() override;
    SandboxBanners& strips() { return strips_; }

    void clearCurrFull(std::string placement) override;
    void tryLoadFull(AdPlacementFull& adpl) override;
    void loadFull(std::string placement, AdCallBack cb) override;
    bool showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) override;

    void clearCurrGift(std::string placement) override;
    void tryloadGift(AdPlacementFull& adpl) override;
    void loadGift(std::string placement, AdCallBack cb) override;
    bool showGift(std::string placement, float timeDelay, AdCallBack cb) override;

    // Test ads still held by this adapter go when it does.
    void onDestroy() override;

  private:
    SandboxBanners strips_{*this};
    struct Kind;
    static const Kind kInterstitial;
    static const Kind kRewarded;
    void load(const Kind& kind, std::string placement, AdCallBack cb);
    void tryLoad(const Kind& kind, AdPlacementFull& record);
    bool show(const Kind& kind, std::string placement, float timeDelay, AdCallBack cb);
    void startShow(const Kind& kind, AdPlacementFull& record, AdCallBack cb);
    void clear(const Kind& kind, std::string_view placement);
    // An answer of the network, back on the main thread, for the record of that name.
    void handle(const Kind& kind, const std::string& recordName, const std::string& unitId,
                const engine::TestAdEvent& event);
    void onLoadAnswer(const Kind& kind, AdPlacementFull& record, const std::string& unitId,
                      const engine::TestAdEvent& event);
    void onShowEnd(const Kind& kind, AdPlacementFull& record, const std::string& unitId, bool shown,
                   const std::string& reason);
    PlacementMap<AdPlacementFull>& recordsOf(const Kind& kind);
};

}  // namespace muster
