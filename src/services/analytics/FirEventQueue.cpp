/*
 * Sends analytics events to the outside service, singly or as the whole wait list, turning
 * parameter values into text on the way.
 */
#include "services/analytics/FirEventQueue.h"

#include "foundation/PerEngine.h"
#include "platform/firebase/AnalyticsService.h"
#include "platform/text/Numbers.h"

namespace muster {

FirEventQueue& FirEventQueue::current() {
    return perEngine<FirEventQueue>();
}

void FirEventQueue::flush(engine::AnalyticsService* service) {
    // The list is moved out before sending, so an event pushed meanwhile cannot disturb the loop.
    // The clear is needed because a moved-from vector is not guaranteed to be empty.
    std::vector<QueueLogFir> waiting = std::move(listWaitLog);
    listWaitLog.clear();
    if (!service) return;
    for (const QueueLogFir& event : waiting) sendAsText(*service, event.nameevent, event.memdic);
}

void FirEventQueue::sendAsText(engine::AnalyticsService& service, std::string_view name,
                               const engine::AnalyticsParams& params) {
    if (params.empty()) {
        service.logEvent(name);
        return;
    }
    engine::AnalyticsParams texts;
    texts.reserve(params.size());
    for (const engine::AnalyticsParam& param : params) {
        // A value that is not text must be a double; std::get throws for another alternative.
        if (const std::string* text = std::get_if<std::string>(&param.value))
            texts.push_back({param.name, *text});
        else
            texts.push_back({param.name, engine::toText(std::get<double>(param.value))});
    }
    service.logEvent(name, texts);
}

}  // namespace muster
