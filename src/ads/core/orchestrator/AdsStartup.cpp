/*
 * Takes the open times, initialises the adapters and starts the first ad loads. wrapperInitAds
 * reaches initAds directly or, after a tracking request, through initAfterTracking; initAds then
 * starts firstLoads as a routine. Readiness runs beside this chain, through onAdsInitSuc. The
 * routines hold a reference to the AdsHelper, so it has to outlive them.
 */
#include "ads/core/orchestrator/AdsStartup.h"

#include <string>

#include "ads/core/AdKeys.h"
#include "ads/core/AdsBase.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/core/contract/AdNetworkIds.h"
#include "foundation/GameHelper.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/engine/Engine.h"

namespace muster {

namespace {
constexpr int64_t kMillisPerSecond = 1000;
}  // namespace

void AdsStartup::takeOpenTimes() {
    const int64_t now = GameHelper::CurrentTimeMilisReal();
    const int stored = PlayerPrefsBase::Instance().get(ad_keys::kFirstOpenSeconds);
    // Widened before multiplying: 1,700,000,000 s times 1000 does not fit in 32 bits.
    const int64_t storedMillis = int64_t(stored) * kMillisPerSecond;
    if (stored >= 0 && storedMillis < now) {
        timeOpenGame = storedMillis;
    } else {
        timeOpenGame = now;
        // Kept in whole seconds, so the next start reads a first-open time up to 999 ms earlier
        // than the one held now.
        PlayerPrefsBase::Instance().set(ad_keys::kFirstOpenSeconds, int(now / kMillisPerSecond));
    }
    timeOpenSession = now;
}

void AdsStartup::wrapperInitAds(AdsHelper& ads) {
    if (GameHelper::isRequestIDFA()) {
        GameHelper::requestIDFA();
        ads.startRoutine(initAfterTracking(ads));
    } else {
        initAds(ads);
    }
    AdsBase* lowFloor = ads.adapters().find(ad_network::kAdmobLowFloor);
    if (!lowFloor || ads.isShowOpenAds(true) <= 0 || AdsHelper::isRemoveAds(0)) return;
    if (!AdsProcessCB::Exists()) return;
    engine::Handle<AdsBase> weak(lowFloor);
    AdsProcessCB::Instance().Enqueue(
        [weak] {
            if (AdsBase* adapter = weak.get()) adapter->loadFull(AdsBase::PLFullSplash, nullptr);
        },
        float(kSplashPreloadDelay));
}

void AdsStartup::initAds(AdsHelper& ads) {
    if (isinitCall) return;
    // Set before the adapters run, so a call arriving from within an InitAds returns at once.
    isinitCall = true;
    ads.adapters().forEach([](int id, AdsBase& adapter) {
        // A bridge that throws must not leave the adapters after it unstarted.
        const std::string step = "AdsHelper.initAds network " + std::to_string(id);
        engine::Handle<AdsBase> live(&adapter);
        engine::Engine::guarded(step, [&] {
            if (AdsBase* started = live.get()) started->InitAds();
        });
    });
    ads.startRoutine(firstLoads(ads));
}

void AdsStartup::onAdsInitSuc(AdsHelper& ads) {
    // Set first, so that code run by the replay already finds the flag true.
    isInitSuc = true;
    ads.banners().replayHeld();
}

engine::Routine AdsStartup::readinessTimer(AdsHelper& ads) {
    co_await engine::seconds(kReadyAfter);
    onAdsInitSuc(ads);
}

engine::Routine AdsStartup::initAfterTracking(AdsHelper& ads) {
    co_await engine::seconds(kTrackingWait);
    initAds(ads);
}

// The waits add up: counted from the routine's start, the app-open load comes at about 0.2 s, the
// interstitial at 2.3 s and the rewarded ad at 8.3 s. isGiftLoadStart is read before the last
// wait, so setting it after that moment starts no load here.
engine::Routine AdsStartup::firstLoads(AdsHelper& ads) {
    co_await engine::seconds(kFirstOpenAdLoad);
    if (ads.isShowOpenAds(true) > 0)
        if (GameHelper* device = GameHelper::Instance()) device->loadAppOpenAdFull4First();
    co_await engine::seconds(kFirstFullLoad);
    if (ads.isFullLoadStart)
        ads.loadFull4ThisTurn(AdsBase::PLFullSplash, false, GameRes::GetLevel(Level_type::Common), 0, false,
                              nullptr);
    if (!ads.isGiftLoadStart) co_return;
    co_await engine::seconds(kFirstGiftLoad);
    ads.loadGift4ThisTurn(AdsBase::PLGiftDefault, GameRes::GetLevel(Level_type::Common), nullptr);
}

}  // namespace muster
