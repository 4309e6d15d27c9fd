/*
 * Runs the attribution service and spreads what it answers. awake() prepares the keys and the
 * listener, start() initialises the service and checkStartAF() starts it, in that order.
 * Conversion data comes back through Listener to onConversionDataSuccess(), which updates the
 * controller's fields and the settings, logs changes, lets the ads orchestrator react and raises
 * OnConversionDataDone() last. Calls to the service are skipped when there is none.
 */
#include "services/analytics/AppsFlyerHelperScript.h"

#include <fmt/format.h>

#include "ads/core/AdsHelper.h"
#include "app/SDKManager.h"
#include "app/ShellKeys.h"
#include "foundation/LogEventApi.h"
#include "foundation/PerEngine.h"
#include "foundation/PlayerPrefsBase.h"
#include "platform/analytics/Attribution.h"
#include "platform/core/Log.h"
#include "platform/device/AppKeys.h"
#include "platform/device/AppValues.h"
#include "services/analytics/ConversionPayload.h"
#include "services/analytics/FIRhelper.h"

namespace muster {

namespace {
constexpr const char* kDevKeyName = "attribution_dev_key";
constexpr const char* kAppIdName = "attribution_app_id";
constexpr double kStartDelay = 1;  // game seconds after the first frame
// A waiting validation text must be longer than this: 11 bytes are processed, 10 are not.
constexpr size_t kShortestValidationInfo = 10;

struct AttributionStatics {
    StaticEvent<bool, std::string> conversionDone{"AppsFlyerHelperScript.OnConversionDataDone"};
};

// Looked up at each use and not kept, because it can be null; callers test it and skip their call.
engine::Attribution* service() {
    return engine::Attribution::currentOrNull();
}

// Where an attribution field lives: the start-up controller's member and its stored key.
std::string* controllerField(SDKManager* sdk, AttributionField field) {
    // Without a controller there is no member to fill, but the caller still stores the value in
    // the settings.
    if (!sdk) return nullptr;
    switch (field) {
        case AttributionField::MediaSource:
            return &sdk->mediaSource;
        case AttributionField::Campaign:
            return &sdk->mediaCampain;
        case AttributionField::AdSet:
            return &sdk->afAdset;
        case AttributionField::Ad:
            return &sdk->afAd;
        case AttributionField::AdId:
            return &sdk->afAdId;
    }
    return nullptr;
}

// Must stay in step with controllerField(). A new field without a case here would reach the last
// return and overwrite the stored media source.
TextKey storedKey(AttributionField field) {
    switch (field) {
        case AttributionField::MediaSource:
            return shell_keys::kMediaSource;
        case AttributionField::Campaign:
            return shell_keys::kMediaCampaign;
        case AttributionField::AdSet:
            return shell_keys::kAdSet;
        case AttributionField::Ad:
            return shell_keys::kAd;
        case AttributionField::AdId:
            return shell_keys::kAdId;
    }
    return shell_keys::kMediaSource;
}
}  // namespace

// Hands the service's answers to the component while it lives; the service holds it weakly.
class AppsFlyerHelperScript::Listener final : public engine::AttributionConversionListener {
  public:
    explicit Listener(AppsFlyerHelperScript& owner) : owner_(&owner) {}
    void onConversionDataSuccess(const std::string& data) override {
        if (owner_) owner_->onConversionDataSuccess(data);
    }
    void onConversionDataFail(const std::string& error) override {
        if (owner_) owner_->onConversionDataFail(error);
    }
    void onAppOpenAttribution(const std::string& data) override {
        if (owner_) owner_->onAppOpenAttribution(data);
    }
    void onAppOpenAttributionFailure(const std::string& error) override {
        if (owner_) owner_->onAppOpenAttributionFailure(error);
    }

  private:
    // A handle and not a plain pointer, so each callback can test whether the component still
    // exists before it forwards.
    engine::Handle<AppsFlyerHelperScript> owner_;
};

// The event is held outside the component, so handlers can be added while no component is
// registered.
StaticEvent<bool, std::string>& AppsFlyerHelperScript::OnConversionDataDone() {
    return perEngine<AttributionStatics>().conversionDone;
}

void AppsFlyerHelperScript::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed
    dicMediaSource = baseMediaSources();
    if (devKey.empty()) devKey = engine::AppKeys::read(kDevKeyName);
    if (appID.empty()) appID = engine::AppValues::current().get(kAppIdName);
    // The component owns the listener. The service gets only a weak reference in start(), so the
    // listener does not outlive the component on the service's account.
    listener_ = std::make_shared<Listener>(*this);
}

void AppsFlyerHelperScript::start() {
    // A component that lost the claim in awake() must not initialise the service a second time.
    if (Instance() != this) return;
    isGetData = false;
    isStartAf = false;
    if (engine::Attribution* attribution = service()) {
        attribution->setDebug(isDebug);
        attribution->setHost("", engine::Attribution::kStandardHostName);
        // Stays empty unless getConversionData is set; the service then has no listener from here,
        // and no conversion data reaches this component.
        std::weak_ptr<engine::AttributionConversionListener> listener;
        if (getConversionData) listener = listener_;
        attribution->initialise(devKey, appID, listener);
    }
    // By then checkStartAF() may already have been called from elsewhere; isStartAf turns this
    // later call into a log line.
    invoke([this] { checkStartAF(); }, kStartDelay);
}

void AppsFlyerHelperScript::checkStartAF() {
    if (isStartAf) {
        engine::Log::info("mysdk: AF checkStartAF is started");
        return;
    }
    engine::Log::info("mysdk: AF checkStartAF start");
    // Set before the service is asked for, so later calls return early even when there was no
    // service to start.
    isStartAf = true;
    if (engine::Attribution* attribution = service()) attribution->start();
}

bool AppsFlyerHelperScript::checkSameSource(std::string_view sortSource) {
    AppsFlyerHelperScript* self = Instance();
    SDKManager* sdk = SDKManager::Instance();
    // Compares against the controller's current field, so during conversion handling it gives the
    // new source only after that field has been written.
    return self && sdk && sameSource(self->dicMediaSource, sortSource, sdk->mediaSource);
}

void AppsFlyerHelperScript::mapNewMediaSource(std::string_view text) {
    muster::mapNewMediaSource(dicMediaSource, text);
}

void AppsFlyerHelperScript::logEvent(const std::string& eventName, const Params& dicPrams) {
    if (engine::Attribution* attribution = service()) attribution->logEvent(eventName, dicPrams);
}

void AppsFlyerHelperScript::logPurchase(const std::string& sku, const std::string& value,
                                        const std::string& currency) {
    logEvent("af_purchase", {{"af_content_id", sku}, {"af_currency", currency}, {"af_revenue", value}});
}

// The general event goes out for each call, the numbered one only on a match. Level 10 with rules
// "5-20:5" also sends "Level_success_0010"; the number is padded to four digits, and longer ones
// keep all their digits.
void AppsFlyerHelperScript::logLevelAchieve(int level, std::string_view rules) {
    logEvent("af_level_achieved");
    if (isMatchRules(level, rules)) logEvent(fmt::format("Level_success_{:04}", level));
}

void AppsFlyerHelperScript::onConversionDataSuccess(const std::string& conversionData) {
    std::optional<ConversionEntries> entries = readConversionEntries(conversionData);
    if (!entries) {
        // Not a payload the service sends: handled as the service's failure.
        onConversionDataFail("conversion data is not a JSON object");
        return;
    }
    const PlayerPrefsBase& prefs = PlayerPrefsBase::Instance();
    // The old values must be read before the loop below overwrites these keys, or no change would
    // ever be seen.
    const std::string oldSource = prefs.get(shell_keys::kMediaSource);
    const std::string oldCampaign = prefs.get(shell_keys::kMediaCampaign);
    SDKManager* sdk = SDKManager::Instance();
    // Starts from the controller's value, so a payload that lacks this field leaves the
    // controller's own value to be compared with the stored one.
    std::string newSource = sdk ? sdk->mediaSource : oldSource;
    std::string newCampaign = sdk ? sdk->mediaCampain : oldCampaign;

    const ConversionRead read = readConversion(*entries);
    // Applies each field to both the controller and the settings. The local copies keep the
    // comparison below working when there is no controller.
    for (const auto& [field, value] : read.fields) {
        if (std::string* member = controllerField(sdk, field)) *member = value;
        prefs.set(storedKey(field), value);
        if (field == AttributionField::MediaSource) newSource = value;
        if (field == AttributionField::Campaign) newCampaign = value;
    }
    if (isLogCon > 0)
        for (const auto& [key, value] : read.entries)
            engine::Log::info(fmt::format("mysdk: AF data conversion key={}, value={}", key, value));
    // Fields that came before the bad key are already applied and stored at this point. The return
    // skips the rest: the change events, the campaign re-selection, isGetData and
    // OnConversionDataDone().
    if (read.badKey) {
        engine::Log::warning("mysdk: AF conversion data stopped at key=" + *read.badKey +
                             ": its value is not a text");
        return;
    }
    // The ironSource-first logic is for installs that came through ironSource only.
    if (!checkSameSource("ir"))
        if (AdsHelper* ads = AdsHelper::Instance()) ads->statusLogicIron = 0;
    // isLogCon starts at 1 unless changed, so the first complete payload uses it up and later ones
    // are not logged. readConversion() leaves the JSON object open, hence the closing brace added
    // here.
    if (isLogCon > 0) {
        Myapi::LogEventApi::Instance().LogEvent(Myapi::MyEventLog::AdsMaxConversionData, read.logText + "}",
                                                true);
        --isLogCon;
    }
    // Becomes true only when a differing value also yields an event name. A new campaign "abc" is
    // too short for one, so it is stored but does not count as a change.
    bool changed = false;
    if (oldSource != newSource) {
        if (std::optional<std::string> event = mediaSourceEvent(newSource)) {
            FIRhelper::logEvent(*event);
            engine::Log::info("mysdk: AF Rcv new mediaSource=" + newSource);
            changed = true;
        }
    }
    if (oldCampaign != newCampaign) {
        if (std::optional<std::string> event = campaignEvent(newCampaign)) {
            FIRhelper::logEvent(*event);
            engine::Log::info("mysdk: AF Rcv new meiaCampain=" + newCampaign);
            changed = true;
        }
    }
    // Set before the orchestrator and the event handlers run, so code they call already sees that
    // data has arrived.
    isGetData = true;
    // The orchestrator may be gone for good (ads are off in some countries): the attribution
    // still stands, only the re-selection is skipped.
    if (AdsHelper* ads = AdsHelper::Instance())
        ads->checkCampain(changed);
    else
        engine::Log::info("mysdk: AF no ads orchestrator, campaign not re-selected");
    engine::Log::info("mysdk: AF mediaSource=" + newSource + ", meiaCampain=" + newCampaign);
    // Raised last, so handlers find the fields stored and the ads orchestrator already informed.
    // They get the text as received, not the lower-cased values.
    OnConversionDataDone().raise(true, conversionData);
}

// Also reached from onConversionDataSuccess() for a text that cannot be read, so handlers hear of
// both kinds of failure in the same way. isGetData is left as it was.
void AppsFlyerHelperScript::onConversionDataFail(const std::string& error) {
    if (engine::Attribution* attribution = service())
        attribution->log("didReceiveConversionDataWithError", error);
    OnConversionDataDone().raise(false, error);
}

void AppsFlyerHelperScript::onAppOpenAttribution(const std::string& attributionData) {
    if (engine::Attribution* attribution = service())
        attribution->log("onAppOpenAttribution", attributionData);
}

void AppsFlyerHelperScript::onAppOpenAttributionFailure(const std::string& error) {
    if (engine::Attribution* attribution = service()) attribution->log("onAppOpenAttributionFailure", error);
}

void AppsFlyerHelperScript::setIapConnectorCB(std::function<void(bool)> callback) {
    _callback = std::move(callback);
    // A text that arrived before the connector is processed once and then cleared. One too short
    // to pass this test stays where it is.
    if (memIapIonInfo.size() > kShortestValidationInfo) {
        processValidationInfo();
        memIapIonInfo.clear();
    }
}

// Keeps one text at most: without a connector a newer text replaces the waiting one, and with a
// connector nothing is kept.
void AppsFlyerHelperScript::didReceivePurchaseRevenueValidationInfo(std::string text) {
    if (_callback)
        memIapIonInfo.clear();
    else
        memIapIonInfo = std::move(text);
}

void AppsFlyerHelperScript::didReceivePurchaseRevenueError(std::string_view error) {
    engine::Log::info("mysdk: AF didReceivePurchaseRevenueError error=" + std::string(error));
}

void AppsFlyerHelperScript::processValidationInfo() {
    // Reached with no callback when setIapConnectorCB() was given an empty function while a text
    // was waiting; the event records that case.
    if (!_callback) FIRhelper::logEvent("IAP_af_connector_cbnull");
}

}  // namespace muster
