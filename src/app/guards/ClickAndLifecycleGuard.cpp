/*
 * Tracks an ad click through two flags to tell a click that stayed in the app from one that left
 * it. onClickAd() forbids open ads and starts a delayed re-allow; a pause makes that call idle and
 * leaves the re-allow to the resume. Separately, a count-down hides the wait overlay, ended by
 * frameStep() or early by any pause or resume.
 */
#include "app/guards/ClickAndLifecycleGuard.h"

#include <fmt/format.h>

#include "ads/core/AdsHelper.h"
#include "app/ShellKeys.h"
#include "foundation/GameHelper.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/graphics/Renderer.h"
#include "platform/time/Time.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {
constexpr int kUnloadWhenLowMemory = 1;
}

// The owner is kept by reference and a delayed call captures this guard, so the guard must live as
// long as the owner's pending calls.
ClickAndLifecycleGuard::ClickAndLifecycleGuard(engine::Component& owner) : owner_(owner) {}

void ClickAndLifecycleGuard::allowOpenAds(bool allow) {
    if (GameHelper* device = GameHelper::Instance()) {
        device->setAllowShowOpenAd(allow);
        device->isAlowShowOpen = allow;
    }
}

void ClickAndLifecycleGuard::setOverlayShown(bool shown) {
    if (AdsHelper* ads = AdsHelper::Instance())
        if (engine::GameObject* overlay = ads->obWaitAd.get()) overlay->setActive(shown);
}

void ClickAndLifecycleGuard::onClickAd() {
    isClickAd = true;
    statusClickAd = 1;
    allowOpenAds(false);
    // Each click starts its own re-allow; a pause in between cancels its effect, not the call.
    owner_.invoke(
        [this] {
            // If the app paused one second after the click, the status is 0 by now and this call
            // leaves open ads forbidden; the resume allows them again.
            if (statusClickAd != 1) return;
            statusClickAd = 0;
            isClickAd = false;
            allowOpenAds(true);
            engine::Log::info("mysdk: sdkmanager ad click but not openLink");
        },
        kReallowInAppSeconds);
}

void ClickAndLifecycleGuard::onApplicationPause(bool paused) {
    engine::Log::info(fmt::format("mysdk: sdkmanager OnApplicationPause={}", paused ? "True" : "False"));
    closeWaitShowFull();
    if (paused) {
        // Only the status is cleared. isClickAd stays true, which is how the resume knows that the
        // player left through an ad.
        if (statusClickAd == 1 && isClickAd) {
            engine::Log::info("mysdk: sdkmanager pause after an ad click");
            statusClickAd = 0;
        }
        return;
    }
    // A return without an ad click leaves the open-ad permission as it was.
    if (!isClickAd) return;
    engine::Log::info("mysdk: sdkmanager resume after an ad click");
    isClickAd = false;
    statusClickAd = 0;
    // The flags are already cleared, but open ads stay forbidden until this delay has passed.
    owner_.invoke(
        [] {
            allowOpenAds(true);
            engine::Log::info("mysdk: sdkmanager set allow openad after open link");
        },
        kReallowAfterReturnSeconds);
}

void ClickAndLifecycleGuard::onLowMemory() {
    FIRhelper::logEvent("app_low_mem");
    // The event is logged whatever the setting holds; textures and fonts are released only when it
    // is exactly 1.
    if (PlayerPrefsBase::Instance().get(shell_keys::kUnloadWhenLowMemory) != kUnloadWhenLowMemory) return;
    engine::Renderer* renderer = engine::Engine::current().service<engine::Renderer>();
    const int freed = renderer ? renderer->releaseUnused() : 0;
    engine::Log::info(fmt::format("mysdk: sdkmanager low memory, freed {} unused textures and fonts", freed));
}

void ClickAndLifecycleGuard::showWait4ShowFull() {
    // A repeated call starts the full wait again.
    tShowWaitShowfull = kWaitOverlaySeconds;
    setOverlayShown(true);
}

void ClickAndLifecycleGuard::closeWaitShowFull() {
    // Hides the overlay only while a count-down runs, so an overlay switched on in another way is
    // left alone.
    if (tShowWaitShowfull <= 0) return;
    tShowWaitShowfull = 0;
    setOverlayShown(false);
}

void ClickAndLifecycleGuard::frameStep() {
    if (tShowWaitShowfull <= 0) return;
    // At time scale 1 and 0.05 s a frame the overlay lasts about 21 frames; at scale 0 nothing is
    // taken off.
    tShowWaitShowfull -= engine::Time::deltaTime() * engine::Time::timeScale();
    if (tShowWaitShowfull <= 0) {
        tShowWaitShowfull = 0;
        setOverlayShown(false);
    }
}

}  // namespace muster
