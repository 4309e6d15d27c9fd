#include "ads/core/AdsHelper.h"

#include "ads/core/AdKeys.h"
#include "ads/core/AdsBase.h"
#include "app/ShellKeys.h"
#include "foundation/GameHelper.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/analytics/ServiceReports.h"
#include "platform/scene/GameObject.h"
#include "platform/text/Numbers.h"

namespace muster {

namespace {
constexpr int kRemovedWithRewardedMask = 2 | 4;
constexpr int kOpenAdNotConfigured = -1;

std::string yesNo(bool value) {
    return value ? "true" : "false";
}
}  // namespace

void AdsHelper::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed
    currConfig.loadFromPlayerPrefs();
}

bool AdsHelper::isRemoveAds(int flagCheckGift) {
    int mask = PlayerPrefsBase::Instance().get(ad_keys::kRemoveAdsMask);
    if (flagCheckGift == 1) return (mask & kRemovedWithRewardedMask) != 0;
    return mask != 0;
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

}  // namespace muster
