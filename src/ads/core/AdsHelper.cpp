#include "ads/core/AdsHelper.h"

#include "ads/core/AdKeys.h"
#include "ads/core/AdsBase.h"
#include "ads/core/hooks/AdHooks.h"
#include "ads/core/hooks/TransitionBackdrop.h"
#include "ads/core/removal/RemovalRules.h"
#include "app/SDKManager.h"
#include "app/ShellKeys.h"
#include "foundation/GameHelper.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Numbers.h"
#include "platform/time/Time.h"

namespace muster {

namespace {
constexpr int kOpenAdNotConfigured = -1;

std::string yesNo(bool value) {
    return value ? "true" : "false";
}
}  // namespace

void AdsHelper::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed
    cfStatusRemoveAdsInterval = 1;
    currConfig.loadFromPlayerPrefs();
    setIsAdsShowing(false);
    countFullShowOfDay = currConfig.fullTotalOfday;
    countGiftShowOfDay = currConfig.giftTotalOfday;
    if (isRemoveAds(0)) GameHelper::setRemoveAds4OpenAds(1);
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

void AdsHelper::clearInstance() {
    Registration::adopt(nullptr);
}

void AdsHelper::checkCampain(bool isCheck) {
    // No campaign policy is applied yet: the held ones are dropped either way.
    (void)isCheck;
    dicRegionWait4Campain.reset();
}

void AdsHelper::configWithRegion(bool iSFromFir) {
    engine::ServiceReports::sdk("AdsHelper", "configWithRegion", {{"iSFromFir", yesNo(iSFromFir)}});
    if (currConfig.OpenAdShowat == kOpenAdNotConfigured) return;
    std::string id = PlayerPrefsBase::Instance().get(ad_keys::kOpenAdUnitId.readAs(OpenAdIdAndroid));
    if (GameHelper* device = GameHelper::Instance())
        device->configAppOpenAd(currConfig.OpenAdShowtype, currConfig.OpenAdShowat,
                                currConfig.OpenAdIsShowFirstOpen, currConfig.OpenAdDelTimeOpen, id);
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

void AdsHelper::checkChangeSpecialCon() {
    engine::ServiceReports::sdk("AdsHelper", "checkChangeSpecialCon");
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

const AdCfPlacement* AdsHelper::getCfAdsPlacement(const std::string& placement, int defaultFlag) {
    engine::ServiceReports::sdk("AdsHelper", "getCfAdsPlacement",
                                {{"placement", placement}, {"default", engine::toText(defaultFlag)}});
    if (auto it = placements_.find(placement); it != placements_.end()) return &it->second;
    if (defaultFlag < 0) return nullptr;
    AdCfPlacement rule;
    rule.placement = placement;
    rule.flagShow = defaultFlag;
    return &placements_.emplace(placement, rule).first->second;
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

void AdsHelper::freeNative(AdsNativeObject* /*nativeObj*/) {
    engine::ServiceReports::sdk("AdsHelper", "freeNative");
}

// ---- removal, hooks and counters ----
void AdsHelper::start() {
    if (Instance() != this) return;
    checkTotalShowGiftFull();
    countTryCheckRemoveInterval = 0;
    checkRemoveAdsInterval();
}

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

}  // namespace muster
