#pragma once
// The ads orchestrator: one per app. This holds what the start-up road asks of it; the adapters,
// the configuration and the show waterfalls join it later. With no ad network registered it
// answers as the full orchestrator does then: nothing loads, nothing shows.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ads/core/AdState.h"
#include "ads/core/contract/AdCfPlacement.h"
#include "ads/core/hooks/AdCounters.h"
#include "ads/core/policy/ObjectAdsCf.h"
#include "ads/core/removal/AdRemoval.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class AdsBase;

class AdsNativeObject;

class AdsHelper : public engine::Component {
  public:
    static AdsHelper* Instance() { return Registration::get(); }
    // Empties the registered place while the orchestrator lives on: from then `Instance()` is
    // null (the analytics gate for some countries turns the ads off this way).
    static void clearInstance();

    // 0: no app-open ad is due; for the first ad of a launch the configured kind.
    int isShowOpenAds(bool isShowFirst) const;
    // Asks for a native ad at the placement ("nt_" is put in front when missing), unless ads are
    // removed and `stillShowWhenRmAd` is false.
    void loadNative(std::string placement, bool stillShowWhenRmAd);
    // Hides the rectangle banner, if one shows.
    void hideBannerRect();
    // The rule of a placement; one the configuration does not name is made with `defaultFlag`
    // as its show flag (none for a negative flag).
    const AdCfPlacement* getCfAdsPlacement(const std::string& placement, int defaultFlag);
    // Asks for a rewarded ad: 0 when it shows, or when ads are removed and the reward is granted
    // inside the call (AD_REWARD_OK, 8); -2 when no network can show one, with no callback.
    int showGift(const std::string& placement, int level, bool waitForAd,
                 std::function<void(int state)> callback, bool hideClose, bool isShow2,
                 bool autoCloseOnClick);
    void showBanner(const std::string& placement, bool collapsible);
    void hideBanner(int type, bool onlyBanner);
    void freeNative(AdsNativeObject* nativeObj);

    // Re-selects the policy for the device's country; for now it passes the app-open settings to
    // the plug-in, unless the policy's show-at value is -1.
    void configWithRegion(bool iSFromFir);
    // Conversion data arrived: with `isCheck` (a new campaign text was received) the campaign
    // policies held in `dicRegionWait4Campain` are applied; without it they are dropped. Either
    // way the held map is gone afterwards.
    void checkCampain(bool isCheck);
    // With no interstitial network registered nothing shows: false, and `cb` is never called.
    bool showFull(std::string placement, int level, int countLose, int typeShowImg, int typeShowOnPlaying,
                  bool isWaitAd, bool isHideBtClose, bool ischecknumover, AdCallBack cb,
                  bool isCheckDeltaTime, bool isAllowShow2);
    // Preloads an interstitial for the placement; no network is registered yet, so nothing
    // loads and `cb` is never called.
    void loadFull4ThisTurn(std::string placement, bool isSplash, int level, int typeImg, bool ischecknumover,
                           AdCallBack cb);
    // Preloads a rewarded ad for the placement; no network is registered yet, so nothing loads
    // and `cb` is never called.
    void loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb);
    // Whether some interstitial network has one loaded; none is registered yet.
    bool isFull4Show(const std::string& placement, bool isOpenAds, bool isAll) const;
    // Re-checks the special ad condition of the policy; with none configured nothing changes.
    void checkChangeSpecialCon();

    // The built-in app-open ad-unit id, set in the scene from the id table: the default of the
    // stored id that remote configuration writes.
    std::string OpenAdIdAndroid;
    // The policy in force, loaded from the settings store at creation.
    ObjectAdsCf currConfig;
    // Campaign policies read by remote configuration before attribution data arrived, by their
    // selector text, until `checkCampain` applies or drops them; none while nothing is held.
    std::optional<std::map<std::string, ObjectAdsCf, std::less<>>> dicRegionWait4Campain;
    // The kind of the launch's first ad for the device facade; below 0 none.
    int isNewlogFirtOpen = -1;
    bool isShowFulled = false;
    // The ironSource logic switch of the attribution's media source: at 1 the "ru" policy puts
    // ironSource before myTarget in its step texts.
    int statusLogicIron = 0;
    // The levels of the last interstitial and rewarded requests, for the loads after a close.
    int levelCurr4Full = 0;
    int levelCurr4Gift = 0;
    // Scene switches: adapters load the next interstitial or rewarded ad 2 s after one closed.
    bool isFullLoadWhenClose = false;
    bool isGiftLoadWhenClose = false;
    // Native ads were asked for at least once.
    bool isNativeWanted = false;
    // The low-floor interstitial adapter; none registered yet.
    engine::Handle<AdsBase> adsAdmobMyLower;
    // The wait-for-ad overlay that the start-up controller shows and hides; none yet.
    engine::Handle<engine::GameObject> obWaitAd;

    void awake() override;

    // ---- removal, hooks and counters ----
    // The remove-ads state (removal/AdRemoval.h): whether the purchased removal takes the ads
    // away, with `flagCheckGift` 1 whether it takes rewarded ads too (bits 2 and 4 of the mask).
    static bool isRemoveAds(int flagCheckGift);
    // Grants removal (see AdRemoval::grant); with an orchestrator, its banners are hidden.
    static void setRemoveAds(int flag, int timeRemoveHours, int timeBuy);
    void ResetAdsTime();
    static void resetAdsSub();
    static int64_t timePurchaseRemoveAdWithTime();
    // Whether the policy switches an ad family off: 0 banners, 1 interstitials, 2 rewarded ads.
    bool isDisableAds(int flag) const;
    bool isNoAdsTime() const;
    void setStartTimeNoAds();
    void removeAdsWithTimeInterval(int timeIntervalInHour, std::function<void(bool)> result);
    void checkRemoveAdsInterval();
    bool isRemoveAdsInterval() const;

    // The adapters' reports of their ads (hooks/AdHooks.h).
    static void onAdLoad(const std::string& placement, const std::string& adFormat,
                         const std::string& adUnitId, const std::string& mediation);
    static void onAdLoadResult(const std::string& placement, const std::string& adFormat,
                               const std::string& adUnitId, const std::string& mediation,
                               const std::string& adNetwork, bool loadResult);
    static void onAdShowStart(const std::string& placement, const std::string& adFormat,
                              const std::string& mediation, const std::string& adUnitId);
    static void onAdShowEnd(const std::string& placement, const std::string& adFormat,
                            const std::string& mediation, const std::string& adNetwork,
                            const std::string& adUnitId, bool isShow, const std::string& resion);
    static void onAdClick(const std::string& placement, const std::string& adFormat,
                          const std::string& mediation, const std::string& adNetwork,
                          const std::string& adUnitId);
    static void onAdImpresstion(const std::string& placement, const std::string& adUnitId,
                                const std::string& adFormat, const std::string& mediation,
                                const std::string& adNetwork, float revalue, int64_t originMicro);

    // The counts of ads (hooks/AdCounters.h): one full-screen ad more or fewer on screen.
    void setIsAdsShowing(bool isshow);
    // Today's allowances, refilled from the policy's day totals on a new day; and the start-up
    // load variant of the first ad.
    void checkTotalShowGiftFull();
    void subCountShowFull();
    void subCountShowGift();
    void checkLogVipAds();
    // The backdrop around a full-screen ad (hooks/TransitionBackdrop.h).
    void showTransFullGift();

    // The full-screen backdrop with its spinner card as first child; set in the scene.
    engine::Handle<engine::GameObject> bgFullGift;

  private:
    AdRemoval removal_{*this};
    AdCounters counters_;

  public:
    // The collaborators' state by its given names.
    int& countTryCheckRemoveInterval = removal_.countTryCheckRemoveInterval;
    int& flagTimeRmAd = removal_.flagTimeRmAd;
    int& timeRmAd = removal_.timeRmAd;
    float& time4CheckTimeRm = removal_.time4CheckTimeRm;
    int& cfStatusRemoveAdsInterval = removal_.cfStatusRemoveAdsInterval;
    int& countFullShowOfDay = counters_.countFullShowOfDay;
    int& countGiftShowOfDay = counters_.countGiftShowOfDay;
    // Full-screen ads on screen now; changed only through setIsAdsShowing.
    const int& count4AdShowing = counters_.adsShowing();
    static constexpr int LowPoint4LogVipAds = AdCounters::LowPoint4LogVipAds;
    static constexpr int StepPoint4LogVipAds = AdCounters::StepPoint4LogVipAds;

    void start() override;
    void update() override;
    // ---- end of removal, hooks and counters ----

  private:
    // Tests script the ads side (what showFull answers, what is loaded) through this one seam.
    friend struct AdsHelperSeam;
    using Registration = engine::RegisteredInstance<AdsHelper, engine::SecondInstance::DestroyComponent>;
    std::map<std::string, AdCfPlacement, std::less<>> placements_;
    std::function<bool(const std::string& placement, AdCallBack& cb)> fullAnswer_;
    std::function<bool(const std::string& placement)> fullLoaded_;
};

}  // namespace muster
