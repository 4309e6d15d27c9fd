#pragma once
// The attribution service in the sandbox: it sends nothing anywhere and opens nothing. Each
// operation the app asks of it is an `sdk` record "attribution.<operation>" with its arguments
// (never the developer key); in-app events are `attribution` records under their own name, and
// cross-promotion impressions and clicks `attribution` records "cross_promotion_impression" and
// "cross_promotion_click" with the promoted app as `appid`, the `campaign` and the call's own
// parameters after them. After each start, once the configured delay has passed on its thread, it
// tells the conversion listener the configured conversion data (or that there is none), on a
// later frame of the main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/analytics/Attribution.h"

namespace host {

class SandboxThreads;

class AttributionStandIn final : public engine::Attribution {
  public:
    static constexpr const char* kThread = "attribution";
    // What the listener hears when the sandbox holds no conversion data.
    static constexpr const char* kNoConversionError = "no conversion data for this install";

    struct Behaviour {
        // The conversion data as its JSON text; none: the service answers with a failure.
        std::optional<std::string> conversion;
        int64_t conversionMillis = 1500;  // wall-clock time from each start to the answer
    };

    // The threads must outlive this object.
    AttributionStandIn(Behaviour behaviour, SandboxThreads& threads);

    void setDebug(bool enabled) override;
    void setHost(std::string_view prefix, std::string_view hostName) override;
    void initialise(std::string_view developerKey, std::string_view appId,
                    std::weak_ptr<engine::AttributionConversionListener> listener) override;
    void start() override;
    void logEvent(std::string_view name, const engine::ServiceArgs& params) override;
    void reportAdRevenue(std::string_view monetizationNetwork, engine::MediationNetwork mediation,
                         std::string_view currency, double revenue,
                         const engine::ServiceArgs& params) override;
    void crossPromotionImpression(std::string_view promotedAppId, std::string_view campaign,
                                  const engine::ServiceArgs& params) override;
    void openStoreAttributed(std::string_view promotedAppId, std::string_view campaign,
                             const engine::ServiceArgs& params) override;
    void log(std::string_view tag, std::string_view text) override;

  private:
    Behaviour behaviour_;
    SandboxThreads& threads_;
    std::weak_ptr<engine::AttributionConversionListener> listener_;
};

}  // namespace host
