#pragma once
// The attribution component of the services scene. It starts the attribution service (1 s after
// its first frame, or earlier at the tracking-consent answer), turns the conversion data the
// service delivers into the start-up controller's attribution fields (kept in the settings),
// reports a new media source or campaign as analytics events and lets the ads orchestrator
// re-select its campaign policy. It sends in-app events, purchases and level milestones to the
// service, and keeps the map of media-source short codes that remote ad policies name campaigns
// by. Reading the conversion text is ConversionPayload's; the text-only rules AttributionRules'.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/StaticEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"
#include "services/analytics/AttributionRules.h"

namespace muster {

class AppsFlyerHelperScript : public engine::Component {
  public:
    using Params = std::vector<std::pair<std::string, std::string>>;

    static AppsFlyerHelperScript* Instance() { return Registration::get(); }
    // Raised after conversion data (true, the text as received) or its failure (false, the error).
    static StaticEvent<bool, std::string>& OnConversionDataDone();

    // The service's developer key and app id; unless the scene sets them, the app's key
    // "attribution_dev_key" and value "attribution_app_id".
    std::string devKey;
    std::string appID;
    std::string UWPAppID;
    bool isDebug = false;
    // This component listens for conversion data.
    bool getConversionData = false;
    // How many more conversion payloads go to the app's own event log in this run.
    int isLogCon = 1;
    bool isStartAf = false;
    // Conversion data arrived in this run.
    bool isGetData = false;
    // The purchase-validation connector and the validation text kept until it is set.
    std::function<void(bool)> _callback;
    std::string memIapIonInfo;
    MediaSourceMap dicMediaSource;

    // Whether the attribution's media source is the one the short code names ("ir", "fb", ...):
    // the code must be in the map and the media source end with its full name (case-sensitive).
    // An unknown code, or no component, gives false.
    static bool checkSameSource(std::string_view sortSource);
    // Adds or replaces short codes from "code,full name;code,full name".
    void mapNewMediaSource(std::string_view text);
    // Starts the service once per run.
    void checkStartAF();

    // An in-app event with its text parameters (none: an empty set).
    static void logEvent(const std::string& eventName, const Params& dicPrams = {});
    static void logPurchase(const std::string& sku, const std::string& value, const std::string& currency);
    // "af_level_achieved", and "Level_success_NNNN" when the level matches the rules.
    static void logLevelAchieve(int level, std::string_view rules);
    static bool isMatchRules(int level, std::string_view rules) { return muster::isMatchRules(level, rules); }

    // The purchase-validation relay: the text waits for a connector; the connector is never called.
    void setIapConnectorCB(std::function<void(bool)> callback);
    void didReceivePurchaseRevenueValidationInfo(std::string text);
    void didReceivePurchaseRevenueError(std::string_view error);

    // The service's conversion listener.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    void awake() override;
    void start() override;

  private:
    using Registration =
        engine::RegisteredInstance<AppsFlyerHelperScript, engine::SecondInstance::DestroyComponent>;
    class Listener;
    void processValidationInfo();
    std::shared_ptr<Listener> listener_;
};

}  // namespace muster
