/*
 * Asks the running engine for its messaging service; no engine gives null.
 */
#include "platform/firebase/Messaging.h"

#include "platform/engine/Engine.h"

namespace engine {

Messaging* Messaging::currentOrNull() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<Messaging>() : nullptr;
}

}  // namespace engine
