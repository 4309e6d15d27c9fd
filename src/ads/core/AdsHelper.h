#pragma once
// The ads orchestrator: one per app, through which the game, the start-up controller and the
// plug-in receiver ask for every ad kind. It is a facade over collaborators with their own state:
// the adapter registry, the start-up chain, the list builders, the adoption of the country's and
// the campaign's policy with its special conditions, and the placement rules. The show walks
// join it later; until then the operations that would show an ad answer as with nothing loaded.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ads/core/AdState.h"
#include "ads/core/contract/AdCfPlacement.h"
#include "ads/core/hooks/AdCounters.h"
#include "ads/core/orchestrator/AdsRegistry.h"
#include "ads/core/orchestrator/AdsStartup.h"
#include "ads/core/orchestrator/ShowWalkState.h"
#include "ads/core/orchestrator/SpecialConditions.h"
#include "ads/core/orchestrator/StepListBuilders.h"
#include "ads/core/policy/ObjectAdsCf.h"
#include "ads/core/policy/PlacementRules.h"
#include "ads/core/removal/AdRemoval.h"
#include "foundation/StaticEvent.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RegisteredInstance.h"
#include "platform/text/OrderedMap.h"

namespace muster {

class AdsBase;

class AdsNativeObject;

class AdsHelper : public engine::Component {
  public:
    // The held campaign policies, by selector text, in the order remote configuration read them.
    using HeldPolicies = engine::OrderedMap<std::string, ObjectAdsCf>;
    // The banner replay's default show flag and "the current normal level".
    static constexpr int kReplayFlagShow = 1;
    static constexpr int kCurrentLevel = -1;

    static AdsHelper* Instance() { return Registration::get(); }
    // Empties the registered place while the orchestrator lives on: from then `Instance()` is
    // null (the analytics gate for some countries turns the ads off this way).
    static void clearInstance();

    // ---- registry and start-up ----
    // A step value's adapter: a registered, enabled network, or the network a step code stands
    // for; null when none serves.
    AdsBase* getAdsFromId(int type) const;
    // Initialises the adapters once; a second call does nothing.
    void initAds();
    // Counts as ready and replays the banner requests made before; may run more than once.
    void onAdsInitSuc();
    // The registry and the walk state, for the collaborators and the show walks.
    const AdsRegistry& adapters() const { return adapters_; }
    ShowWalkState& walkState() { return walk_; }

    // ---- list builders ----
    void initListBN();
    void initListNative();
    void initListFull();
    void initListFull2();
    void initListGift();

    // ---- policy adoption ----
    // Saves the policy in force, re-applies the special conditions, rebuilds every list and
    // passes the app-open settings to the plug-in (unless the policy's show-at value is -1).
    // From remote configuration (`iSFromFir`), also the AdMob adapter's floors.
    void configWithRegion(bool iSFromFir);
    // Conversion data arrived: with `isCheck` (a new campaign text was received) the campaign
    // policies held in `dicRegionWait4Campain` are applied; without it they are dropped. Either
    // way the held map is gone afterwards.
    void checkCampain(bool isCheck);
    // Applies the held policies that match the start-up controller's campaign, in order (the
    // last one wins for every value it carries), then empties the map.
    void checkWaitCampain(HeldPolicies* held);
    // Re-selects the special condition for the session count or play time; true when it changed
    // the step lists.
    bool checkSpecialCon(bool isForceNew);
    // At each level end: when the special condition changed, every list is rebuilt.
    void checkChangeSpecialCon();
    // Re-applies the special conditions and rebuilds every list; a failure inside is logged.
    void reinit();
    // Every registered adapter drops its interstitial and rewarded ad for the placement.
    void clearCurrAds(const std::string& placement);

    // ---- placement rules ----
    // Merges a rules text into `listAdCf` (rules already held keep their counters).
    void parserConfigAdsPlacement(const std::string& data);
    // Every placement rule's show count back to 0, as at the start of a fresh session.
    void resetCfAdsPlacement();

    // 0: no app-open ad is due; for the first ad of a launch the configured kind.
    int isShowOpenAds(bool isShowFirst) const;
    // Asks for a native ad at the placement ("nt_" is put in front when missing), unless ads are
    // removed and `stillShowWhenRmAd` is false.
    void loadNative(std::string placement, bool stillShowWhenRmAd);
    // Hides the rectangle banner, if one shows.
    void hideBannerRect();
    // The rule of a placement; one the configuration does not name is made with `defaultFlag`
    // as its show flag (none for a negative flag).
    AdCfPlacement* getCfAdsPlacement(const std::string& placement, int defaultFlag);
    // Asks for a rewarded ad: 0 when it shows, or when ads are removed and the reward is granted
    // inside the call (AD_REWARD_OK, 8); -2 when no network can show one, with no callback.
    int showGift(const std::string& placement, int level, bool waitForAd,
                 std::function<void(int state)> callback, bool hideClose, bool isShow2,
                 bool autoCloseOnClick);
    void showBanner(const std::string& placement, bool collapsible);
    void hideBanner(int type, bool onlyBanner);
    // A collapsible banner; none is served yet: false.
    bool showBannerCollapse(const std::string& placement, int location, int orien, int width, int maxH,
                            float dxCenter, int dfFlagShow, int lvShow);
    void hideBannerCollapse(bool isDestroy);
    void freeNative(AdsNativeObject* nativeObj);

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

    // The built-in app-open ad-unit id, set in the scene from the id table: the default of the
    // stored id that remote configuration writes.
    std::string OpenAdIdAndroid;
    // The policy in force, loaded from the settings store at creation.
    ObjectAdsCf currConfig;
    // Campaign policies read by remote configuration before attribution data arrived, by their
    // selector text, until `checkCampain` applies or drops them; none while nothing is held.
    std::optional<HeldPolicies> dicRegionWait4Campain;
    // The kind of the launch's first full-screen ad ("cf_open_newlogic"), re-read at the first frame.
    int isNewlogFirtOpen = 24;
    bool isShowFulled = false;
    // The ironSource logic switch of the attribution's media source: at 1 the "ru" policy puts
    // ironSource before myTarget in its step texts.
    int statusLogicIron = 0;
    // Scene switches: load the first interstitial and rewarded ad at start, and the next one 2 s
    // after one closed.
    bool isFullLoadStart = false;
    bool isGiftLoadStart = false;
    bool isFullLoadWhenClose = false;
    bool isGiftLoadWhenClose = false;
    // Native ads were asked for at least once.
    bool isNativeWanted = false;

    // The adapter objects, set in the scene; any may be empty. Network 0 is registered only
    // while `adsAdmob` is set (the object registered is `adsAdmobMy`); `adsAdmobLower` is never read.
    // A slot may hold another network's stand-in (the sandbox's test networks): the calls made on
    // the named adapters alone (AdMob's, myTarget's, Yandex's) go only to those adapters.
    engine::Handle<AdsBase> adsAdmob;
    engine::Handle<AdsBase> adsAdmobMy;
    engine::Handle<AdsBase> adsAdmobLower;
    engine::Handle<AdsBase> adsAdmobMyLower;
    engine::Handle<AdsBase> adsFb;
    engine::Handle<AdsBase> adsIron;
    engine::Handle<AdsBase> adsApplovinMax;
    engine::Handle<AdsBase> adsApplovinMaxMy;
    engine::Handle<AdsBase> adsApplovinMaxLow;
    engine::Handle<AdsBase> adsMyTarget;
    engine::Handle<AdsBase> adsMyYandex;
    engine::Handle<AdsBase> adsToponMe;
    // The wait-for-ad overlay that the start-up controller shows and hides; none yet.
    engine::Handle<engine::GameObject> obWaitAd;

    // Full-screen ads shown over all launches; read at creation, kept by the interstitial walk.
    // Per engine, like the hooks' state, so that it lives on while `Instance` is empty.
    static int& countTotalShowAds();
    // Settings read at creation.
    int useNativeCollapse = 1;
    int isNtclCloseWhenClick = 0;
    int fullRwNumTotal = 0;
    int64_t fullRwTimeShow = 0;  // ms; stored in seconds

  private:
    AdsRegistry adapters_;
    AdsStartup startup_;
    ShowWalkState walk_;
    SpecialConditions special_;

  public:
    // The collaborators' state under its given names.
    AdsRegistry::List& listAds = adapters_.listAds;
    AdapterList listStepShowBNCircle;
    AdapterList listStepShowBNRe;
    AdapterList listStepShowNative;
    policy::PlacementRules listAdCf;
    bool& isinitCall = startup_.isinitCall;
    bool& isInitSuc = startup_.isInitSuc;
    int64_t& timeOpenGame = startup_.timeOpenGame;
    int64_t& timeOpenSession = startup_.timeOpenSession;
    int& levelCurr4Full = walk_.levelCurr4Full;
    int& levelCurr4Gift = walk_.levelCurr4Gift;
    bool& isWaitShowBanner = walk_.isWaitShowBanner;
    bool& isWaitShowCollapseBanner = walk_.isWaitShowCollapseBanner;
    int& specialTypeCurr = special_.specialTypeCurr;
    int& specialStartCurr = special_.specialStartCurr;
    int& specialEndCurr = special_.specialEndCurr;
    int& fullDeltalTimeCurr = special_.fullDeltalTimeCurr;
    bool& isApplySpec = special_.isApplySpec;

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
    // Raised by the full-screen shows when an interstitial or rewarded ad is shown. It belongs to
    // the running engine, so handlers keep it when the orchestrator's place is emptied.
    static StaticEvent<int>& CBShowFullGift();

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
    friend class AdsStartup;
    using Registration = engine::RegisteredInstance<AdsHelper, engine::SecondInstance::DestroyComponent>;
    // The five builders in their order.
    void initAllLists();
    // One held policy applied: it becomes the policy in force, is saved, and the banner,
    // interstitial and rewarded lists are rebuilt.
    void applyCampaignPolicy(const std::string& campaign, const ObjectAdsCf& policy);
    // The built-in rules text, read once (empty when the app has none).
    const std::string& builtInRules();

    // Set by the registered orchestrator's creation, cleared by its first frame.
    bool firstFrameDue_ = false;
    std::optional<std::string> builtInRules_;
    std::function<bool(const std::string& placement, AdCallBack& cb)> fullAnswer_;
    std::function<bool(const std::string& placement)> fullLoaded_;
};

}  // namespace muster
