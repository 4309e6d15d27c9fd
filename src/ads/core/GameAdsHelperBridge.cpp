/*
 * Dispatches the plug-in's text messages through a name table and turns each payload into calls
 * with plain arguments. receiveMessage() finds the row and either calls the handler inside the
 * delivery or hands it to AdsProcessCB with its own copy of the payload. The report handlers parse
 * with the receiver functions and add what the message lacks, such as the current placement or the
 * network name derived from the adapter class. The consent handlers share two private steps that
 * end in raiseConsent(). No ad state is kept here; objects reached through a pointer are looked up
 * at each use and tested for null.
 */
#include "ads/core/GameAdsHelperBridge.h"

#include <fmt/format.h>

#include <array>

#include "ads/core/AdsHelper.h"
#include "ads/core/AdsProcessCB.h"
#include "ads/core/receiver/PluginPayloads.h"
#include "app/SDKManager.h"
#include "foundation/FoundationKeys.h"
#include "foundation/GameHelper.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/device/GameHelperAndroid.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/text/LetterCase.h"
#include "services/ServiceKeys.h"
#include "services/analytics/AppsFlyerHelperScript.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {

// A struct of its own gives perEngine() a distinct type to look up, so another event with the same
// argument types does not share this one.
struct ConsentEvent {
    StaticEvent<int, std::string> event{"GameAdsHelperBridge.CBRequestGDPR"};
};

// The plug-in's own app-open ad as the ads' reports name it.
constexpr const char* kOpenAdFormat = "openad";
constexpr const char* kMediation = "admob";
// The plug-in's kind code of app-open ads, for the analytics format name.
constexpr int kAppOpenTypeAds = 7;
// Paid values are counted in billionths of the currency unit.
constexpr double kBillionths = 1e9;
// The close-watch checks again this long after the app became active, in seconds.
constexpr float kCloseWatchSeconds = 2;
// A close-watch state that waits for its check.
constexpr int kCloseWatchArmed = 2;
// The tracking setting's values.
constexpr int kTrackingAllowed = 1;
constexpr int kTrackingRefused = -1;

// One message: its name, whether it waits for the next frame in the callback queue, its handler.
struct Message {
    std::string_view name;
    // True defers the handler to a queue pass. An unposted message delivered after a posted one in
    // the same frame therefore runs before it.
    bool posted;
    void (GameAdsHelperBridge::*handler)(const std::string&);
};

using B = GameAdsHelperBridge;
// A message is known only through its row here: a new handler needs the signature of `handler` and
// a decision on `posted`. Names must stay unique, since the lookup stops at the first match.
constexpr std::array kMessages{
    Message{"showOpenAd", true, &B::showOpenAd},
    Message{"showOpenAdsRe", true, &B::showOpenAdsRe},
    Message{"onOpenAdLoad", false, &B::onOpenAdLoad},
    Message{"onOpenAdLoadResult", false, &B::onOpenAdLoadResult},
    Message{"onOpenAdShow", true, &B::onOpenAdShow},
    Message{"onOpenAdImpression", true, &B::onOpenAdImpression},
    Message{"onOpenAdClicked", false, &B::onOpenAdClicked},
    Message{"onOpenAdPaidEvent", true, &B::onOpenAdPaidEvent},
    Message{"onOpenAdShowFailed", false, &B::onOpenAdShowFailed},
    Message{"onOpenAdDismiss", false, &B::onOpenAdDismiss},
    Message{"requestIDFACallBack", false, &B::requestIDFACallBack},
    Message{"sendFlagCheckMaxAdsErr", false, &B::sendFlagCheckMaxAdsErr},
    Message{"gameIsBecomeActive", false, &B::gameIsBecomeActive},
    Message{"gameIsResignActive", false, &B::gameIsResignActive},
    Message{"AndroidCBOnShowCMP", false, &B::AndroidCBOnShowCMP},
    Message{"iOSCBOnShowCMP", false, &B::iOSCBOnShowCMP},
    Message{"AndroidCBCMP", false, &B::AndroidCBCMP},
    Message{"iOSCBCMP", false, &B::iOSCBCMP},
};

// The placement now on screen, as the start-up controller keeps it.
std::string currentPlacement() {
    // Read when the report is made, not when the ad was requested. Without the controller the
    // placement is empty.
    SDKManager* sdk = SDKManager::Instance();
    return sdk ? sdk->currPlacement : std::string();
}

void raiseConsent(int state, const std::string& text) {
    auto& event = GameAdsHelperBridge::CBRequestGDPR();
    // With no subscriber the state ends here: nothing is stored for a listener that subscribes
    // later.
    if (event.hasSubscribers()) event.raise(state, text);
}

}  // namespace

StaticEvent<int, std::string>& GameAdsHelperBridge::CBRequestGDPR() {
    return perEngine<ConsentEvent>().event;
}

void GameAdsHelperBridge::onCMPNotShown() {
    engine::Log::info("mysdk: GameAdsHelperBridge onCMPNotShown");
    // The text "0" tells this case apart from a form on screen, which raises the same state with
    // the plug-in's own text.
    raiseConsent(0, "0");
}

void GameAdsHelperBridge::awake() {
    if (Instance() && !isRegistered()) return;  // a later receiver does nothing
    Registration::claim(*this);
    // The plug-in addresses its receiver by object name, so the name is set here whatever the
    // scene called the object.
    gameObject().setName(kObjectName);
}

bool GameAdsHelperBridge::receiveMessage(std::string_view method, std::string_view argument) {
    // An unregistered second receiver answers false even for a known name, so it cannot handle a
    // message twice.
    if (!isRegistered()) return false;
    for (const Message& message : kMessages) {
        if (message.name != method) continue;
        // The argument is only a view of the sender's text. A posted step runs after this call has
        // returned and needs a string it owns.
        std::string payload(argument);
        if (!message.posted) {
            (this->*message.handler)(payload);
            return true;
        }
        // Posted: the step runs next frame, and only while this receiver lives.
        engine::Handle<GameAdsHelperBridge> self(this);
        // Queued without a delay, so it is due at the next pass. The queue's answer is not used:
        // the true returned below means that the name was known, not that the step was queued.
        AdsProcessCB::EnqueueFromPlugin([self, handler = message.handler, payload = std::move(payload)] {
            if (GameAdsHelperBridge* bridge = self.get()) (bridge->*handler)(payload);
        });
        return true;
    }
    return false;  // the delivery logs a message nobody receives
}

void GameAdsHelperBridge::onshowCmp() {
    PlayerPrefsBase::Instance().set(foundation_keys::kConsentShown, 1);
}

void GameAdsHelperBridge::waitCheckAdsCloseErr() {
    engine::Log::info("mysdk: ads GameAdsHelperBridge waitCheckAdsCloseErr");
    // Runs two seconds after gameIsBecomeActive() scheduled it, so the orchestrator is looked up
    // again instead of being carried over.
    if (AdsHelper* ads = AdsHelper::Instance()) ads->waitStatusAdsCloseErr();
}

// ---- the app-open ad's requests ----

void GameAdsHelperBridge::showOpenAd(const std::string&) {
    if (AdsHelper* ads = AdsHelper::Instance()) ads->showAdOnResume();
}

void GameAdsHelperBridge::showOpenAdsRe(const std::string&) {
    AdsHelper* ads = AdsHelper::Instance();
    // Unlike showOpenAd(), this request counts only when the configured show type matches; under
    // another type it is ignored.
    if (ads && ads->currConfig.OpenAdShowtype == AdsHelper::kResumeOnRequestType) ads->showAdOnResume();
}

// ---- the app-open ad's reports ----

void GameAdsHelperBridge::onOpenAdLoad(const std::string& payload) {
    AdsHelper::onAdLoad(currentPlacement(), kOpenAdFormat, receiver::loadUnit(payload), kMediation);
}

void GameAdsHelperBridge::onOpenAdLoadResult(const std::string& payload) {
    auto result = receiver::readLoadResult(payload);
    // A payload that cannot be read gives no result, and then nothing is reported rather than a
    // half-filled entry.
    if (!result) return;
    AdsHelper::onAdLoadResult(currentPlacement(), kOpenAdFormat, result->unit, kMediation,
                              FIRhelper::getAdsourceAdmob(result->adapterClass), result->loaded);
}

void GameAdsHelperBridge::onOpenAdShow(const std::string& payload) {
    auto show = receiver::readShowStart(payload);
    if (!show) return;
    // The payload itself says whether this is the first ad. The start-up controller hears of it
    // before the show is reported.
    if (show->firstAd)
        if (SDKManager* sdk = SDKManager::Instance()) sdk->onFirstAdShow();
    AdsHelper::onAdShowStart(currentPlacement(), kOpenAdFormat, kMediation, show->unit);
}

void GameAdsHelperBridge::onOpenAdImpression(const std::string&) {
    // The impression is reported with its paid value; the step keeps its place in the queue.
}

void GameAdsHelperBridge::onOpenAdClicked(const std::string& payload) {
    // Reported also without its parts, with an empty unit and network.
    auto source = receiver::readSource(payload);
    const std::string network = source ? FIRhelper::getAdsourceAdmob(source->adapterClass) : "";
    AdsHelper::onAdClick(currentPlacement(), kOpenAdFormat, kMediation, network, source ? source->unit : "");
}

void GameAdsHelperBridge::onOpenAdPaidEvent(const std::string& payload) {
    auto paid = receiver::readPaid(payload);
    if (!paid) return;
    SDKManager* sdk = SDKManager::Instance();
    // Paid events name the placement "default" when the controller is missing, where
    // currentPlacement() would give an empty text.
    const std::string placement = sdk ? sdk->currPlacement : "default";
    // The format name comes from the analytics helper here, not from kOpenAdFormat as in the other
    // reports.
    const std::string format = FIRhelper::getAdformatAdmob(kAppOpenTypeAds);
    const std::string network = FIRhelper::getAdsourceAdmob(paid->adapterClass);
    // Logged only after the payload was read, so a malformed paid message adds to none of these
    // three events.
    FIRhelper::logEvent("show_ads_full_open");
    FIRhelper::logEvent("show_ads_full_resume");
    FIRhelper::logEvent("show_ads_full_imp_0_oad");
    FIRhelper::logEventAdsPaidAdmob(placement, format, network, paid->unit, paid->billionths,
                                    paid->billionths, paid->currency);
    // The value goes out twice, as currency units and as the raw count. A count of 2,500,000
    // divided by 1e9 gives 0.0025; the division is done in double and only its result is narrowed
    // to float.
    AdsHelper::onAdImpresstion(placement, paid->unit, format, kMediation, network,
                               float(double(paid->billionths) / kBillionths), paid->billionths);
}

void GameAdsHelperBridge::onOpenAdShowFailed(const std::string& payload) {
    auto failure = receiver::readShowFailure(payload);
    if (!failure) return;
    // A failed show ends through the same call as a dismissed one. False and the reason mark the
    // failure; a dismissal passes true and an empty reason.
    AdsHelper::onAdShowEnd(currentPlacement(), kOpenAdFormat, kMediation,
                           FIRhelper::getAdsourceAdmob(failure->adapterClass), failure->unit, false,
                           failure->reason);
}

void GameAdsHelperBridge::onOpenAdDismiss(const std::string& payload) {
    auto source = receiver::readSource(payload);
    if (!source) return;
    AdsHelper::onAdShowEnd(currentPlacement(), kOpenAdFormat, kMediation,
                           FIRhelper::getAdsourceAdmob(source->adapterClass), source->unit, true, "");
}

// ---- tracking, ad errors and the app's activity ----

void GameAdsHelperBridge::requestIDFACallBack(const std::string& payload) {
    engine::Log::info("mysdk: GameAdsHelperBridge requestIDFACallBack=" + payload);
    // The setting is stored before initAds() runs below. The answer None leaves the value of an
    // earlier answer in place.
    switch (receiver::readTrackingAnswer(payload)) {
        case receiver::TrackingAnswer::Authorised:
            PlayerPrefsBase::Instance().set(service_keys::kUserAllowTrackAds, kTrackingAllowed);
            if (GameHelper* device = GameHelper::Instance()) device->getAdsIdentify();
            break;
        case receiver::TrackingAnswer::Refused:
            PlayerPrefsBase::Instance().set(service_keys::kUserAllowTrackAds, kTrackingRefused);
            break;
        case receiver::TrackingAnswer::None:
            break;
    }
    // Reached after each of the three answers, a refusal included: the start of ads and
    // attribution waits for the reply to arrive, not for a yes.
    if (AdsHelper* ads = AdsHelper::Instance()) ads->initAds();
    if (AppsFlyerHelperScript* attribution = AppsFlyerHelperScript::Instance()) attribution->checkStartAF();
}

void GameAdsHelperBridge::sendFlagCheckMaxAdsErr(const std::string&) {
    GameHelperAndroid::sendFlagCheckMaxAdsErr();
}

void GameAdsHelperBridge::gameIsBecomeActive(const std::string&) {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) {
        engine::Log::info("mysdk: ads GameAdsHelperBridge gameIsBecomeActive AdsHelper null");
        return;
    }
    engine::Log::info(
        fmt::format("mysdk: ads GameAdsHelperBridge gameIsBecomeActive={}", ads->statuschekAdsFullCloseErr));
    // The two watches are tested separately, and only state 2 schedules a check. With both armed,
    // two checks are scheduled with the same delay.
    if (ads->statuschekAdsFullCloseErr == kCloseWatchArmed)
        invoke([this] { waitCheckAdsCloseErr(); }, kCloseWatchSeconds);
    if (ads->statuschekAdsGiftErr == kCloseWatchArmed)
        invoke([this] { waitCheckAdsCloseErr(); }, kCloseWatchSeconds);
}

void GameAdsHelperBridge::gameIsResignActive(const std::string&) {
    engine::Log::info("GameAdsHelperBridge gameIsResignActive");
}

// ---- the consent form ----

void GameAdsHelperBridge::AndroidCBOnShowCMP(const std::string& payload) {
    consentFormShown("AndroidCBOnShowCMP", payload);
}

void GameAdsHelperBridge::iOSCBOnShowCMP(const std::string& payload) {
    consentFormShown("iOSCBOnShowCMP", payload);
}

void GameAdsHelperBridge::AndroidCBCMP(const std::string& payload) {
    consentAnswered("AndroidCBCMP", payload);
}

void GameAdsHelperBridge::iOSCBCMP(const std::string& payload) {
    consentAnswered("iOSCBCMP", payload);
}

void GameAdsHelperBridge::consentFormShown(std::string_view platform, const std::string& text) {
    // The shown mark is saved before the event is raised, so a listener that reads it during the
    // call already finds it set.
    onshowCmp();
    engine::Log::info(fmt::format("mysdk: GameAdsHelperBridge {}", platform));
    raiseConsent(0, text);
}

void GameAdsHelperBridge::consentAnswered(std::string_view platform, const std::string& text) {
    // The plug-in's bytes read as UTF-8: a malformed byte becomes the replacement character.
    const std::string consent = text.empty() ? text : engine::repairedUtf8(text);
    engine::Log::info(fmt::format("mysdk: GameAdsHelperBridge {}={}", platform, consent));
    // Listeners get the same repaired text as the log. An empty answer is raised too, as state 1
    // with an empty string.
    raiseConsent(1, consent);
}

}  // namespace muster
