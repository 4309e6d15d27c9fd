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
#include "ads/core/banner/Banners.h"
#include "ads/core/contract/AdCfPlacement.h"
#include "ads/core/full/FullGates.h"
#include "ads/core/full/FullRequest.h"
#include "ads/core/full/FullWaterfall.h"
#include "ads/core/gift/RewardedLoads.h"
#include "ads/core/gift/RewardedShows.h"
#include "ads/core/hooks/AdCounters.h"
#include "ads/core/openad/ResumeFlow.h"
#include "ads/core/orchestrator/AdsRegistry.h"
#include "ads/core/orchestrator/AdsStartup.h"
#include "ads/core/orchestrator/ShowWalkState.h"
#include "ads/core/orchestrator/SpecialConditions.h"
#include "ads/core/orchestrator/StepListBuilders.h"
#include "ads/core/policy/ObjectAdsCf.h"
#include "ads/core/policy/PlacementRules.h"
#include "ads/core/removal/AdRemoval.h"
#include "ads/core/second/RewardedFormats.h"
#include "ads/core/second/SecondAds.h"
#include "foundation/StaticEvent.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RegisteredInstance.h"
#include "platform/text/OrderedMap.h"
#include "platform/ui/Image.h"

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
    // The rule of a placement; one the configuration does not name is made with `defaultFlag`
    // as its show flag (none for a negative flag).
    AdCfPlacement* getCfAdsPlacement(const std::string& placement, int defaultFlag);
    void freeNative(AdsNativeObject* nativeObj);

    // ---- native ads ----
    // Fills the native box `obAds` from the AdMob adapter's pool or a new load, answering `cb`
    // (AD_LOAD_OK, AD_LOAD_FAIL or AD_LOAD_FROM_EXIST); with ads removed and not insisted on, or a
    // rule whose flag is 0, the box is hidden and `cb` is not called.
    void showNative(std::string placement, AdsNativeObject* obAds, bool isRefresh, bool stillShowWhenRmAd,
                    AdCallBack cb, int dfShow);
    // Preloads for the placement's "_more" twin.
    void loadNative4NextShow(const std::string& placement, bool stillShowWhenRmAd);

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
    // A slot may hold an adapter of another kind (a test's scripted one): the calls made on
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
    // The wait-for-ad overlay that the start-up controller shows and hides; set in the scene.
    engine::Handle<engine::GameObject> obWaitAd;

    // Full-screen ads shown over all launches; read at creation, kept by the interstitial walk.
    // Per engine, like the hooks' state, so that it lives on while `Instance` is empty.
    static int& countTotalShowAds();
    // Settings read at creation.
    int useNativeCollapse = 1;
    int isNtclCloseWhenClick = 0;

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

    // ---- banners ----
    // The strip ads (banner/Banners.h): the banner walks, the collapsible and rectangle rules,
    // the hides and the health loop.
    void showBanner(const std::string& placement, AD_BANNER_POS location, App_Open_ad_Orien orien,
                    int flagCollapse, int width, int maxH, float dxCenter, int dfFlagShow, int lvShow) {
        banners_.showBanner(placement, location, orien, flagCollapse, width, maxH, dxCenter, dfFlagShow,
                            lvShow);
    }
    // True when the collapsible banner is shown or waits for readiness.
    bool showBannerCollapse(const std::string& placement, AD_BANNER_POS location, App_Open_ad_Orien orien,
                            int width, int maxH, float dxCenter, int dfFlagShow, int lvShow) {
        return banners_.showBannerCollapse(placement, location, orien, width, maxH, dxCenter, dfFlagShow,
                                           lvShow);
    }
    void showBannerRect(const std::string& placement, AD_BANNER_POS location, float width, int maxH,
                        float dxCenter, float dyVertical, int dfFlagShow) {
        banners_.showBannerRect(placement, location, width, maxH, dxCenter, dyVertical, dfFlagShow);
    }
    void loadBanner(const std::string& placement, App_Open_ad_Orien orien, bool isCollapse, int width,
                    float dxCenter, int dfFlagShow, int lvShow) {
        banners_.loadBanner(placement, orien, isCollapse, width, dxCenter, dfFlagShow, lvShow);
    }
    void loadBannerCollapse(const std::string& placement, App_Open_ad_Orien orien, int width, float dxCenter,
                            int dfFlagShow, int lvShow) {
        banners_.loadBannerCollapse(placement, orien, width, dxCenter, dfFlagShow, lvShow);
    }
    void loadNativeCl4NextShow(const std::string& placement) { banners_.loadNativeCl4NextShow(placement); }
    // Every normal banner and the banner-native, and the collapsible native unless `isOnlyBn`;
    // `type` is not used.
    void hideBanner(int type, bool isOnlyBn) { banners_.hideBanner(type, isOnlyBn); }
    void destroyBanner() { banners_.destroyBanner(); }
    // The adapters' banners but that of network `typeAdsShow` (20: the AdMob banner-native).
    void hideOtherBanner(int typeAdsShow) { banners_.hideOtherBanner(typeAdsShow); }
    void hideNtCl() { banners_.hideNtCl(); }
    void hideBannerCollapse(bool isDestroy) { banners_.hideBannerCollapse(isDestroy); }
    void hideBannerRect() { banners_.hideBannerRect(); }
    void prebannerwhenCloseNtCl() { banners_.prebannerwhenCloseNtCl(); }
    void onBannerLoadOk(int adsType) { banners_.onBannerLoadOk(adsType); }
    void onBannerLoadFail(int adsType) { banners_.onBannerLoadFail(adsType); }
    // The collapsible native's shown, failed and closed answers, for `CB4BnCl`'s handlers.
    void onBnClCb(const std::string& placement, AD_State sate);
    // `bannersize` dp in pixels at the screen's dpi.
    float getBannerSize(int bannersize) const;
    // A banner's rectangle from an adapter: logged and raised on `CBGetHighBanner`.
    void onGetBanner(int adType, const engine::UiRect& rect);
    static StaticEvent<int, engine::UiRect>& CBGetHighBanner();
    static StaticEvent<std::string, AD_State>& CB4BnCl();
    Banners& banners() { return banners_; }

    // The backdrop behind the banner area, set in the scene; every banner operation hides it.
    engine::Handle<engine::Image> ImgBgBanner;

  private:
    Banners banners_{*this};

  public:
    bool& isShowBanner = banners_.state.isShowBanner;
    int& statusShowBannerAfterCloseNtCl = banners_.state.statusShowBannerAfterCloseNtCl;
    bool& isPreBannerWhenCloseNtCl = banners_.state.isPreBannerWhenCloseNtCl;
    int& ntclCountShowing = banners_.state.ntclCountShowing;
    bool& bnIsCl = banners_.state.bnIsCl;
    int& bnCurrShow = banners_.state.bnCurrShow;
    int& bnNmFlagCl = banners_.state.bnNmFlagCl;
    int& bnMaxH = banners_.state.bnMaxH;
    int& rectMaxH = banners_.state.rectMaxH;
    AD_BANNER_POS& bnPos = banners_.state.bnPos;
    AD_BANNER_POS& bnCollapsePos = banners_.state.bnCollapsePos;
    AD_BANNER_POS& bnRectPos = banners_.state.bnRectPos;
    App_Open_ad_Orien& bnOrien = banners_.state.bnOrien;
    int& idxBNLoad = walk_.banner.loadIdx;
    int& stepBNLoad = walk_.banner.loadStep;
    int& countBNLoad = walk_.banner.loadCount;
    int& idxBNShowCircle = walk_.banner.rotation;
    bool& isCallReloadBanner = banners_.state.isCallReloadBanner;
    int& statusLoadBanner = banners_.state.statusLoadBanner;
    bool& isLoadBannerok = banners_.state.isLoadBannerok;
    int64_t& tbnLoadFail = banners_.state.tbnLoadFail;
    int64_t& tbnLoadOk = banners_.state.tbnLoadOk;
    int& bnWidth = banners_.state.bnWidth;
    int& bnClWidth = banners_.state.bnClWidth;
    float& bnRectWidth = banners_.state.bnRectWidth;
    float& bnDxCenter = banners_.state.bnDxCenter;
    float& bnClDxCenter = banners_.state.bnClDxCenter;
    float& bnRectDxCenter = banners_.state.bnRectDxCenter;
    float& bnRectDyVertical = banners_.state.bnRectDyVertical;
    std::string& memPlacementBn = banners_.state.memPlacementBn;
    std::string& memPlacementCl = banners_.state.memPlacementCl;
    std::string& memPlacementRect = banners_.state.memPlacementRect;
    int& deltaloverCountCl = banners_.state.deltaloverCountCl;
    // ---- end of banners ----

    void awake() override;

    // ---- full-screen bookkeeping shared by every full-screen request ----
    // After a full-screen ad started: the on-screen count, the backdrop, the clocks (unless
    // `isSetTimeFull` is false; `isFullImgReTime` leaves `tFullShow`), the wait-for-ad overlay,
    // and the events of the kind (`isShoww2`: a second ad of type `typeShow`).
    void whenShowFullOk(bool isWaitAd, bool isShoww2, int typeShow, bool isSetTimeFull, bool isFullImgReTime);
    // At the end of a full-screen ad: the backdrop hidden and the clocks of its kind moved on;
    // with `isCallCb` the pending request also ends with AD_SHOW_FAIL.
    void onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2, bool isSetTimeFull,
                              bool isfullImgrebytime);
    // Counts one shown full-screen ad over all launches, with its events.
    static void logCountTotal();
    int& statusAds2 = walk_.statusAds2;
    int64_t& tFullShow = walk_.tFullShow;
    int64_t& tFullImgShow = walk_.tFullImgShow;
    int64_t& tGiftShow = walk_.tGiftShow;
    int64_t& tFull2Show = walk_.tFull2Show;
    int64_t& tShowAdsCheckContinue = walk_.tShowAdsCheckContinue;
    std::string& nameShowFullGift = walk_.nameShowFullGift;
    int& typeFullGift = walk_.typeFullGift;
    bool& isFullCallMissCB = walk_.isFullCallMissCB;
    int& deltaloverCountFull = walk_.deltaloverCountFull;
    // ---- end of full-screen bookkeeping ----

    // ---- second and rewarded ads ----
    // Asks for a rewarded ad ("gift_" is put in front when missing). 0 when one was started, or
    // when ads are removed and the reward was granted inside the call (AD_REWARD_OK, 8); -1 not
    // allowed now, -2 no network could show one, -3 another full-screen ad is on screen, -4
    // rewarded ads switched off; no callback for the negative answers. `callback` hears the
    // AD_State values as numbers.
    int showGift(const std::string& placement, int level, bool waitForAd,
                 std::function<void(int state)> callback, bool hideClose, bool isShow2,
                 bool autoCloseOnClick);
    int checkShowGift() const { return gift_.checkShowGift(); }
    std::string giftWillShow(const std::string& placement) const { return gift_.giftWillShow(placement); }
    bool isGift4Show(const std::string& placement, bool isAll) const {
        return gift_.isGift4Show(placement, isAll);
    }
    void waitCheckCbGiftErr() { gift_.waitCheckCbGiftErr(); }
    // Loads a rewarded ad ahead for the placement; `cb` hears AD_LOAD_OK or AD_LOAD_FAIL once,
    // or nothing when the adapters are not initialised or no allowance is left.
    void loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb);

    // The second full-screen ad (second/SecondAds.h); `stateShowAfter` is not used.
    bool showFull2(const std::string& placement, int level, bool isHideBtClose, bool isFull,
                   int typeShowOnPlaying, bool isWaitAd, bool ischecknumover, float timeDelay,
                   const std::string& netFG, int stateShowAfter, bool isautoClosentfullwhenClick,
                   AdCallBack __cb);
    int checkShowFull2(const std::string& placement, int level, bool is4Load) {
        return second_.checkShowFull2(placement, level, is4Load);
    }
    void loadFull2(const std::string& placement, int level, AdCallBack cb) {
        second_.loadFull2(placement, level, std::move(cb));
    }
    std::string full2WillShow(const std::string& placement, int lv) {
        return second_.full2WillShow(placement, lv);
    }
    bool isFull24Show(const std::string& placement) const { return second_.isFull24Show(placement); }
    static bool checkAdShowIsSame(const std::string& namefg1, const std::string& fullgiftadnet);

    // The rewarded formats of an interstitial turn (second/RewardedFormats.h).
    bool checkShowLogicFullRw(const std::string& placement) const {
        return formats_.checkShowLogicFullRw(placement);
    }
    void checkLoadLogicFullRw(const std::string& placement) { formats_.checkLoadLogicFullRw(placement); }
    void loadFullRwCircle(const std::string& placement, int typeAds) {
        formats_.loadFullRwCircle(placement, typeAds);
    }
    void loadFullRw4ThisTurn(const std::string& placement, int level, AdCallBack cb) {
        formats_.loadFullRw4ThisTurn(placement, level, std::move(cb));
    }

    RewardedShows& rewardedShows() { return gift_; }
    RewardedLoads& rewardedLoads() { return giftLoads_; }
    SecondAds& secondAds() { return second_; }
    RewardedFormats& rewardedFormats() { return formats_; }

  private:
    RewardedShows gift_{*this};
    RewardedLoads giftLoads_{*this};
    SecondAds second_{*this};
    RewardedFormats formats_{*this};

  public:
    AdCallBack& _cbGiftShow = gift_._cbGiftShow;
    AdCallBack& _cbGiftLoad = giftLoads_._cbGiftLoad;
    bool& isGiftCallMissCB = gift_.isGiftCallMissCB;
    int& statuschekAdsGiftErr = gift_.statuschekAdsGiftErr;
    AdCallBack& _cbFull2Show = second_._cbFull2Show;
    int& deltaloverCountFull2 = second_.deltaloverCountFull2;
    int& fullRwNumTotal = formats_.fullRwNumTotal;
    int& fullRwNumSession = formats_.fullRwNumSession;
    int64_t& fullRwTimeShow = formats_.fullRwTimeShow;
    // ---- end of second and rewarded ads ----

    // ---- interstitials ----
    // The interstitial request: true when an ad was started, and `cb` then hears its states
    // (AD_SHOW, for a rewarded format its reward, and one end: AD_CLOSE, AD_SHOW_FAIL, or with a
    // second ad AD_CLOSE2 or AD_SHOW_FAIL2, whichever ad ends last). False when refused, and `cb`
    // is never called. `typeShowImg` forces a format list (the placement rule's flag - 1).
    bool showFull(std::string placement, int level, int countLose, int typeShowImg, int typeShowOnPlaying,
                  bool isWaitAd, bool isHideBtClose, bool ischecknumover, AdCallBack cb,
                  bool isCheckDeltaTime, bool isAllowShow2);
    // The timing gate: 1 show, 3 an image replacement, 2 only load ahead, 0 not yet, -1 not today.
    int checkShowFull(std::string placement, bool isSplash, int level, bool isCheckDeltaTime);
    // Whether showFull would show now; no counter changes.
    bool checkFullWillShow(std::string placement, bool isSplash, int level, bool isShowOnPlaying,
                           bool ischecknumover);
    // Whether an interstitial is ready: the first ready code of the rotation list, else (with
    // `isAll`, or an empty rotation list) of the fallback list. `isOpenAds` is not used.
    bool isFull4Show(std::string placement, bool isOpenAds, bool isAll);
    // The same over both lists always; the low-floor interstitial counts only with `incluseImg`.
    bool hasFullLoaded(std::string placement, bool incluseImg);
    // The network whose interstitial a plain request would show now, or an empty text.
    std::string fullWillShow(const std::string& placement, const StepLevelShowfull* slvf);
    // The show waterfall, called by showFull only.
    bool showFullCircle(const std::string& placement, int typeShowImg, const StepLevelShowfull* slvf,
                        int typeShowOnPlaying, bool isWaitAd, bool ischecknumover, bool isAllowShow2,
                        bool isReplaceimgtime, bool isDelayShow, bool isHideBtClose);
    void setTimeShowFull();
    // The adapters call it when a full-screen ad closes; nothing to do.
    void onCloseFullGift(bool /*isFull*/) {}
    // Close watch: the app came back from a pause during an interstitial without the resume call
    // (2 s after the plug-in said it became active): the interstitial's request ends as closed.
    void waitStatusAdsCloseErr();
    // Give up waiting for the interstitial's report: AD_SHOW_MISS_CB.
    void waitCheckCbFullErr();
    void waitStatusAdsShowErr();
    // The interstitial load request: `cb` hears AD_LOAD_OK once a network of the walk loaded, or
    // AD_LOAD_FAIL when refused or when the walk ends without an ad; nothing before the adapters'
    // initialisation started. `typeImg` bit 1 loads the native full-screen ad, bit 2 the
    // low-floor interstitial, and any value above 0 skips the walk.
    void loadFull4ThisTurn(std::string placement, bool isSplash, int level, int typeImg, bool ischecknumover,
                           AdCallBack cb);
    // One step of the load walk.
    void loadFullCircle(const std::string& placement, bool isSplash, int lv);
    void onApplicationPause(bool paused) override;

  private:
    // The show callback of one started interstitial: plain, native or rewarded-format.
    enum class FullShowKind { Plain, Native, RewardedFormat };
    AdCallBack fullShowCallback(FullShowKind kind);
    void onFullShowState(uint64_t requestId, FullShowKind kind, AD_State state);
    // The end of the request's interstitial: clocks, a second ad after it, and the caller's end
    // when it was the last open ad of the request.
    void endFullInterstitial(FullShowKind kind, AD_State state);
    AdCallBack fullLoadStepCallback(const std::string& placement, bool isSplash, int lv);
    // Whether a full-screen ad on screen refuses an interstitial request; one counted on screen
    // for 30 s or more is counted as gone instead.
    bool fullScreenAdHolds();
    // `factor` times the time since the first open; a first-open time not in the past is reset.
    int64_t sinceFirstOpen(int64_t now, int64_t factor);

    FullRequest fullRequest_;
    FullCloseWatch closeWatch_;
    LossRule lossRule_;
    LevelRangeMemory fullRange_;

  public:
    int& idxFullShowCircle = walk_.full.rotation;
    int& lvFullStepStart = fullRange_.lvFullStepStart;
    int& lvFullStepEnd = fullRange_.lvFullStepEnd;
    int& fullMemLv4CountLose = lossRule_.fullMemLv4CountLose;
    int& fullStoreCountLose = lossRule_.fullStoreCountLose;
    AdCallBack& _cbFullShow = fullRequest_._cbFullShow;
    int& statuschekAdsFullOpenErr = fullRequest_.statuschekAdsFullOpenErr;
    int& statuschekAdsFullCloseErr = closeWatch_.statuschekAdsFullCloseErr;
    // The load walk's caller and position.
    AdCallBack _cbFullLoad;
    int& idxFullLoad = walk_.full.loadIdx;
    int& stepFullLoad = walk_.full.loadStep;
    int& countFullLoad = walk_.full.loadCount;
    // ---- end of interstitials ----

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

    // ---- app-open and resume ----
    // The app-open type at which the plug-in's "showOpenAdsRe" also runs the resume flow.
    static constexpr int kResumeOnRequestType = ResumeFlow::kOnRequestType;
    // The TopOn splash ad of network 12; false: that adapter is switched off.
    bool showOpenAds() { return resume_.showOpenAds(); }
    // The plug-in asks for an app-open ad as the app comes back (openad/ResumeFlow.h): the
    // interstitial "full_resume", with the game paused behind it.
    void showAdOnResume() { resume_.run(); }

  private:
    ResumeFlow resume_{*this};

  public:
    // ---- end of app-open and resume ----

  private:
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
};

}  // namespace muster
