#pragma once
// The orchestrator's strip ads: the normal banner served by walking the banner step lists over
// the registered adapters (the AdMob adapter's banner-native standing in for step code 20), the
// collapsible native asked through the banner request, the collapsible banner with its
// per-placement rules, the rectangle banner, the hides, and the health loop that rebuilds a
// banner that never loaded. A walk moves only through its adapters' callbacks; each new walk
// supersedes the one before, whose late answers then move nothing. Main thread only.

#include <cstdint>
#include <string>

#include "ads/core/AdState.h"
#include "ads/core/banner/BannerState.h"
#include "platform/routine/Routine.h"

namespace muster {

class AdsBase;
class AdsHelper;

class Banners {
  public:
    explicit Banners(AdsHelper& ads) : ads_(ads) {}

    void showBanner(const std::string& placement, AD_BANNER_POS location, App_Open_ad_Orien orien,
                    int flagCollapse, int width, int maxH, float dxCenter, int dfFlagShow, int lvShow);
    bool showBannerCollapse(const std::string& placement, AD_BANNER_POS location, App_Open_ad_Orien orien,
                            int width, int maxH, float dxCenter, int dfFlagShow, int lvShow);
    void showBannerRect(const std::string& placement, AD_BANNER_POS location, float width, int maxH,
                        float dxCenter, float dyVertical, int dfFlagShow);
    void loadBanner(const std::string& placement, App_Open_ad_Orien orien, bool isCollapse, int width,
                    float dxCenter, int dfFlagShow, int lvShow);
    void loadBannerCollapse(const std::string& placement, App_Open_ad_Orien orien, int width, float dxCenter,
                            int dfFlagShow, int lvShow);
    void loadNativeCl4NextShow(const std::string& placement);

    void hideBanner(int type, bool isOnlyBn);
    void destroyBanner();
    void hideOtherBanner(int typeAdsShow);
    void hideNtCl();
    void hideBannerCollapse(bool isDestroy);
    void hideBannerRect();
    void prebannerwhenCloseNtCl();

    void onBannerLoadOk(int adsType);
    void onBannerLoadFail(int adsType);

    // Readiness: the banner and collapsible requests held until now, each once.
    void replayHeld();

    BannerState state;

  private:
    // The banner gate: ads removed, a no-ads window, or banners switched off.
    bool gateRefuses() const;
    void hideBackdrop();
    AdsBase* admob() const;
    void buildListsIfEmpty();
    int currentLevel() const;

    void showBNCircle(const std::string& placement, int maxH, uint64_t walk);
    void loadBnCircle(const std::string& placement, uint64_t walk);
    AdCallBack showStepCallback(std::string placement, int maxH, uint64_t walk);
    AdCallBack loadStepCallback(std::string placement, uint64_t walk);
    AdCallBack collapsibleCallback(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien,
                                   int width, int maxH, float dxCenter);
    // Supersedes the walk in progress: its late answers move nothing.
    uint64_t newWalk() { return ++walk_; }
    bool current(uint64_t walk) const { return walk == walk_; }

    void startHealthLoop();
    engine::Routine healthLoop();

    AdsHelper& ads_;
    uint64_t walk_ = 0;
};

}  // namespace muster
