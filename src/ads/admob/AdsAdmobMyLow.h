#pragma once
// The low-floor AdMob interstitial adapter (network 10, "adsmobMyLow"): a second interstitial
// source beside the main AdMob adapter, over its own list of ad-unit ids and its own object of the
// AdMob plug-in, reached through AdsAdmobMyLowBridge. It serves interstitials only; every other
// kind answers as unavailable. Its loads, shows and plug-in events run on the AdMob full-screen
// kind engine, as the main adapter's interstitials do, with what sets it apart as values: no
// showing mark (a record stays loaded while its ad is up), a show request that first forgets the
// last show's callback, the "_10" impression counter, and its table built from the
// "mem_ad_placement_low" setting and remote configuration (`initIdLow`).
//
// Life: enabled at its creation; at its first frame it joins its nine handlers to the bridge's
// events and, once per launch, builds its table from the setting; at its destruction it leaves
// them. Main thread only.

#include <string>

#include "ads/admob/full/AdmobFullEngine.h"
#include "ads/admob/setup/AdmobSubscriptions.h"
#include "ads/core/contract/UnservedAdapter.h"

namespace muster {

class AdsAdmobMyLow : public UnservedAdapter {
  public:
    static constexpr const char* kInitLine = "mysdk: ads full admobmyLow init ids=";
    static constexpr const char* kFailureLine = "mysdk: ads full admobmyLow initFull ex=";

    std::string getname() override { return "adsmobMyLow"; }
    void InitAds() override { setIsEnable(true); }
    void AdsAwake() override { setIsEnable(true); }

    // Adds the placement entries ("name,idx,ids" joined by "#") to the interstitial table, then
    // the built-in entry and the "full_2_default" copy. Remote configuration calls it too.
    void initIdLow(const std::string& slid);
    // Whether the first frame's build from the setting is still to run in this launch.
    static bool isdoinit();

    // ---- interstitials, on the kind engine ----
    void clearCurrFull(std::string placement) override;
    void tryLoadFull(AdPlacementFull& adpl) override;
    void loadFull(std::string placement, AdCallBack cb) override;
    bool showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    int getFullLoaded(std::string placement) override;

    // ---- every other kind: unavailable ----
    // A stored load callback hears a failure (and stays stored).
    void tryLoadBanner(AdPlacementBanner& adpl) override;
    // A stored load callback is cleared and hears a failure.
    void tryloadGift(AdPlacementFull& adpl) override;
    int getGiftLoaded(std::string) override { return 0; }

    AdmobFullEngine& fullKinds() { return full_; }
    // The plug-in calls: the registered low-floor bridge's unless replaced; null leaves the
    // plug-in out of reach.
    void setFullCalls(AdmobFullCalls* calls) { full_.setCalls(calls); }

  protected:
    void start() override;
    void onDestroy() override;

  private:
    // The interstitial calls through the registered low-floor bridge, found again at each call.
    class BridgeCalls : public AdmobFullCalls {
      public:
        bool load(AdmobFullKind kind, const std::string& placement, const std::string& adUnitId,
                  int orientation) override;
        bool show(AdmobFullKind kind, const std::string& placement,
                  const AdmobNativeShowArgs& native) override;
        void clear(AdmobFullKind kind, const std::string& placement) override;
    };

    BridgeCalls bridgeCalls_;
    AdmobFullEngine full_{*this, &bridgeCalls_, {.showingMark = false, .forgetsLastShowCb = true}};
    AdmobSubscriptions subscriptions_;
};

}  // namespace muster
