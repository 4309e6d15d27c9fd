/*
 * Looks the analytics service up on the running engine at each call, caching nothing.
 */
#include "platform/firebase/AnalyticsService.h"

#include "platform/engine/Engine.h"

namespace engine {

AnalyticsService* AnalyticsService::currentOrNull() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<AnalyticsService>() : nullptr;
}

}  // namespace engine
