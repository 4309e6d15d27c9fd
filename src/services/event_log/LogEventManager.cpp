#include "services/event_log/LogEventManager.h"

namespace muster {

void LogEventManager::awake() {
    Registration::claim(*this);
}

void LogEventManager::LogAdsShow(const std::string&, const std::string&, const std::string&,
                                 const std::string&, int, const std::string&, float) {}

void LogEventManager::LogAdsRevenue(const std::string&, const std::string&, const std::string&,
                                    const std::string&, double) {}

void LogEventManager::LogAdLoad(const std::string&, const std::string&, const std::string&,
                                const std::string&, bool, float) {}

void LogEventManager::LogAdClick(const std::string&, const std::string&, const std::string&,
                                 const std::string&) {}

}  // namespace muster
