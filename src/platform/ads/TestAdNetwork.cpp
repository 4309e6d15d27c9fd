/*
 * Looks the test ad network up among the running engine's services, never making one.
 */
#include "platform/ads/TestAdNetwork.h"

#include "platform/engine/Engine.h"

namespace engine {

TestAdNetwork* TestAdNetwork::currentOrNull() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<TestAdNetwork>() : nullptr;
}

}  // namespace engine
