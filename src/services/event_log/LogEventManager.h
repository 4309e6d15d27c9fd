#pragma once
// The event log: records of sessions and ads for the ingest service. This holds the ad shortcuts
// that the ads orchestrator's hooks report through; the records, their cache and the posting
// join it later, so for now an event reaches nothing.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/RegisteredInstance.h"

namespace muster {

class LogEventManager : public engine::Component {
  public:
    static LogEventManager* Instance() { return Registration::get(); }

    // The ad shortcuts: the placement as position, the mediation platform as ad_platform, the
    // normalised network as ad_network; durations in seconds, revenue in US dollars.
    void LogAdsShow(const std::string& position, const std::string& ad_format, const std::string& ad_platform,
                    const std::string& ad_network, int is_show, const std::string& reason, float duration);
    void LogAdsRevenue(const std::string& ad_format, const std::string& position,
                       const std::string& ad_network, const std::string& ad_platform, double value);
    void LogAdLoad(const std::string& ad_format, const std::string& ad_platform,
                   const std::string& ad_network, const std::string& position, bool is_load, float load_time);
    void LogAdClick(const std::string& ad_format, const std::string& ad_platform,
                    const std::string& ad_network, const std::string& position);

    void awake() override;

  private:
    using Registration =
        engine::RegisteredInstance<LogEventManager, engine::SecondInstance::DestroyComponent>;
};

}  // namespace muster
