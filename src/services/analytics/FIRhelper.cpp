#include "services/analytics/FIRhelper.h"

#include "foundation/PerEngine.h"
#include "platform/scene/GameObject.h"

namespace muster {

namespace {
struct PendingEvent {
    std::string name;
    engine::AnalyticsParams params;
};
struct WaitList {
    std::vector<PendingEvent> events;
};
}  // namespace

void FIRhelper::awake() {
    if (!Registration::claim(*this)) return;  // a second one, destroyed
}

void FIRhelper::logEvent(std::string_view name) {
    logEvent(name, {});
}

void FIRhelper::logEvent(std::string_view name, const engine::AnalyticsParams& params) {
    engine::Analytics::send(name, params);
    FIRhelper* helper = Instance();
    if (helper && helper->analyticsReady_) return;  // the outside service takes it from the channel
    perEngine<WaitList>().events.push_back({std::string(name), params});
}

size_t FIRhelper::waitingEvents() {
    return perEngine<WaitList>().events.size();
}

}  // namespace muster
