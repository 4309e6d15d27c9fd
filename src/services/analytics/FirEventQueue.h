#pragma once
// The analytics events that wait for the outside analytics service to start, oldest first, and
// how an event reaches that service: by name alone when it has no parameters, else with one text
// parameter per entry, in order. The list belongs to the running engine and is touched by the
// main thread alone; it is never capped.

#include <string>
#include <vector>

#include "platform/analytics/Analytics.h"

namespace engine {
class AnalyticsService;
}

namespace muster {

// One waiting event. Its parameters are a copy of the caller's, taken when it was logged.
struct QueueLogFir {
    std::string nameevent;
    engine::AnalyticsParams memdic;
};

class FirEventQueue {
  public:
    // The running engine's list.
    static FirEventQueue& current();

    void push(QueueLogFir event) { listWaitLog.push_back(std::move(event)); }
    void clear() { listWaitLog.clear(); }
    // Sends every waiting event to `service` (none: they are dropped), in order, and empties the
    // list.
    void flush(engine::AnalyticsService* service);

    // Sends one event as the service takes the facade's events: parameter values as texts.
    static void sendAsText(engine::AnalyticsService& service, std::string_view name,
                           const engine::AnalyticsParams& params);

    std::vector<QueueLogFir> listWaitLog;
};

}  // namespace muster
