#include "ads/core/AdsHelper.h"

#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
constexpr int kRemovedWithRewardedMask = 2 | 4;
constexpr int kDefaultOpenAdLevel = 3;
}  // namespace

void AdsHelper::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed
}

bool AdsHelper::isRemoveAds(int flagCheckGift) {
    int mask = PlayerPrefsBase::Instance().getInt("key_mem_rm_ads", 0);
    if (flagCheckGift == 1) return (mask & kRemovedWithRewardedMask) != 0;
    return mask != 0;
}

int AdsHelper::isShowOpenAds(bool isShowFirst) const {
    auto& prefs = PlayerPrefsBase::Instance();
    int showAt = prefs.getInt("cf_open_ad_showat", -1);
    if (showAt <= 0) return 0;
    if (prefs.getInt("mem_gl_count_play", 0) < showAt) return 0;
    if (GameRes::LevelCommon() < prefs.getInt("cf_open_ad_level_show", kDefaultOpenAdLevel)) return 0;
    if (!isShowFirst) return 1;
    int firstKind = prefs.getInt("cf_open_ad_show_firstopen", 0);
    return firstKind > 0 ? firstKind : 0;
}

void AdsHelper::loadNative(std::string placement, bool stillShowWhenRmAd) {
    if (placement.rfind("nt_", 0) != 0) placement = "nt_" + placement;
    if (!stillShowWhenRmAd && isRemoveAds(0)) return;
    isNativeWanted = true;
    // Native ads come from the AdMob adapter (network 0); none is registered yet.
}

void AdsHelper::hideBannerRect() {
    // The rectangle banner belongs to the AdMob adapter; none is registered yet.
}

}  // namespace muster
