/*
 * Sends the age and consent settings to the SDK, chooses the moment of its start and handles the
 * outcome. initAds opens isAllowInit, then either calls checkInit at once or leaves it to a timed
 * routine. onShowCmp stores a consent answer and reaches the same checkInit through
 * startWhenAllowed. Several paths can therefore arrive there, and isCallInit lets the first one
 * through. SDK events come back through onSdkEvent, which posts the orchestrator's success call.
 */
#include "ads/networks/ironsource/IronStartGate.h"

#include "ads/core/AdKeys.h"
#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/networks/ironsource/AdsIron.h"
#include "ads/networks/ironsource/IronConsent.h"
#include "ads/networks/ironsource/IronNames.h"
#include "foundation/FoundationKeys.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/engine/Engine.h"

namespace muster {

namespace {

using engine::ironsource::IronSource;

// Ages that the SDK treats as a child's (no consent, no device id), and below them ages that
// set no age metadata at all.
constexpr int kAdultAge = 13;
constexpr int kChildAge = 6;
constexpr int kConsentGranted = 1;
constexpr int kConsentRefused = 0;
constexpr int kConsentUnanswered = -1;
constexpr int kStateFormShown = 0;
constexpr int kStateAnswer = 1;
constexpr const char* kFormShownBefore = "0";

struct ProcessFlags {
    bool isInitAds = false;
    bool isCallInit = false;
};

}  // namespace

bool& IronStartGate::isInitAds() {
    return perEngine<ProcessFlags>().isInitAds;
}

bool& IronStartGate::isCallInit() {
    return perEngine<ProcessFlags>().isCallInit;
}

bool IronStartGate::initAds() {
    // Runs before the guard, so a repeated call still enables the adapter although it returns
    // false.
    owner_.setIsEnable(true);
    if (isInitAds()) return false;
    isInitAds() = true;
    isAdsInited = false;
    isCallInit() = false;
    isAllowInit = true;
    engine::Log::info("mysdk: ads iron init ads");
    IronSource::setMetaData("do_not_sell", "false");
    PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    const int age = prefs.get(ad_keys::kIronAge);
    // Worked ages: 13 sends child-directed "false"; 12 and 6 send "true" with the device opt-out;
    // 5 matches neither branch and sends no age metadata.
    if (age >= kAdultAge) {
        IronSource::setMetaData("is_child_directed", "false");
    } else if (age >= kChildAge) {
        IronSource::setMetaData("is_child_directed", "true");
        IronSource::setMetaData("is_deviceid_optout", "true");
        IronSource::setConsent(false);
    }
    IronSource::shouldTrackNetworkState(true);
    const int consent = prefs.get(ad_keys::kIronConsent);
    if (consent == kConsentGranted) {
        IronSource::setConsent(true);
        checkInit();
    } else if (consent != kConsentUnanswered) {
        IronSource::setConsent(false);
        checkInit();
    } else if (prefs.get(foundation_keys::kConsentShown) == 1) {
        // The form was shown but no answer is stored, so the SDK starts without a stored consent
        // value being passed on.
        checkInit();
    } else {
        owner_.startRoutine(startAfterFallback());
    }
    return true;
}

engine::Routine IronStartGate::startAfterFallback() {
    // An answer does not cancel this wait. If one starts the SDK after 5 s, the routine still
    // wakes at 30 s, and checkInit returns because isCallInit is set.
    co_await engine::seconds(iron::kConsentFallbackSeconds);
    checkInit();
}

void IronStartGate::onShowCmp(int state, const std::string& des) {
    if (state == kStateAnswer) {
        const bool granted = iron::consentGranted(des);
        // Stored as 1 or 0, so a later initAds finds an answer and starts without waiting for the
        // form.
        PlayerPrefsBase::Instance().set(ad_keys::kIronConsent, granted ? kConsentGranted : kConsentRefused);
        IronSource::setConsent(granted);
        startWhenAllowed();
    } else if (state == kStateFormShown) {
        engine::Log::info("mysdk: ads iron onshow cmp");
        // With any text other than "0" nothing starts here; the start is left to an answer or to
        // the fallback routine.
        if (des == kFormShownBefore) startWhenAllowed();
    }
}

void IronStartGate::startWhenAllowed() {
    if (isAllowInit) return checkInit();
    // One waiting routine is enough: a second early answer has already updated the stored value
    // and the SDK's flag, and shares the pending start.
    if (waitingForAllow_) return;
    waitingForAllow_ = true;
    owner_.startRoutine(startOnceAllowed());
}

engine::Routine IronStartGate::startOnceAllowed() {
    // The wait comes before the test, so tests fall near 0.5, 1.0 and 1.5 s; permission given at
    // 1.2 s is noticed at about 1.5 s.
    do {
        co_await engine::seconds(iron::kEarlyConsentWaitSeconds);
    } while (!isAllowInit);
    waitingForAllow_ = false;
    checkInit();
}

void IronStartGate::checkInit() {
    engine::Log::info(std::string("mysdk: ads iron checkInit isCallInit=") +
                      (isCallInit() ? "True" : "False"));
    if (isCallInit()) return;
    // Set before the SDK is called, so another call made during the start already returns above.
    isCallInit() = true;
    engine::Log::info("mysdk: ads iron init ironsdk");
    IronSource::validateIntegration();
    IronSource::setManualLoadRewardedVideo(true);
    using engine::ironsource::AdFormat;
    engine::Engine* running = engine::Engine::currentOrNull();
    // Without a running engine there is no device to ask, and the SDK gets an empty user id.
    const std::string userId = running ? engine::Device::of(*running).deviceUniqueIdentifier : std::string();
    // The callback holds a handle rather than the adapter's pointer, because an event can arrive
    // after the adapter is gone; it is then dropped.
    IronSource::init(owner_.appId, userId, {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded},
                     [adapter = engine::Handle<AdsIron>(&owner_)](const engine::ironsource::SdkEvent& event) {
                         if (AdsIron* a = adapter.get()) a->onSdkEvent(event);
                     });
}

void IronStartGate::onSdkEvent(const engine::ironsource::SdkEvent& event) {
    using Type = engine::ironsource::SdkEvent::Type;
    if (event.type == Type::InitFailed) {
        engine::Log::warning("Initialization error: " + event.error.message);
        return;
    }
    if (event.type != Type::InitCompleted) return;
    engine::Log::info("mysdk: ads iron SdkInitializationCompletedEvent");
    isAdsInited = true;
    // The handle is resolved when the delayed task runs, not now: the adapter or its helper may
    // disappear during the 0.1 s, and then no success call is made.
    AdsIron::post(
        [adapter = engine::Handle<AdsIron>(&owner_)] {
            AdsIron* a = adapter.get();
            if (AdsHelper* helper = a ? a->advhelper.get() : nullptr) helper->onAdsInitSuc();
        },
        iron::kInitSuccessDelaySeconds);
}

}  // namespace muster
