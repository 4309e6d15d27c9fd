/*
 * Fronts the AdMob plug-in for the rest of the ads code, and leaves the work to three members:
 * placements_ builds the tables, full_ runs the full-screen kinds and banners_ the strips. At
 * start the object subscribes both engines to the bridge's events and then runs the set-up, which
 * builds the tables once per launch. Load, show and loaded calls choose a kind and pass their
 * arguments on, while update drives the banner timers. The remote setters turn policy text into
 * values and hand them to the bridge.
 */
#include "ads/admob/AdsAdmobMy.h"

#include "ads/admob/banner/AdmobBannerEvents.h"
#include "ads/admob/bridge/AdsAdmobMyBridge.h"
#include "ads/admob/full/AdmobFullEvents.h"
#include "ads/admob/setup/AdmobRemoteValues.h"
#include "ads/core/AdKeys.h"
#include "ads/core/AdsHelper.h"
#include "ads/networks/off/AdsFbMyBridge.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "platform/admob/NativeAds.h"
#include "platform/core/Log.h"
#include "platform/core/Teardown.h"
#include "platform/time/Time.h"

namespace muster {

namespace {
constexpr const char* kNetworkName = "admob";

// Whether this launch's tables are still to be built; a new launch builds them again.
bool g_isdoinit = true;
// The constant exists for the side effect of its initialiser, which registers the reset when the
// program loads. Without the reset, a second launch in the same process would skip building its
// tables.
[[maybe_unused]] const bool kResets = engine::Teardown::add([] { g_isdoinit = true; });

// Fetched anew at each use and tested for null by the callers, so a setting that arrives while
// there is no bridge is dropped, not kept for later.
AdsAdmobMyBridge* bridge() {
    return AdsAdmobMyBridge::Instance();
}
}  // namespace

AdsAdmobMy::AdsAdmobMy() = default;

// The flag belongs to the source file, not to an object: once one adapter has run its set-up, this
// is false for the others too.
bool AdsAdmobMy::isdoinit() {
    return g_isdoinit;
}

void AdsAdmobMy::AdsAwake() {
    setIsEnable(true);
}

// The subscriptions come before InitAds, so both engines are already listening when the set-up
// makes its first bridge calls.
void AdsAdmobMy::start() {
    engine::Log::info("mysdk: admob version:" + std::string(engine::admob::platformVersion()));
    // The full-screen kinds and the app-open ad hear their plug-in callbacks from here on.
    joinAdmobFullEvents(subscriptions_, AdsAdmobMyBridge::Events(), full_, *this);
    // The strip kinds: banner, collapsible, rectangle, banner-native and collapsible native.
    joinAdmobBannerEvents(subscriptions_, AdsAdmobMyBridge::Events(), banners_, *this);
    InitAds();
}

// At a time scale of 0.5, a real frame of 0.02 s has a delta of 0.01 s and moves the timers by
// 0.005 s. At scale 0 they stand still.
void AdsAdmobMy::update() {
    // The banner timers run on game time scaled once more by the time scale.
    banners_.tick(engine::Time::deltaTime() * engine::Time::timeScale());
}

// The handlers were joined with full_, banners_ and this object, so they have to be gone before it
// is.
void AdsAdmobMy::onDestroy() {
    subscriptions_.leaveAll();
}

// Can be called repeatedly: each call enables the adapter, but only the first of a launch goes
// past the flag.
void AdsAdmobMy::InitAds() {
    setIsEnable(true);
    if (!g_isdoinit) return;
    // Lowered before the work starts, so a call made from within the set-up returns early instead
    // of building the tables twice.
    g_isdoinit = false;
    if (AdsAdmobMyBridge* b = bridge()) b->setLog(SdkUtil::isLog());
    // Applies the targeting text kept in the preferences.
    targetTing(PlayerPrefsBase::Instance().get(ad_keys::kAdmobTargeting));
    // Emptied first, so the build starts from blank tables. The config handed on is null when
    // there is no helper.
    placements_.emptyAll();
    placements_.buildAll(configInForce());
    fullAdNetwork = fullRwInterAdNetwork = fullRwRwAdNetwork = giftAdNetwork = kNetworkName;
}

// Meant for values that arrive after the set-up: it hands the config over for the changed tables
// only. Without a config the tables stay as they are, whereas build passes the null on.
void AdsAdmobMy::checkFloorInitRemote() {
    if (const ObjectAdsCf* config = configInForce()) placements_.rebuildChanged(*config);
}

void AdsAdmobMy::build(AdmobKind kind) {
    placements_.build(kind, configInForce());
}

// Prefers the helper this adapter was given and falls back to the shared one. The result points
// into that helper's own config, so use it at once and don't keep it beyond the helper's life.
const ObjectAdsCf* AdsAdmobMy::configInForce() const {
    if (AdsHelper* ads = advhelper.get()) return &ads->currConfig;
    if (AdsHelper* ads = AdsHelper::Instance()) return &ads->currConfig;
    return nullptr;
}

// ---- remote setters ----

void AdsAdmobMy::targetTing(const std::string& cfdata) {
    // A text that yields no value ends here without a bridge call. The other setters that read a
    // text follow the same pattern.
    if (auto value = admob_remote::readTargeting(cfdata))
        if (AdsAdmobMyBridge* b = bridge())
            b->targetingAdContent(value->isChild, value->isUnderAgeConsent, value->rating);
}

// The six values go to the bridge by position, so their order in the reader's result has to match
// the bridge's parameters.
void AdsAdmobMy::setCfNtFull(const std::string& scfntfullClick) {
    if (auto v = admob_remote::readNativeFullClick(scfntfullClick))
        if (AdsAdmobMyBridge* b = bridge())
            b->setCfNtFull((*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]);
}

// The one setter here that feeds two bridges.
void AdsAdmobMy::setCfNtFullFbExcluse(const std::string& scf) {
    auto grid = admob_remote::readNativeFullExclude(scf);
    if (!grid) return;
    // Each bridge is tested by itself, so the absence of one does not keep the grid from the
    // other.
    if (AdsAdmobMyBridge* b = bridge()) b->setCfNtFullFbExcluse(grid->rows, grid->columns, grid->area);
    if (AdsFbMyBridge* fb = AdsFbMyBridge::Instance())
        fb->setCfNtFullFbExcluse(grid->rows, grid->columns, grid->area);
}

// Passed by position like the full-screen click values, but with four numbers.
void AdsAdmobMy::setCfNtCl(const std::string& scfntclClick) {
    if (auto v = admob_remote::readNativeCollapseClick(scfntclClick))
        if (AdsAdmobMyBridge* b = bridge()) b->setCfNtCl((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

// Besides rows, columns and area, this grid carries levelFlick, and it goes to the AdMob bridge
// alone.
void AdsAdmobMy::setCfNtClFbExcluse(const std::string& scf) {
    if (auto grid = admob_remote::readNativeCollapseExclude(scf))
        if (AdsAdmobMyBridge* b = bridge())
            b->setCfNtClFbExcluse(grid->rows, grid->columns, grid->area, grid->levelFlick);
}

// Takes a number instead of a text, so there is no unreadable case: whatever the reader makes of
// the flag is sent on if a bridge exists.
void AdsAdmobMy::setTypeBnnt(int flagShowBnntMedia) {
    if (AdsAdmobMyBridge* b = bridge())
        b->setTypeBnnt(admob_remote::readBannerNativeMedia(flagShowBnntMedia));
}

// ---- full-screen kinds, app-open ad and revenue (full/) ----
namespace {
using K = AdmobFullKind;
// Collects what the full-screen shows have in common. Fields not named here, such as native and
// isDelay, keep their defaults unless the caller sets them afterwards.
AdmobFullEngine::ShowRequest showRequest(std::string placement, float timeDelay, bool isShow2,
                                         AdCallBack cb) {
    return {
        .placement = std::move(placement), .timeDelay = timeDelay, .isShow2 = isShow2, .cb = std::move(cb)};
}
AdmobFullEngine::ShowRequest nativeShowRequest(std::string placement, float timeDelay, int timeNtDl,
                                               bool isHideBtClose, bool isShow2, int timeClose,
                                               bool isAutoCloseWhenClick, AdCallBack cb) {
    AdmobFullEngine::ShowRequest request =
        showRequest(std::move(placement), timeDelay, isShow2, std::move(cb));
    // The close-button flag is inverted on the way: isHideBtClose true gives isNham false.
    request.native = {.isNham = !isHideBtClose,
                      .timeShowBtClose = timeClose,
                      .timeDelay = timeNtDl,
                      .isAutoCloseWhenClick = isAutoCloseWhenClick};
    return request;
}
}  // namespace

// From here to the open ad, seven kinds share full_, and the kind constant is all that tells their
// calls apart. Load, show and loaded of one kind must name the same constant, or a show would look
// for an ad that was loaded under another.
void AdsAdmobMy::loadNativeFull(std::string placement, AdCallBack cb) {
    full_.load(K::NativeFull, placement, std::move(cb));
}
bool AdsAdmobMy::showNativeFull(std::string placement, float timeDelay, int timeNtDl, bool isHideBtClose,
                                bool isShow2, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) {
    return full_.show(K::NativeFull,
                      nativeShowRequest(std::move(placement), timeDelay, timeNtDl, isHideBtClose, isShow2,
                                        timeClose, isAutoCloseWhenClick, std::move(cb)));
}
int AdsAdmobMy::getNativeFullLoaded(std::string placement) {
    return full_.loaded(K::NativeFull, placement);
}
// Same path and same options as the native full-screen kind above, under its own constant.
void AdsAdmobMy::loadNativeIcFull(std::string placement, AdCallBack cb) {
    full_.load(K::NativeIcFull, placement, std::move(cb));
}
bool AdsAdmobMy::showNativeIcFull(std::string placement, float timeDelay, int timeNtDl, bool isHideBtClose,
                                  bool isShow2, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) {
    return full_.show(K::NativeIcFull,
                      nativeShowRequest(std::move(placement), timeDelay, timeNtDl, isHideBtClose, isShow2,
                                        timeClose, isAutoCloseWhenClick, std::move(cb)));
}
int AdsAdmobMy::getNativeIcFullLoaded(std::string placement) {
    return full_.loaded(K::NativeIcFull, placement);
}
void AdsAdmobMy::loadFull(std::string placement, AdCallBack cb) {
    full_.load(K::Interstitial, placement, std::move(cb));
}
bool AdsAdmobMy::showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) {
    return full_.show(K::Interstitial, showRequest(std::move(placement), timeDelay, isShow2, std::move(cb)));
}
int AdsAdmobMy::getFullLoaded(std::string placement) {
    return full_.loaded(K::Interstitial, placement);
}
// Of the full-screen kinds, only the interstitial and the rewarded ad have a clear call here.
void AdsAdmobMy::clearCurrFull(std::string placement) {
    full_.clear(K::Interstitial, placement);
}
void AdsAdmobMy::loadFullRwInter(std::string placement, AdCallBack cb) {
    full_.load(K::RwInter, placement, std::move(cb));
}
bool AdsAdmobMy::showFullRwInter(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) {
    return full_.show(K::RwInter, showRequest(std::move(placement), timeDelay, isShow2, std::move(cb)));
}
int AdsAdmobMy::getFullRwInterLoaded(std::string placement) {
    return full_.loaded(K::RwInter, placement);
}
void AdsAdmobMy::loadFullRwRw(std::string placement, AdCallBack cb) {
    full_.load(K::RwRw, placement, std::move(cb));
}
bool AdsAdmobMy::showFullRwRw(std::string placement, float timeDelay, bool isShow2, AdCallBack cb) {
    return full_.show(K::RwRw, showRequest(std::move(placement), timeDelay, isShow2, std::move(cb)));
}
int AdsAdmobMy::getFullRwRwLoaded(std::string placement) {
    return full_.loaded(K::RwRw, placement);
}
void AdsAdmobMy::loadGift(std::string placement, AdCallBack cb) {
    full_.load(K::Rewarded, placement, std::move(cb));
}
// The rewarded show has no isShow2 parameter, so its request always carries false.
bool AdsAdmobMy::showGift(std::string placement, float timeDelay, AdCallBack cb) {
    return full_.show(K::Rewarded, showRequest(std::move(placement), timeDelay, false, std::move(cb)));
}
int AdsAdmobMy::getGiftLoaded(std::string placement) {
    return full_.loaded(K::Rewarded, placement);
}
void AdsAdmobMy::clearCurrGift(std::string placement) {
    full_.clear(K::Rewarded, placement);
}
void AdsAdmobMy::loadOpenAd(std::string placement, AdCallBack cb) {
    full_.load(K::OpenAd, placement, std::move(cb));
}
bool AdsAdmobMy::showOpenAd(std::string placement, float timeDelay, bool isShow2, bool isDelay,
                            AdCallBack cb) {
    // The open ad is the one kind that sets isDelay, so it is added after the common part is
    // built.
    AdmobFullEngine::ShowRequest request =
        showRequest(std::move(placement), timeDelay, isShow2, std::move(cb));
    request.isDelay = isDelay;
    return full_.show(K::OpenAd, std::move(request));
}
int AdsAdmobMy::getOpenAdLoaded(std::string placement) {
    return full_.loaded(K::OpenAd, placement);
}
// ---- end of the full-screen kinds ----

}  // namespace muster

namespace muster {

// ---- strip kinds ----

bool AdsAdmobMy::showBanner(std::string placement, int pos, int width, int maxH, AdCallBack cb,
                            float dxCenter, bool highP) {
    // The strip kinds take their geometry as one braced value. The width needs its cast because a
    // braced initialiser does not accept an int variable for a float field. Fields left out, such
    // as dyVertical, keep their defaults.
    return banners_.show(AdmobStrip::Banner, placement,
                         {.pos = pos, .width = float(width), .maxH = maxH, .dxCenter = dxCenter},
                         std::move(cb), highP);
}

// Unlike the plain banner it passes no highP, so the engine's default applies, as it does for the
// rectangle and the banner-native.
bool AdsAdmobMy::showCollapseBanner(std::string placement, int pos, int width, int maxH, float dxCenter,
                                    AdCallBack cb) {
    return banners_.show(AdmobStrip::Collapse, placement,
                         {.pos = pos, .width = float(width), .maxH = maxH, .dxCenter = dxCenter},
                         std::move(cb));
}

// Of the strip shows, this one alone passes a vertical offset, and its width is already a float.
bool AdsAdmobMy::showRectBanner(std::string placement, int pos, float width, int maxH, float dxCenter,
                                float dyVertical, AdCallBack cb) {
    return banners_.show(
        AdmobStrip::Rect, placement,
        {.pos = pos, .width = width, .maxH = maxH, .dxCenter = dxCenter, .dyVertical = dyVertical},
        std::move(cb));
}

bool AdsAdmobMy::showBnNt(std::string placement, int pos, int width, int maxH, AdCallBack cb,
                          float dxCenter) {
    return banners_.show(AdmobStrip::BannerNative, placement,
                         {.pos = pos, .width = float(width), .maxH = maxH, .dxCenter = dxCenter},
                         std::move(cb));
}

bool AdsAdmobMy::showNtCl(std::string placement, int pos, int width, float dxCenter, bool isHideBtClose,
                          AdCallBack cb) {
    // Same order of preference as configInForce, but the helper itself is needed here, for a
    // setting that is not read from its config.
    const AdsHelper* ads = advhelper.get() ? advhelper.get() : AdsHelper::Instance();
    // A placement without a record is turned down before it reaches the strip engine; the callback
    // may be empty, so it is tested first.
    if (!getPlNtCl(placement)) {
        if (cb) cb(AD_State::AD_LOAD_FAIL);
        return false;
    }
    // Goes through the collapsible native's own entry point and sets no maximum height. The click
    // setting counts as on only above zero: 1 closes the ad on a click, while 0, a negative value
    // or a missing helper does not.
    return banners_.showNativeCl(placement, {.pos = pos,
                                             .width = float(width),
                                             .dxCenter = dxCenter,
                                             .isHideBtClose = isHideBtClose,
                                             .isCloseWhenClick = ads && ads->isNtclCloseWhenClick > 0});
}

}  // namespace muster
