/*
 * Fans each analytics event out to the listeners of the running engine's channel.
 */
#include "platform/analytics/Analytics.h"

#include <memory>

#include "platform/engine/Engine.h"

namespace engine {

Analytics& Analytics::of(Engine& engine) {
    return engine.serviceOrMake<Analytics>();
}

void Analytics::send(std::string_view event, const AnalyticsParams& params) {
    if (Engine* engine = Engine::currentOrNull()) of(*engine).logEvent(event, params);
}

int Analytics::addListener(Listener listener) {
    int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Analytics::removeListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Analytics::logEvent(std::string_view event, const AnalyticsParams& params) {
    // Counts the event even when nobody listens.
    ++sent_;
    // A listener removed during this event still receives it from the copy, and one added now
    // starts with the next.
    auto snapshot = listeners_;
    for (auto& [id, listener] : snapshot)
        if (listener) listener(event, params);
}

}  // namespace engine
