/*
 * Drives the strip ads: it checks whether ads may show, remembers the request in `state` and asks
 * one network at a time until one loads. Answers come back through callbacks that carry the walk's
 * number, so only the latest walk goes on after a failure. Banner and collapsible shows that come
 * before initialisation are held in flags of the orchestrator and run again by replayHeld(). A
 * collapsible request falls back to showBanner() with collapse flag 0, which keeps the two routes
 * from calling each other in a circle. The first walk that asks a network to show also starts the
 * health loop, which can repeat the stored request.
 */
#include "ads/core/banner/Banners.h"

#include <utility>

#include "ads/core/AdKeys.h"
#include "ads/core/AdsBase.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/banner/BannerHealth.h"
#include "ads/core/banner/BannerNames.h"
#include "ads/core/banner/BannerSteps.h"
#include "ads/core/banner/CollapseRules.h"
#include "ads/core/contract/AdNetworkIds.h"
#include "foundation/GameHelper.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/web/Web.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {
constexpr int kBannerFamily = 0;
constexpr const char* kErrShowBanner = "ErrShowBanner";
// The collapse flag that keeps the collapsible native's own close button.
constexpr int kCollapseWithClose = 2;
// The default flag for the placement lookup when a stored or fallen-back request is asked again,
// in place of the caller's own.
constexpr int kReplayFlagShow = 1;
// Stands for "no level given": the level is then read from GameRes.
constexpr int kCurrentLevel = -1;
constexpr int64_t kMillisPerSecond = 1000;

// The clock of the load health. The collapsible rules use utcSeconds() instead, and values of the
// two must not be compared.
int64_t deviceNow() {
    return GameHelper::CurrentTimeMilisReal();
}

int64_t utcSeconds() {
    return SdkUtil::CurrentTimeMilis() / kMillisPerSecond;
}

bool reachable() {
    auto* web = engine::Engine::current().service<engine::Web>();
    // Without a web service the network counts as reachable, so the health passes still do their
    // work.
    return !web || web->reachable();
}
}  // namespace

// ---- helpers ----

bool Banners::gateRefuses() const {
    return AdsHelper::isRemoveAds(0) || ads_.isNoAdsTime() || ads_.isDisableAds(kBannerFamily);
}

void Banners::hideBackdrop() {
    if (engine::Image* backdrop = ads_.ImgBgBanner.get()) backdrop->gameObject().setActive(false);
}

AdsBase* Banners::admob() const {
    // May be null; each caller tests it before use.
    return ads_.adsAdmobMy.get();
}

void Banners::buildListsIfEmpty() {
    // One filled list is enough for a walk, as a walk without a rotation list goes straight to the
    // fallback list. So the lists are built only when both are empty.
    if (ads_.listStepShowBNCircle.empty() && ads_.listStepShowBNRe.empty()) ads_.initListBN();
}

int Banners::currentLevel() const {
    return GameRes::GetLevel(Level_type::Normal);
}

// ---- the banner request ----

void Banners::showBanner(const std::string& placement, AD_BANNER_POS location, App_Open_ad_Orien orien,
                         int flagCollapse, int width, int maxH, float dxCenter, int dfFlagShow, int lvShow) {
    if (flagCollapse > 0 && ads_.useNativeCollapse == 0) {
        showBannerCollapse(placement, location, orien, width, maxH, dxCenter, dfFlagShow, lvShow);
        return;
    }
    // A copy, because a repeated request passes state.memPlacementBn itself as `placement`, and
    // that field is written below.
    const std::string name = banner::bannerName(placement);
    if (gateRefuses()) {
        hideBackdrop();
        return;
    }
    int level = lvShow;
    if (flagCollapse > 0) {
        // The rule is looked up under the collapsible name: "bn_home" becomes "cl_home".
        const AdCfPlacement* rule = ads_.getCfAdsPlacement(banner::collapsibleName(name), dfFlagShow);
        if (rule && rule->flagShow > 0 && lvShow < 0) level = currentLevel();
        // The returned value replaces the caller's flag. It is what gets stored, and it decides
        // below between the collapsible native and the plain banner.
        flagCollapse = banner::collapseFlagFor(flagCollapse, rule, lvShow, currentLevel(),
                                               ads_.currConfig.fullFlagFor2vscl);
    }
    const int minBuild = PlayerPrefsBase::Instance().get(ad_keys::kBannerBuildVersion);
    if (SdkUtil::getAndroidBuildVersion() < minBuild) {
        hideBackdrop();
        return;
    }
    hideBackdrop();
    // Stored before the readiness test, since replayHeld() and the health loop ask again from
    // these fields.
    state.memPlacementBn = name;
    state.bnOrien = orien;
    state.bnPos = location;
    state.bnNmFlagCl = flagCollapse;
    state.bnWidth = width;
    state.bnDxCenter = dxCenter;
    state.bnMaxH = maxH;
    state.isShowBanner = true;
    state.bnIsCl = false;

    buildListsIfEmpty();
    const uint64_t walk = newWalk();
    banner::startWalk(ads_.walkState().banner, banner::WalkKind::Show, ads_.listStepShowBNCircle,
                      ads_.listStepShowBNRe);
    // The walk has been set up but takes no step, so the held request does not use up a turn of
    // the rotation. replayHeld() starts a new walk.
    if (!ads_.isInitSuc) {
        ads_.isWaitShowBanner = true;
        return;
    }
    ads_.isWaitShowBanner = false;
    state.statusShowBannerAfterCloseNtCl = 0;
    if (flagCollapse > 0) {
        AdsBase* adapter = admob();
        const bool hideClose = flagCollapse != kCollapseWithClose;
        if (adapter && adapter->showNtCl(banner::collapsibleName(name), int(state.bnPos), width, dxCenter,
                                         hideClose, nullptr)) {
            state.statusShowBannerAfterCloseNtCl = 1;
            // The banner walk has not stepped in this case, so the rotation must not step back
            // when the native closes.
            state.isPreBannerWhenCloseNtCl = false;
            // Loads the plain banner ahead for when the native closes. Native collapse is on at
            // this point, so loadBanner() takes its plain route despite the true passed here. It
            // also starts a new walk, which replaces `walk`.
            loadBanner(name, orien, true, width, dxCenter, dfFlagShow, level);
            return;
        }
    }
    // The show walk below moves the rotation index on; prebannerwhenCloseNtCl() takes one step of
    // that back.
    state.isPreBannerWhenCloseNtCl = true;
    showBNCircle(name, maxH, walk);
}

// Asks one network and returns; the loop goes round only for entries that cannot be asked. A
// failed load calls this again through the callback. With A and B in the rotation, A first, and C
// as fallback, failures lead from A to B to C, and a failure of C logs the error event.
void Banners::showBNCircle(const std::string& placement, int maxH, uint64_t walk) {
    KindWalk& position = ads_.walkState().banner;
    for (;;) {
        const banner::WalkStep step = banner::nextStep(position, banner::WalkKind::Show,
                                                       ads_.listStepShowBNCircle, ads_.listStepShowBNRe);
        if (!step.reached) break;
        AdsBase* adapter = step.adapter;
        if (!adapter) continue;  // gone since the lists were built
        // This step code stands for the AdMob adapter's banner-native, so the call goes to that
        // adapter and not to the list entry.
        if (adapter->adsType == ad_network::kAdmobLowFloor) {
            AdsBase* admobAdapter = admob();
            if (!admobAdapter) continue;  // step code 20 without the AdMob adapter: skipped
            state.bnCurrShow = kBannerNativeShown;
            startHealthLoop();
            admobAdapter->showBnNt(placement, int(state.bnPos), state.bnWidth, maxH,
                                   showStepCallback(placement, maxH, walk), state.bnDxCenter);
            return;
        }
        state.bnCurrShow = adapter->adsType;
        startHealthLoop();
        adapter->showBanner(placement, int(state.bnPos), state.bnWidth, maxH,
                            showStepCallback(placement, maxH, walk), state.bnDxCenter, false);
        return;
    }
    FIRhelper::logEvent(kErrShowBanner);
}

AdCallBack Banners::showStepCallback(std::string placement, int maxH, uint64_t walk) {
    // A handle instead of a captured `this`: a network may answer after the orchestrator has gone.
    engine::Handle<AdsHelper> owner(&ads_);
    return [owner, placement = std::move(placement), maxH, walk](AD_State state) {
        AdsHelper* ads = owner.get();
        if (!ads) return;
        Banners& self = ads->banners();
        if (!self.current(walk)) return;  // a hide or a newer walk came first
        if (state == AD_State::AD_LOAD_OK) {
            if (self.state.bnIsCl) self.hideBanner(0, false);
        } else if (state == AD_State::AD_LOAD_FAIL) {
            // The same walk number is passed on, so the retry continues at the next step. A banner
            // hidden meanwhile asks no further network.
            if (self.state.isShowBanner) self.showBNCircle(placement, maxH, walk);
        }
    };
}

// ---- the load walk ----

void Banners::loadBanner(const std::string& placement, App_Open_ad_Orien orien, bool isCollapse, int width,
                         float dxCenter, int dfFlagShow, int lvShow) {
    if (isCollapse && ads_.useNativeCollapse == 0) {
        loadBannerCollapse(placement, orien, width, dxCenter, dfFlagShow, lvShow);
        return;
    }
    const std::string name = banner::bannerName(placement);
    if (gateRefuses()) {
        hideBackdrop();
        return;
    }
    ads_.getCfAdsPlacement(name, dfFlagShow);  // made when missing, as the collapsible checks read it
    buildListsIfEmpty();
    // Loads share the walk position and the numbering with shows, so a load started now also ends
    // the retries of a show still waiting for its answer.
    const uint64_t walk = newWalk();
    banner::startWalk(ads_.walkState().banner, banner::WalkKind::Load, ads_.listStepShowBNCircle,
                      ads_.listStepShowBNRe);
    loadBnCircle(name, walk);
}

void Banners::loadBnCircle(const std::string& placement, uint64_t walk) {
    KindWalk& position = ads_.walkState().banner;
    for (;;) {
        const banner::WalkStep step = banner::nextStep(position, banner::WalkKind::Load,
                                                       ads_.listStepShowBNCircle, ads_.listStepShowBNRe);
        if (!step.reached) break;
        AdsBase* adapter = step.adapter;
        if (!adapter) continue;
        if (adapter->adsType == kBannerNativeShown) {
            AdsBase* admobAdapter = admob();
            if (!admobAdapter) continue;
            admobAdapter->loadBnNt(placement, loadStepCallback(placement, walk));
            return;
        }
        adapter->loadBanner(placement, loadStepCallback(placement, walk));
        return;
    }
    FIRhelper::logEvent(kErrShowBanner);
}

AdCallBack Banners::loadStepCallback(std::string placement, uint64_t walk) {
    engine::Handle<AdsHelper> owner(&ads_);
    return [owner, placement = std::move(placement), walk](AD_State state) {
        AdsHelper* ads = owner.get();
        if (!ads || !ads->banners().current(walk)) return;
        // Only a failure moves on to the next network; a loaded banner ends the walk without being
        // shown.
        if (state == AD_State::AD_LOAD_FAIL) ads->banners().loadBnCircle(placement, walk);
    };
}

// ---- the collapsible banner ----

bool Banners::showBannerCollapse(const std::string& placement, AD_BANNER_POS location,
                                 App_Open_ad_Orien orien, int width, int maxH, float dxCenter, int dfFlagShow,
                                 int lvShow) {
    const std::string name = banner::collapsibleName(placement);
    if (gateRefuses()) {
        hideBackdrop();
        return false;
    }
    state.memPlacementCl = name;
    // The plain banner's name is set as well, so that a repeated banner request finds this
    // placement; showBanner() turns "cl_home" into "bn_home".
    state.memPlacementBn = name;
    state.bnCollapsePos = location;
    state.bnOrien = orien;
    state.bnClWidth = width;
    state.bnClDxCenter = dxCenter;
    state.bnMaxH = maxH;

    auto fallBack = [&] {
        showBanner(name, location, orien, 0, width, maxH, dxCenter, kReplayFlagShow, kCurrentLevel);
        return false;
    };
    AdCfPlacement* rule = ads_.getCfAdsPlacement(name, dfFlagShow);
    const int level = lvShow == kCurrentLevel ? currentLevel() : lvShow;
    const banner::CollapsibleVerdict verdict =
        banner::collapsibleVerdict(rule, level, utcSeconds(), ads_.currConfig.fullFlagFor2vscl,
                                   ads_.currConfig.clListIntervalShow, state.deltaloverCountCl);
    // This verdict also hides a collapsible banner before the plain one is asked for; FallBack
    // alone leaves it as it is.
    if (verdict == banner::CollapsibleVerdict::HideAndFallBack) {
        hideBannerCollapse(false);
        return fallBack();
    }
    if (verdict == banner::CollapsibleVerdict::FallBack) return fallBack();
    // Tested after the verdict, so a refused collapsible goes to showBanner(), which holds its own
    // request. True means here that the request was accepted, not that anything is on screen.
    if (!ads_.isInitSuc) {
        ads_.isWaitShowCollapseBanner = true;
        return true;
    }
    ads_.isWaitShowCollapseBanner = false;
    // Set before the adapter is called, because the callback reads it to choose which banner to
    // hide.
    state.bnIsCl = true;
    AdsBase* adapter = admob();
    if (!adapter) return fallBack();
    const bool shown =
        adapter->showCollapseBanner(name, int(state.bnCollapsePos), width, maxH, dxCenter,
                                    collapsibleCallback(name, location, orien, width, maxH, dxCenter));
    // Noted whatever the adapter answered. The rule is dereferenced, so this line relies on the
    // verdict sending a missing rule to a fallback.
    banner::noteCollapsibleShown(*rule, utcSeconds(), state.deltaloverCountCl);
    if (shown) {
        // Clears isShowBanner as well, so a health pass does not ask for a plain banner beside the
        // collapsible one.
        hideBanner(0, false);
    } else {
        showBanner(name, location, orien, 0, width, maxH, dxCenter, kReplayFlagShow, kCurrentLevel);
        state.bnIsCl = true;
    }
    return true;
}

AdCallBack Banners::collapsibleCallback(std::string placement, AD_BANNER_POS location,
                                        App_Open_ad_Orien orien, int width, int maxH, float dxCenter) {
    engine::Handle<AdsHelper> owner(&ads_);
    // Shared by the copies of the callback, so repeated failures ask for the fallback banner only
    // once.
    auto failedOnce = std::make_shared<bool>(false);
    return [owner, placement = std::move(placement), location, orien, width, maxH, dxCenter,
            failedOnce](AD_State answer) {
        AdsHelper* ads = owner.get();
        if (!ads) return;
        Banners& self = ads->banners();
        if (answer == AD_State::AD_LOAD_OK) {
            // False means that a plain banner request has come since and cleared it; the
            // collapsible banner that loaded late is then hidden.
            if (self.state.bnIsCl)
                self.hideBanner(0, false);
            else
                self.hideBannerCollapse(false);
        } else if (answer == AD_State::AD_LOAD_FAIL && !*failedOnce) {
            *failedOnce = true;
            self.showBanner(placement, location, orien, 0, width, maxH, dxCenter, kReplayFlagShow,
                            kCurrentLevel);
            self.state.bnIsCl = true;
        }
    };
}

void Banners::loadBannerCollapse(const std::string& placement, App_Open_ad_Orien /*orien*/, int /*width*/,
                                 float /*dxCenter*/, int dfFlagShow, int lvShow) {
    const std::string name = banner::collapsibleName(placement);
    if (gateRefuses()) return;
    const AdCfPlacement* rule = ads_.getCfAdsPlacement(name, dfFlagShow);
    // Unlike a show, a load asked for before initialisation is dropped and not held.
    if (!rule || !ads_.isInitSuc || rule->flagShow <= 0) return;
    if (currentLevel() < rule->lvStart) return;
    const int level = lvShow == kCurrentLevel ? currentLevel() : lvShow;
    // The limit applies at that one level only: with a maxShow of 3, a count of 3 still loads and
    // a count of 4 does not.
    if (level == rule->lv4countShow && rule->countshow > rule->maxShow) return;
    if (rule->typeAd != 0) return;
    if (AdsBase* adapter = admob()) adapter->loadCollapseBanner(name, nullptr);
}

void Banners::loadNativeCl4NextShow(const std::string& placement) {
    // Both "home" and "bn_home" load as "cl_home". No callback is passed, so a failure leads to no
    // other network.
    if (AdsBase* adapter = admob()) adapter->loadNtCl(banner::nextCollapsibleNativeName(placement), nullptr);
}

// ---- the rectangle ----

void Banners::showBannerRect(const std::string& placement, AD_BANNER_POS location, float width, int maxH,
                             float dxCenter, float dyVertical, int dfFlagShow) {
    const std::string name = banner::rectangleName(placement);
    if (gateRefuses()) return;
    const AdCfPlacement* rule = ads_.getCfAdsPlacement(name, dfFlagShow);
    if (!rule || rule->flagShow == 0) return;  // off only at 0
    // Stored only after the gate and the rule have passed, so a refused request leaves the values
    // of the last accepted rectangle.
    state.memPlacementRect = name;
    state.bnRectPos = location;
    state.bnRectWidth = width;
    state.bnRectDxCenter = dxCenter;
    state.bnRectDyVertical = dyVertical;
    state.rectMaxH = maxH;
    if (AdsBase* adapter = admob())
        adapter->showRectBanner(name, int(location), width, maxH, dxCenter, dyVertical, [](AD_State) {});
}

// ---- hiding ----

void Banners::hideBanner(int /*type*/, bool isOnlyBn) {
    hideBackdrop();
    // Ends the retries too: a load failure that arrives later finds the flag false and asks no
    // other network.
    state.isShowBanner = false;
    ads_.isWaitShowBanner = false;
    // A hidden collapsible request must not come back at readiness either.
    if (!isOnlyBn) ads_.isWaitShowCollapseBanner = false;
    // Goes to every adapter and not just the one in bnCurrShow, as earlier requests may have used
    // others.
    ads_.adapters().forEach([](int, AdsBase& adapter) { adapter.hideBanner(); });
    if (AdsBase* adapter = admob()) {
        adapter->hideBnNt();
        if (!isOnlyBn) adapter->hideNtCl();
    }
}

// Leaves the collapsible native and a held collapsible request alone. The stored placement,
// position and size also stay, and the health loop asks again from them.
void Banners::destroyBanner() {
    hideBackdrop();
    state.isShowBanner = false;
    ads_.isWaitShowBanner = false;
    ads_.adapters().forEach([](int, AdsBase& adapter) {
        adapter.hideBanner();
        adapter.destroyBanner();
    });
    if (AdsBase* adapter = admob()) adapter->destroyBnNt();
}

void Banners::hideOtherBanner(int typeAdsShow) {
    ads_.adapters().forEach([typeAdsShow](int, AdsBase& adapter) {
        if (adapter.adsType != typeAdsShow) adapter.hideBanner();
    });
    // The banner-native has its own hide call. With type 20 it is the one to keep, while the loop
    // above hides the ordinary banners.
    if (typeAdsShow != kBannerNativeShown)
        if (AdsBase* adapter = admob()) adapter->hideBnNt();
}

void Banners::hideNtCl() {
    if (AdsBase* adapter = admob()) adapter->hideNtCl();
}

void Banners::hideBannerCollapse(bool isDestroy) {
    // Cleared before the adapter test, so a held request is dropped even without the AdMob
    // adapter.
    ads_.isWaitShowCollapseBanner = false;
    AdsBase* adapter = admob();
    if (!adapter) return;
    if (isDestroy)
        adapter->destroyCollapseBanner();
    else
        adapter->hideCollapseBanner();
}

void Banners::hideBannerRect() {
    if (AdsBase* adapter = admob()) adapter->hideRectBanner();
}

void Banners::prebannerwhenCloseNtCl() {
    if (!state.isPreBannerWhenCloseNtCl) return;
    // Cleared so that a second close does not step back again.
    state.isPreBannerWhenCloseNtCl = false;
    int& rotation = ads_.walkState().banner.rotation;
    --rotation;
    // Wraps backwards: with three entries, index 0 becomes 2.
    if (rotation < 0) rotation = int(ads_.listStepShowBNCircle.size()) - 1;
    // With an empty rotation list that is -1, which the walks read as past the end.
}

// ---- load health ----

void Banners::onBannerLoadOk(int /*adsType*/) {
    // One status serves all networks together; which of them reported is not kept.
    banner::noteLoadOk(state, deviceNow());
}

void Banners::onBannerLoadFail(int /*adsType*/) {
    banner::noteLoadFail(state, deviceNow());
}

void Banners::startHealthLoop() {
    // Keeps a second loop from starting with each later show. The times set below make ages count
    // from the first show.
    if (state.isCallReloadBanner) return;
    state.isCallReloadBanner = true;
    state.tbnLoadOk = state.tbnLoadFail = deviceNow();
    ads_.startRoutine(healthLoop());
}

engine::Routine Banners::healthLoop() {
    while (true) {
        co_await engine::seconds(banner::kHealthPassSeconds);
        if (banner::healthPassRebuilds(state, reachable(), deviceNow())) {
            // This clears isShowBanner but keeps the request. The repeat passes collapse flag 0,
            // so a rebuild brings a plain banner and not a collapsible one.
            destroyBanner();
            showBanner(state.memPlacementBn, state.bnPos, state.bnOrien, 0, state.bnWidth, state.bnMaxH,
                       state.bnDxCenter, kReplayFlagShow, kCurrentLevel);
        }
        // Tested after each pass, so once ads are removed the loop ends at the next pass.
        if (AdsHelper::isRemoveAds(0)) co_return;
    }
}

// ---- readiness ----

void Banners::replayHeld() {
    if (ads_.isWaitShowBanner) {
        // Cleared first, because showBanner() sets it again when the ads are still not
        // initialised.
        ads_.isWaitShowBanner = false;
        showBanner(state.memPlacementBn, state.bnPos, state.bnOrien, state.bnNmFlagCl, state.bnWidth,
                   state.bnMaxH, state.bnDxCenter, kReplayFlagShow, kCurrentLevel);
    }
    // Comes after the plain banner: with both held, a collapsible banner that shows hides the
    // plain one just asked for.
    if (ads_.isWaitShowCollapseBanner) {
        ads_.isWaitShowCollapseBanner = false;
        showBannerCollapse(state.memPlacementCl, state.bnCollapsePos, state.bnOrien, state.bnClWidth,
                           state.bnMaxH, state.bnClDxCenter, kReplayFlagShow, kCurrentLevel);
    }
}

}  // namespace muster
