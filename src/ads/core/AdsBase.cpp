/*
 * Gives each ad adapter its common ground: the ids it works with, bodies for the ad kinds it does
 * not override, placement lookups and the reload after a close. awake settles the ids, a stored
 * one going before the scene's, and then hands over to the adapter's AdsAwake. The default bodies
 * do nothing or report failure, so an adapter implements only the kinds its network has. A reload
 * goes through the orchestrator and not straight to this adapter.
 */
#include "ads/core/AdsBase.h"

#include "ads/core/AdKeys.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "foundation/PlayerPrefsBase.h"

namespace muster {

namespace {
// Shorter ids are ignored by the setters: "abc" changes nothing, "abcd" is stored.
constexpr size_t kShortestUnitId = 4;
// A closed interstitial or rewarded ad is followed by the next load this much later.
constexpr float kReloadAfterCloseSeconds = 2.0f;

// Callers may pass an empty callback, and calling an empty std::function would throw.
void answer(const AdCallBack& cb, AD_State state) {
    if (cb) cb(state);
}

// A placement that is not found counts as not loaded, so the getters below need no null check.
int loadedOf(const AdPlacementFull* record) {
    return record && record->isloaded ? 1 : 0;
}

// The stored id of the family for this network, else the scene's.
std::string storedId(const PrefKeyFamily<TextKey>& family, int adsType, const std::string& sceneId) {
    // The network's id goes into the key: with adsType 3 the banner family reads "mem_df3_bn_id".
    // The scene's id is only the default for that read and is not stored by it.
    ComposedKey<TextKey> key = family(adsType);
    return PlayerPrefsBase::Instance().get(TextKey(key).readAs(sceneId));
}
}  // namespace

// Runs before the adapter's own start. Only the banner, interstitial and rewarded ids can be
// replaced by stored ones; the collapsible and native ids come from the scene alone.
void AdsBase::awake() {
    appId = android_app_id;
    bannerId = storedId(ad_keys::kAdapterBannerId, adsType, android_bn_id);
    bannerCollapseId = android_bncl_id;
    nativeId = android_native_id;
    nativeFullId = android_native_full_id;
    fullId = storedId(ad_keys::kAdapterFullId, adsType, android_full_id);
    giftId = storedId(ad_keys::kAdapterGiftId, adsType, android_gift_id);
    timeLoadBN = timeLoadFull = timeLoadGift = 0;
    // Reset ahead of AdsAwake, so that an adapter which enables itself there stays enabled.
    isEnable_ = false;
    adsFullSubType_ = adsType;
    // Comes last, because the adapter's start may rely on every field set above.
    AdsAwake();
}

// ---- default bodies ----
void AdsBase::tryLoadOpenAd(AdPlacementFull&) {}
// Answers before it returns, so a caller must be ready for its callback to run inside the call.
void AdsBase::loadOpenAd(std::string, AdCallBack cb) {
    answer(cb, AD_State::AD_LOAD_FAIL);
}
// Here the false return is the only sign of failure: the callback is not run. Most show bodies
// below do the same.
bool AdsBase::showOpenAd(std::string, float, bool, bool, AdCallBack) {
    return false;
}
void AdsBase::tryLoadCollapseBanner(AdPlacementBanner&) {}
// Drops the callback without an answer, unlike loadOpenAd; the load bodies below do so too.
void AdsBase::loadCollapseBanner(std::string, AdCallBack) {}
// Reports failure twice, through the callback and the return value, and the state is AD_LOAD_FAIL
// although this is a show. showRectBanner does the same; a caller that acts on both would handle
// one failure two times.
bool AdsBase::showCollapseBanner(std::string, int, int, int, float, AdCallBack cb) {
    answer(cb, AD_State::AD_LOAD_FAIL);
    return false;
}
void AdsBase::hideCollapseBanner() {}
void AdsBase::destroyCollapseBanner() {}
void AdsBase::tryLoadRectBanner(AdPlacementBanner&) {}
void AdsBase::loadRectBanner(std::string, AdCallBack) {}
bool AdsBase::showRectBanner(std::string, int, float, int, float, float, AdCallBack cb) {
    answer(cb, AD_State::AD_LOAD_FAIL);
    return false;
}
void AdsBase::hideRectBanner() {}
void AdsBase::destroyRectBanner() {}
void AdsBase::tryLoadBnNt(AdPlacementNative&) {}
bool AdsBase::showBnNt(std::string, int, int, int, AdCallBack, float) {
    return false;
}
void AdsBase::loadBnNt(std::string, AdCallBack) {}
void AdsBase::hideBnNt() {}
void AdsBase::destroyBnNt() {}
void AdsBase::tryLoadNative(AdPlacementNative&, int, AdsNativeObject*, AdCallBack) {}
void AdsBase::loadNative(std::string, AdsNativeObject*, AdCallBack) {}
bool AdsBase::showNative(std::string, AdsNativeObject*, bool, AdCallBack) {
    return false;
}
void AdsBase::freeNative(AdsNativeObject*) {}
void AdsBase::freeAllNative() {}
void AdsBase::tryLoadNtCl(AdPlacementNative&, AdCallBack) {}
void AdsBase::loadNtCl(std::string, AdCallBack) {}
bool AdsBase::showNtCl(std::string, int, int, float, bool, AdCallBack) {
    return false;
}
void AdsBase::hideNtCl() {}
void AdsBase::tryLoadNativeFull(AdPlacementFull&) {}
void AdsBase::loadNativeFull(std::string, AdCallBack) {}
bool AdsBase::showNativeFull(std::string, float, int, bool, bool, int, bool, AdCallBack) {
    return false;
}
void AdsBase::tryLoadNativeIcFull(AdPlacementFull&) {}
void AdsBase::loadNativeIcFull(std::string, AdCallBack) {}
bool AdsBase::showNativeIcFull(std::string, float, int, bool, bool, int, bool, AdCallBack) {
    return false;
}
// The name getters hand out a field as it stands; an empty text means that no network was noted in
// it.
std::string AdsBase::getFullNetName() {
    return fullAdNetwork;
}
std::string AdsBase::getFullRwInterNetName() {
    return fullRwInterAdNetwork;
}
void AdsBase::tryLoadFullRwInter(AdPlacementFull&) {}
void AdsBase::loadFullRwInter(std::string, AdCallBack) {}
bool AdsBase::showFullRwInter(std::string, float, bool, AdCallBack) {
    return false;
}
std::string AdsBase::getFullRwRwNetName() {
    return fullRwRwAdNetwork;
}
void AdsBase::tryLoadFullRwRw(AdPlacementFull&) {}
void AdsBase::loadFullRwRw(std::string, AdCallBack) {}
bool AdsBase::showFullRwRw(std::string, float, bool, AdCallBack) {
    return false;
}
std::string AdsBase::getGiftNetName() {
    return giftAdNetwork;
}
// The loaded getters answer 1 or 0 from the placement's record and ask no network. A name that
// falls back to the default placement gets the default's state.
int AdsBase::getOpenAdLoaded(std::string placement) {
    return loadedOf(getPlOpenAd(placement));
}
// Looks the record up as for a show (true), so the answer concerns the record a show of this
// placement would get.
int AdsBase::getNativeFullLoaded(std::string placement) {
    return loadedOf(getPlNtFull(placement, true));
}
int AdsBase::getNativeIcFullLoaded(std::string placement) {
    return loadedOf(getPlNtIcFull(placement, true));
}
int AdsBase::getFullLoaded(std::string placement) {
    return loadedOf(getPlFull(placement, true));
}
int AdsBase::getFullRwInterLoaded(std::string placement) {
    return loadedOf(getPlFullRwInter(placement, true));
}
int AdsBase::getFullRwRwLoaded(std::string placement) {
    return loadedOf(getPlFullRwRw(placement, true));
}
int AdsBase::getGiftLoaded(std::string placement) {
    return loadedOf(getPlGift(placement));
}

// ---- ids ----
void AdsBase::setBannerId(std::string adid) {
    setStoredId(bannerId, ad_keys::kAdapterBannerId, std::move(adid));
}
void AdsBase::setFullId(std::string adid) {
    setStoredId(fullId, ad_keys::kAdapterFullId, std::move(adid));
}
void AdsBase::setGiftId(std::string adid) {
    setStoredId(giftId, ad_keys::kAdapterGiftId, std::move(adid));
}
// Keeps an id for this network across runs: awake finds it under the same key at the next start. A
// too short id leaves both the stored one and the field as they were.
void AdsBase::setStoredId(std::string& field, const PrefKeyFamily<TextKey>& family, std::string adid) {
    if (adid.size() < kShortestUnitId) return;
    // Must come before the move below, which leaves adid without its text.
    PlayerPrefsBase::Instance().set(family(adsType), adid);
    field = std::move(adid);
}

// ---- lookups ----
AdPlacementFull* AdsBase::getPlOpenAd(std::string_view placement) {
    return findPlacementOrDefault(dicPLOpenAd, openAdPlacementName(placement), PLOpenDefault);
}
// Type 0 is the plain banner and 1 the collapsible one; any other value, negative ones included,
// looks among the rectangles.
AdPlacementBanner* AdsBase::getPlBanner(std::string_view placement, int type) {
    if (type == 0) return findPlacementOrDefault(dicPLBanner, placement, PLBnDefault);
    if (type == 1) return findPlacementOrDefault(dicPLCl, placement, PLClDefault);
    return findPlacementOrDefault(dicPLRect, placement, PLRectDefault);
}
// Falls back to the plain banner's default name, but searches the banner-native records, so the
// two kinds share a name and not a record.
AdPlacementNative* AdsBase::getPlBnNt(std::string_view placement) {
    return findPlacementOrDefault(dicPLBnNt, placement, PLBnDefault);
}
AdPlacementNative* AdsBase::getPlNt(std::string_view placement) {
    return findPlacementOrDefault(dicPLNative, placement, PLNtDefault);
}
// Shares its default name with the collapsible banner in the same way.
AdPlacementNative* AdsBase::getPlNtCl(std::string_view placement) {
    return findPlacementOrDefault(dicPLNativeCl, placement, PLClDefault);
}
// Both native full-screen kinds look under the name that withFullPrefix makes; the interstitial
// kinds below take the name as given. Records must be filed under matching names to be found.
AdPlacementFull* AdsBase::getPlNtFull(std::string_view placement, bool is4Show) {
    return findFullPlacement(dicPLNtFull, withFullPrefix(placement), is4Show);
}
AdPlacementFull* AdsBase::getPlNtIcFull(std::string_view placement, bool is4Show) {
    return findFullPlacement(dicPLNtIcFull, withFullPrefix(placement), is4Show);
}
AdPlacementFull* AdsBase::getPlFull(std::string_view placement, bool is4Show) {
    return findFullPlacement(dicPLFull, placement, is4Show);
}
AdPlacementFull* AdsBase::getPlFullRwInter(std::string_view placement, bool is4Show) {
    return findFullPlacement(dicPLFullRwInter, placement, is4Show);
}
AdPlacementFull* AdsBase::getPlFullRwRw(std::string_view placement, bool is4Show) {
    return findFullPlacement(dicPLFullRwRw, placement, is4Show);
}
AdPlacementFull* AdsBase::getPlGift(std::string_view placement) {
    return findPlacementOrDefault(dicPLGift, placement, PLGiftDefault);
}

// ---- reload after a close ----
// The step finds the orchestrator again when it runs: the registered one may have gone (or been
// cleared) meanwhile, and then nothing loads. Posting never throws: with no queue object the
// reload is dropped with an error in the log, and the adapter's close handler goes on.
void AdsBase::onFullClose(std::string placement) {
    AdsHelper* ads = AdsHelper::Instance();
    // The switch is read at the close only; turning it off during the delay does not stop a reload
    // already posted.
    if (!ads || !ads->isFullLoadWhenClose) return;
    // The step owns the placement name and holds no pointer to this adapter, so it can run after
    // the adapter is gone.
    AdsProcessCB::EnqueueFromPlugin(
        [placement = std::move(placement)] {
            // The level is read when the step runs, so a level change during the two seconds
            // counts. No callback is given: nobody waits for this load.
            if (AdsHelper* now = AdsHelper::Instance())
                now->loadFull4ThisTurn(placement, false, now->levelCurr4Full, 0, false, nullptr);
        },
        kReloadAfterCloseSeconds);
}

// Works like onFullClose, but with the rewarded ads' own switch and level, so either kind of
// reload can be off alone.
void AdsBase::onGiftClose(std::string placement) {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads || !ads->isGiftLoadWhenClose) return;
    AdsProcessCB::EnqueueFromPlugin(
        [placement = std::move(placement)] {
            if (AdsHelper* now = AdsHelper::Instance())
                now->loadGift4ThisTurn(placement, now->levelCurr4Gift, nullptr);
        },
        kReloadAfterCloseSeconds);
}

}  // namespace muster
