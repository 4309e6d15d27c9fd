#include "ads/core/AdsHelper.h"

#include "ads/admob/AdsAdmobMy.h"
#include "ads/core/AdKeys.h"
#include "ads/core/AdsBase.h"
#include "ads/core/hooks/AdHooks.h"
#include "ads/core/hooks/TransitionBackdrop.h"
#include "ads/core/orchestrator/CampaignMatch.h"
#include "ads/core/removal/RemovalRules.h"
#include "ads/networks/mytarget/AdsMyTarget.h"
#include "ads/networks/yandex/AdsMyYandex.h"
#include "app/SDKManager.h"
#include "app/ShellKeys.h"
#include "foundation/GameHelper.h"
#include "foundation/GameRes.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/files/Files.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/time/Time.h"
#include "services/analytics/AppsFlyerHelperScript.h"

namespace muster {

namespace {
constexpr int kOpenAdNotConfigured = -1;
constexpr int64_t kMillisPerSecond = 1000;
// The built-in placement rules, a resource of the app.
constexpr std::string_view kBuiltInRules = "cfadsplacement";
// Campaign texts this short select no held policy.
constexpr size_t kMinCampaign = 4;
// The ironSource media source.
constexpr std::string_view kIronSource = "ir";
// The special condition's measure: sessions for type 0, play seconds otherwise.
constexpr int kSpecialBySessions = 0;
// The banner family of the policy's kind switches.
constexpr int kBannerFamily = 0;

std::string yesNo(bool value) {
    return value ? "true" : "false";
}

// The session count or play time the special conditions measure; none without the controller.
std::optional<int> specialMeasure(int specialType) {
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk) return std::nullopt;
    return specialType == kSpecialBySessions ? sdk->counSessionGame : sdk->totalTimePlayGame;
}
}  // namespace

// ---- creation and first frame ----

void AdsHelper::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed: it registers nothing
    adapters_.registerAdapters({.adsAdmob = adsAdmob,
                                .adsAdmobMy = adsAdmobMy,
                                .adsAdmobMyLower = adsAdmobMyLower,
                                .adsFb = adsFb,
                                .adsIron = adsIron,
                                .adsApplovinMax = adsApplovinMax,
                                .adsApplovinMaxMy = adsApplovinMaxMy,
                                .adsApplovinMaxLow = adsApplovinMaxLow,
                                .adsMyTarget = adsMyTarget,
                                .adsMyYandex = adsMyYandex,
                                .adsToponMe = adsToponMe});
    cfStatusRemoveAdsInterval = 1;
    auto& prefs = PlayerPrefsBase::Instance();
    countTotalShowAds() = prefs.get(ad_keys::kCountToShow);
    useNativeCollapse = prefs.get(ad_keys::kUseNativeCollapse);
    isNtclCloseWhenClick = prefs.get(ad_keys::kNativeCollapseCloseOnClick);
    fullRwNumTotal = prefs.get(ad_keys::kFullRwCount);
    fullRwTimeShow = int64_t(prefs.get(ad_keys::kFullRwShownSeconds)) * kMillisPerSecond;
    currConfig = ObjectAdsCf("default", "default");
    currConfig.loadFromPlayerPrefs();
    setIsAdsShowing(false);
    isShowFulled = false;
    startup_.isInitSuc = false;
    walk_.isWaitShowBanner = false;
    startup_.takeOpenTimes();
    listStepShowBNCircle.clear();
    listStepShowBNRe.clear();
    listStepShowNative.clear();
    countFullShowOfDay = currConfig.fullTotalOfday;
    countGiftShowOfDay = currConfig.giftTotalOfday;
    if (isRemoveAds(0)) GameHelper::setRemoveAds4OpenAds(1);
    firstFrameDue_ = true;
}

void AdsHelper::start() {
    if (!firstFrameDue_) return;  // the second orchestrator does no first-frame work
    firstFrameDue_ = false;
    walk_.resetPositions();
    currConfig.checkDayActive();
    checkTotalShowGiftFull();
    checkSpecialCon(true);
    initAllLists();
    statusLogicIron = PlayerPrefsBase::Instance().get(ad_keys::kIronLogic);
    if (!AppsFlyerHelperScript::checkSameSource(kIronSource)) statusLogicIron = 0;
    startup_.wrapperInitAds(*this);
    startRoutine(startup_.readinessTimer(*this));
    countTryCheckRemoveInterval = 0;
    checkRemoveAdsInterval();
    GameHelper::cfCheckAdErr(PlayerPrefsBase::Instance().get(ad_keys::kCheckAdErrors) == 1);
}

// ---- registry and start-up ----

AdsBase* AdsHelper::getAdsFromId(int type) const {
    return adapters_.getAdsFromId(type);
}

void AdsHelper::initAds() {
    startup_.initAds(*this);
}

void AdsHelper::onAdsInitSuc() {
    startup_.onAdsInitSuc(*this);
}

// ---- list builders ----

void AdsHelper::initAllLists() {
    initListBN();
    initListNative();
    initListFull();
    initListFull2();
    initListGift();
}

void AdsHelper::initListBN() {
    listStepShowBNCircle = bannerRotation(adapters_, currConfig.bnStepShowCircle, adsAdmob);
    listStepShowBNRe = bannerAdapters(adapters_, currConfig.bnStepShowRe);
    walk_.banner.fitRotation(listStepShowBNCircle.size());
    const std::string stored = PlayerPrefsBase::Instance().get(ad_keys::kAdsPlacementRules);
    if (std::optional<std::string_view> rules = policy::placementRulesText(stored, builtInRules()))
        parserConfigAdsPlacement(std::string(*rules));
}

void AdsHelper::initListNative() {
    listStepShowNative = nativeAdapters(adapters_);
}

void AdsHelper::initListFull() {
    filterSteps(adapters_, FullScreenSteps::Interstitial, currConfig.fullStepShowCircle);
    appendFallbackSteps(adapters_, currConfig.fullStepShowCircle);
    filterSteps(adapters_, FullScreenSteps::Interstitial, currConfig.fullStepShowRe);
    walk_.full.fitRotation(currConfig.fullStepShowCircle.size());
}

void AdsHelper::initListFull2() {
    filterSteps(adapters_, FullScreenSteps::SecondInterstitial, currConfig.full2StepShowCircle);
    filterSteps(adapters_, FullScreenSteps::SecondInterstitial, currConfig.full2StepShowRe);
    walk_.full2.fitRotation(currConfig.full2StepShowCircle.size());
}

void AdsHelper::initListGift() {
    filterSteps(adapters_, FullScreenSteps::Rewarded, currConfig.giftStepShowCircle);
    appendFallbackSteps(adapters_, currConfig.giftStepShowCircle);
    filterSteps(adapters_, FullScreenSteps::Rewarded, currConfig.giftStepShowRe);
    walk_.gift.fitRotation(currConfig.giftStepShowCircle.size());
}

// ---- policy adoption ----

void AdsHelper::configWithRegion(bool iSFromFir) {
    currConfig.saveAllConfig();
    checkSpecialCon(true);
    initAllLists();
    if (iSFromFir)
        if (auto* admob = dynamic_cast<AdsAdmobMy*>(adsAdmobMy.get())) admob->checkFloorInitRemote();
    if (auto* target = dynamic_cast<AdsMyTarget*>(adsMyTarget.get())) {
        target->initBanner();
        target->initFull();
        target->initGift();
    }
    if (auto* yandex = dynamic_cast<AdsMyYandex*>(adsMyYandex.get())) {
        yandex->initBanner();
        yandex->initFull();
        yandex->initGift();
    }
    if (currConfig.OpenAdShowat == kOpenAdNotConfigured) return;
    std::string id = PlayerPrefsBase::Instance().get(ad_keys::kOpenAdUnitId.readAs(OpenAdIdAndroid));
    if (GameHelper* device = GameHelper::Instance())
        device->configAppOpenAd(currConfig.OpenAdShowtype, currConfig.OpenAdShowat,
                                currConfig.OpenAdIsShowFirstOpen, currConfig.OpenAdDelTimeOpen, id);
    if (isDisableAds(kBannerFamily)) hideBanner(0, false);
}

void AdsHelper::clearInstance() {
    Registration::adopt(nullptr);
}

void AdsHelper::checkCampain(bool isCheck) {
    if (!isCheck) {
        dicRegionWait4Campain.reset();
        return;
    }
    // Moved out first: applying a policy may hold new ones in its place.
    std::optional<HeldPolicies> held = std::move(dicRegionWait4Campain);
    dicRegionWait4Campain.reset();
    checkWaitCampain(held ? &*held : nullptr);
}

void AdsHelper::checkWaitCampain(HeldPolicies* held) {
    if (!held || held->empty()) return;
    SDKManager* sdk = SDKManager::Instance();
    if (!sdk || sdk->mediaCampain.size() < kMinCampaign) {
        held->clear();
        return;
    }
    const std::string campaign = engine::toLower(sdk->mediaCampain);
    const SameSource sameSource = [](std::string_view source) {
        return AppsFlyerHelperScript::checkSameSource(source);
    };
    for (const auto& [key, policy] : *held) {
        const int applications = campaignApplications(key, campaign, sameSource);
        for (int i = 0; i < applications; ++i) applyCampaignPolicy(campaign, policy);
    }
    held->clear();
}

void AdsHelper::applyCampaignPolicy(const std::string& campaign, const ObjectAdsCf& policy) {
    currConfig.mediaCampain = campaign;
    currConfig.coppyFromOther(&policy);
    currConfig.saveAllConfig();
    initListBN();
    initListFull();
    initListGift();
}

bool AdsHelper::checkSpecialCon(bool isForceNew) {
    return special_.check(currConfig, specialMeasure(currConfig.specialType), isForceNew);
}

void AdsHelper::checkChangeSpecialCon() {
    if (checkSpecialCon(false)) initAllLists();
}

void AdsHelper::reinit() {
    engine::Engine::guarded("AdsHelper.reinit", [this] {
        checkSpecialCon(false);
        initAllLists();
    });
}

void AdsHelper::clearCurrAds(const std::string& placement) {
    adapters_.forEach([&placement](int, AdsBase& adapter) {
        adapter.clearCurrFull(placement);
        adapter.clearCurrGift(placement);
    });
}

// ---- placement rules ----

void AdsHelper::parserConfigAdsPlacement(const std::string& data) {
    if (std::optional<std::string> error = policy::mergePlacementRules(listAdCf, data))
        engine::Log::error("mysdk: ads helper parserConfigAdsPlacement ex=" + *error);
}

void AdsHelper::resetCfAdsPlacement() {
    policy::resetPlacementCounts(listAdCf);
}

const std::string& AdsHelper::builtInRules() {
    if (!builtInRules_) {
        auto* files = engine::Engine::current().service<engine::Files>();
        std::optional<std::string> text = files ? files->readResource(kBuiltInRules) : std::nullopt;
        builtInRules_ = text.value_or(std::string());
    }
    return *builtInRules_;
}

int AdsHelper::isShowOpenAds(bool isShowFirst) const {
    auto& prefs = PlayerPrefsBase::Instance();
    int showAt = prefs.get(ad_keys::kOpenAdShowAtOrNever);
    if (showAt <= 0) return 0;
    if (prefs.get(shell_keys::kLaunches) < showAt) return 0;
    if (GameRes::LevelCommon() < prefs.get(ad_keys::kOpenAdLevelForRule)) return 0;
    if (!isShowFirst) return 1;
    int firstKind = prefs.get(ad_keys::kOpenAdFirstOpenOrNone);
    return firstKind > 0 ? firstKind : 0;
}

void AdsHelper::loadNative(std::string placement, bool stillShowWhenRmAd) {
    if (placement.rfind("nt_", 0) != 0) placement = "nt_" + placement;
    engine::ServiceReports::sdk("AdsHelper", "loadNative",
                                {{"placement", placement}, {"stillShowWhenRmAd", yesNo(stillShowWhenRmAd)}});
    if (!stillShowWhenRmAd && isRemoveAds(0)) return;
    isNativeWanted = true;
    // Native ads come from the AdMob adapter (network 0); none is registered yet.
}

void AdsHelper::hideBannerRect() {
    // The rectangle banner belongs to the AdMob adapter; none is registered yet.
}

bool AdsHelper::showFull(std::string placement, int level, int countLose, int typeShowImg,
                         int typeShowOnPlaying, bool isWaitAd, bool isHideBtClose, bool ischecknumover,
                         AdCallBack cb, bool isCheckDeltaTime, bool isAllowShow2) {
    if (placement.rfind("full_", 0) != 0) placement = "full_" + placement;
    engine::ServiceReports::sdk("AdsHelper", "showFull",
                                {{"placement", placement},
                                 {"level", std::to_string(level)},
                                 {"countLose", std::to_string(countLose)},
                                 {"typeShowImg", std::to_string(typeShowImg)},
                                 {"typeShowOnPlaying", std::to_string(typeShowOnPlaying)},
                                 {"isWaitAd", yesNo(isWaitAd)},
                                 {"isHideBtClose", yesNo(isHideBtClose)},
                                 {"ischecknumover", yesNo(ischecknumover)},
                                 {"isCheckDeltaTime", yesNo(isCheckDeltaTime)},
                                 {"isAllowShow2", yesNo(isAllowShow2)}});
    // No interstitial network is registered: refused, and `cb` never hears anything.
    if (fullAnswer_) return fullAnswer_(placement, cb);
    return false;
}

bool AdsHelper::isFull4Show(const std::string& placement, bool /*isOpenAds*/, bool /*isAll*/) const {
    return fullLoaded_ ? fullLoaded_(placement) : false;
}

void AdsHelper::loadFull4ThisTurn(std::string placement, bool isSplash, int level, int typeImg,
                                  bool ischecknumover, AdCallBack /*cb*/) {
    engine::ServiceReports::sdk("AdsHelper", "loadFull4ThisTurn",
                                {{"placement", placement},
                                 {"isSplash", yesNo(isSplash)},
                                 {"level", std::to_string(level)},
                                 {"typeImg", std::to_string(typeImg)},
                                 {"ischecknumover", yesNo(ischecknumover)}});
}

void AdsHelper::loadGift4ThisTurn(std::string placement, int lv, AdCallBack /*cb*/) {
    engine::ServiceReports::sdk("AdsHelper", "loadGift4ThisTurn",
                                {{"placement", placement}, {"lv", engine::toText(lv)}});
}

AdCfPlacement* AdsHelper::getCfAdsPlacement(const std::string& placement, int defaultFlag) {
    return policy::placementRule(listAdCf, placement, defaultFlag);
}

int AdsHelper::showGift(const std::string& placement, int level, bool /*waitForAd*/,
                        std::function<void(int)> callback, bool /*hideClose*/, bool /*isShow2*/,
                        bool /*autoCloseOnClick*/) {
    engine::ServiceReports::sdk("AdsHelper", "showGift",
                                {{"placement", placement}, {"level", engine::toText(level)}});
    constexpr int kRewardOk = 8;
    constexpr int kNoNetwork = -2;
    if (isRemoveAds(1)) {
        if (callback) callback(kRewardOk);
        return 0;
    }
    // No rewarded network is registered, so nothing is shown and nothing is answered.
    return kNoNetwork;
}

void AdsHelper::showBanner(const std::string& placement, bool collapsible) {
    engine::ServiceReports::sdk("AdsHelper", "showBanner",
                                {{"placement", placement}, {"collapsible", collapsible ? "true" : "false"}});
}

void AdsHelper::hideBanner(int type, bool onlyBanner) {
    engine::ServiceReports::sdk(
        "AdsHelper", "hideBanner",
        {{"type", engine::toText(type)}, {"onlyBanner", onlyBanner ? "true" : "false"}});
}

bool AdsHelper::showBannerCollapse(const std::string& placement, int location, int orien, int width, int maxH,
                                   float dxCenter, int dfFlagShow, int lvShow) {
    engine::ServiceReports::sdk("AdsHelper", "showBannerCollapse",
                                {{"placement", placement},
                                 {"location", engine::toText(location)},
                                 {"orien", engine::toText(orien)},
                                 {"width", engine::toText(width)},
                                 {"maxH", engine::toText(maxH)},
                                 {"dxCenter", engine::toText(dxCenter)},
                                 {"dfFlagShow", engine::toText(dfFlagShow)},
                                 {"lvShow", engine::toText(lvShow)}});
    // No collapsible banner is served yet.
    return false;
}

void AdsHelper::hideBannerCollapse(bool isDestroy) {
    engine::ServiceReports::sdk("AdsHelper", "hideBannerCollapse", {{"isDestroy", yesNo(isDestroy)}});
}

void AdsHelper::freeNative(AdsNativeObject* /*nativeObj*/) {
    engine::ServiceReports::sdk("AdsHelper", "freeNative");
}

// ---- removal, hooks and counters ----
void AdsHelper::update() {
    removal_.step(engine::Time::deltaTime());
}

bool AdsHelper::isRemoveAds(int flagCheckGift) {
    AdsHelper* live = Instance();
    return AdRemoval::isRemoveAds(live ? &live->removal_ : nullptr, flagCheckGift);
}

void AdsHelper::setRemoveAds(int flag, int timeRemoveHours, int timeBuy) {
    AdsHelper* live = Instance();
    if (!AdRemoval::grant(live ? &live->removal_ : nullptr, flag, timeRemoveHours, timeBuy) || !live) return;
    // The banner and banner-native ads (twice over, as the grant always has), the collapsible
    // banner kept for later, and the rectangle banner.
    live->hideBanner(0, false);
    live->hideBanner(0, false);
    live->hideBannerCollapse(false);
    live->hideBannerRect();
}

void AdsHelper::ResetAdsTime() {
    removal_.ResetAdsTime();
}
void AdsHelper::resetAdsSub() {
    AdRemoval::resetAdsSub();
}
int64_t AdsHelper::timePurchaseRemoveAdWithTime() {
    return AdRemoval::timePurchaseRemoveAdWithTime();
}
bool AdsHelper::isDisableAds(int flag) const {
    return removal::familySwitchedOff(currConfig.maskAdsStatus, flag);
}
bool AdsHelper::isNoAdsTime() const {
    return AdRemoval::isNoAdsTime();
}
void AdsHelper::setStartTimeNoAds() {
    AdRemoval::setStartTimeNoAds();
}
void AdsHelper::removeAdsWithTimeInterval(int timeIntervalInHour, std::function<void(bool)> result) {
    removal_.removeAdsWithTimeInterval(timeIntervalInHour, std::move(result));
}
void AdsHelper::checkRemoveAdsInterval() {
    removal_.checkRemoveAdsInterval();
}
bool AdsHelper::isRemoveAdsInterval() const {
    return removal_.isRemoveAdsInterval();
}

void AdsHelper::onAdLoad(const std::string& placement, const std::string& adFormat,
                         const std::string& adUnitId, const std::string& mediation) {
    AdHooks::onAdLoad(placement, adFormat, adUnitId, mediation);
}
void AdsHelper::onAdLoadResult(const std::string& placement, const std::string& adFormat,
                               const std::string& adUnitId, const std::string& mediation,
                               const std::string& adNetwork, bool loadResult) {
    AdHooks::onAdLoadResult(placement, adFormat, adUnitId, mediation, adNetwork, loadResult);
}
void AdsHelper::onAdShowStart(const std::string& placement, const std::string& adFormat,
                              const std::string& mediation, const std::string& adUnitId) {
    AdHooks::onAdShowStart(placement, adFormat, mediation, adUnitId);
}
void AdsHelper::onAdShowEnd(const std::string& placement, const std::string& adFormat,
                            const std::string& mediation, const std::string& adNetwork,
                            const std::string& adUnitId, bool isShow, const std::string& resion) {
    AdHooks::onAdShowEnd(placement, adFormat, mediation, adNetwork, adUnitId, isShow, resion);
}
void AdsHelper::onAdClick(const std::string& placement, const std::string& adFormat,
                          const std::string& mediation, const std::string& adNetwork,
                          const std::string& adUnitId) {
    AdHooks::onAdClick(placement, adFormat, mediation, adNetwork, adUnitId);
}
void AdsHelper::onAdImpresstion(const std::string& placement, const std::string& adUnitId,
                                const std::string& adFormat, const std::string& mediation,
                                const std::string& adNetwork, float revalue, int64_t originMicro) {
    AdHooks::onAdImpresstion(placement, adUnitId, adFormat, mediation, adNetwork, revalue, originMicro);
}

void AdsHelper::setIsAdsShowing(bool isshow) {
    counters_.setIsAdsShowing(isshow);
}
void AdsHelper::checkTotalShowGiftFull() {
    const SDKManager* sdk = SDKManager::Instance();
    counters_.checkTotalShowGiftFull(currConfig.fullTotalOfday, currConfig.giftTotalOfday,
                                     sdk && sdk->flagNewDay);
    isNewlogFirtOpen = PlayerPrefsBase::Instance().get(ad_keys::kFirstOpenVariant);
}
void AdsHelper::subCountShowFull() {
    counters_.subCountShowFull();
}
void AdsHelper::subCountShowGift() {
    counters_.subCountShowGift();
}
void AdsHelper::checkLogVipAds() {
    AdCounters::checkLogVipAds();
}
void AdsHelper::showTransFullGift() {
    muster::showTransFullGift(bgFullGift);
}

namespace {
struct FullScreenShownEvent {
    StaticEvent<int> event{"AdsHelper.CBShowFullGift"};
};
}  // namespace

StaticEvent<int>& AdsHelper::CBShowFullGift() {
    return perEngine<FullScreenShownEvent>().event;
}

namespace {
struct TotalShown {
    int count = 0;
};
}  // namespace

int& AdsHelper::countTotalShowAds() {
    return perEngine<TotalShown>().count;
}

}  // namespace muster
