#pragma once
// The ironSource adapter (network 3): banners, interstitials and rewarded ads through the
// ironSource mediation SDK. A thin facade over four parts: the start gate (age, consent and the
// SDK's start), the banner slot, the full-screen set (parallel loads, the first loaded id shown)
// and the impressions (revenue to analytics). Every other ad kind keeps the contract's defaults.
// The SDK's events arrive on the main thread; answers go through the ads' queue on a later
// frame, but for the failures before the start, a loaded banner's answers, which come at once.
// The app key is a secret of the app configuration ("ironsource_app_key"), read through the key
// reader and passed only to the SDK's start.

#include <functional>
#include <string>

#include "ads/core/AdsBase.h"
#include "ads/networks/ironsource/IronBannerSlot.h"
#include "ads/networks/ironsource/IronFullScreenSet.h"
#include "ads/networks/ironsource/IronImpressions.h"
#include "ads/networks/ironsource/IronStartGate.h"

namespace muster {

class AdsIron : public AdsBase {
  public:
    std::string getname() override { return "iron"; }

    void tryLoadBanner(AdPlacementBanner& adpl) override { banner_.tryLoadBanner(adpl); }
    void loadBanner(std::string placement, AdCallBack cb) override;
    bool showBanner(std::string placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter,
                    bool highP) override;
    void hideBanner() override { banner_.hideBanner(); }
    void destroyBanner() override { banner_.destroyBanner(); }
    void clearCurrFull(std::string placement) override;
    void tryLoadFull(AdPlacementFull& adpl) override;
    void loadFull(std::string placement, AdCallBack cb) override;
    bool showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    void clearCurrGift(std::string placement) override;
    void tryloadGift(AdPlacementFull& adpl) override;
    void loadGift(std::string placement, AdCallBack cb) override;
    bool showGift(std::string placement, float timeDelay, AdCallBack cb) override;
    void InitAds() override;
    void AdsAwake() override;
    int getFullLoaded(std::string placement) override;
    int getGiftLoaded(std::string placement) override;

    // The consent event's handler.
    void onShowCmp(int state, const std::string& des) { gate_.onShowCmp(state, des); }
    void checkInit() { gate_.checkInit(); }
    // The SDK's own events: its start, and the impressions.
    void onSdkEvent(const engine::ironsource::SdkEvent& event);
    // The app's pause state goes to the SDK.
    void onApplicationPause(bool paused) override;

    IronBannerSlot& banner() { return banner_; }
    IronFullScreenSet& fullScreen() { return full_; }

    // Posts to the ads' queue (wall clock), at its next pass or `seconds` later.
    static void post(std::function<void()> action, float seconds = 0);

  private:
    IronStartGate gate_{*this};
    IronBannerSlot banner_{*this};
    IronFullScreenSet full_{*this};
    IronImpressions impressions_{*this};

    void buildPlacements();

  public:
    // The parts' state under its given names.
    engine::ironsource::AdObject& bannerAd = banner_.bannerAd;
    engine::ironsource::AdObject& interstitialAd = full_.interstitialAd;
    engine::ironsource::AdObject& rewardedAd = full_.rewardedAd;
    int& posBnCurr = banner_.posBnCurr;
    bool& isAdsInited = gate_.isAdsInited;
    bool& isAllowInit = gate_.isAllowInit;
    std::string& plFullShow = full_.plFullShow;
    std::string& plGiftShow = full_.plGiftShow;
    static bool& isInitAds() { return IronStartGate::isInitAds(); }
    static bool& isCallInit() { return IronStartGate::isCallInit(); }
};

}  // namespace muster
