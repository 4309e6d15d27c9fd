#pragma once
// The outside attribution service: it learns where the install came from and reports it back as
// conversion data, and takes the app's in-app events, ad-revenue records and cross-promotion
// impressions and clicks. The app sets its debug flag and host, initialises it with the developer
// key, the app id and an optional conversion listener, then starts it; the listener's answers
// come on a later frame, on the main thread. The host installs one as a service of the engine
// (the sandbox's stand-in prints what it is asked as records); without one, nothing is reported.
// Main thread only.

#include <memory>
#include <string>
#include <string_view>

#include "platform/analytics/ServiceReports.h"

namespace engine {

// What the service tells the app about the install. Texts are the service's JSON payloads or
// error descriptions, as it sent them.
class AttributionConversionListener {
  public:
    virtual ~AttributionConversionListener() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// The mediation layer an ad-revenue record came through.
enum class MediationNetwork { GoogleAdMob, IronSource, ApplovinMax };
std::string_view mediationNetworkName(MediationNetwork network);

class Attribution {
  public:
    // The service's own host, for `setHost` when no other is wanted.
    static constexpr const char* kStandardHostName = "attribution.service";

    virtual ~Attribution() = default;

    virtual void setDebug(bool enabled) = 0;
    virtual void setHost(std::string_view prefix, std::string_view hostName) = 0;
    // The listener is held weakly: once its owner lets it go, answers for it are dropped. A null
    // listener asks for no conversion data.
    virtual void initialise(std::string_view developerKey, std::string_view appId,
                            std::weak_ptr<AttributionConversionListener> listener) = 0;
    virtual void start() = 0;
    // An in-app event with text parameters, in order.
    virtual void logEvent(std::string_view name, const ServiceArgs& params) = 0;
    // One paid ad impression: the network that served it, the mediation that chose it, the
    // currency code and revenue in that currency, and text parameters.
    virtual void reportAdRevenue(std::string_view monetizationNetwork, MediationNetwork mediation,
                                 std::string_view currency, double revenue, const ServiceArgs& params) = 0;
    // A promo tile of another of the maker's games was shown.
    virtual void crossPromotionImpression(std::string_view promotedAppId, std::string_view campaign,
                                          const ServiceArgs& params) = 0;
    // A promo tile was tapped: the click is attributed and the service opens the game's store page.
    virtual void openStoreAttributed(std::string_view promotedAppId, std::string_view campaign,
                                     const ServiceArgs& params) = 0;
    // A line of the service's own log, under one of its tags.
    virtual void log(std::string_view tag, std::string_view text) = 0;

    // The running engine's attribution service, or null.
    static Attribution* currentOrNull();
};

}  // namespace engine
