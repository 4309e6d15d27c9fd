/*
 * Finds the host's link service, answering null without an engine or without a service.
 */
#include "platform/device/LinkOpening.h"

#include "platform/engine/Engine.h"

namespace engine {

LinkOpening* LinkOpening::currentOrNull() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<LinkOpening>() : nullptr;
}

}  // namespace engine
