#pragma once
// The ads orchestrator: one per app. This holds what the start-up road asks of it; the adapters,
// the configuration and the show waterfalls join it later. With no ad network registered it
// answers as the full orchestrator does then: nothing loads, nothing shows.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ads/core/AdState.h"
#include "ads/core/contract/AdCfPlacement.h"
#include "ads/core/policy/ObjectAdsCf.h"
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

    // The remove-ads mask "key_mem_rm_ads": with flagCheckGift 1 only a purchase that also
    // removes rewarded ads counts (bits 2 and 4).
    static bool isRemoveAds(int flagCheckGift);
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
    int count4AdShowing = 0;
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

  private:
    // Tests script the ads side (what showFull answers, what is loaded) through this one seam.
    friend struct AdsHelperSeam;
    using Registration = engine::RegisteredInstance<AdsHelper, engine::SecondInstance::DestroyComponent>;
    std::map<std::string, AdCfPlacement, std::less<>> placements_;
    std::function<bool(const std::string& placement, AdCallBack& cb)> fullAnswer_;
    std::function<bool(const std::string& placement)> fullLoaded_;
};

}  // namespace muster
