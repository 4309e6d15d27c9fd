/*
 * Reads the flag afresh at each call; no engine or no service counts as off.
 */
#include "platform/engine/DebugMode.h"

#include "platform/engine/Engine.h"

namespace engine {

bool DebugMode::on() {
    Engine* engine = Engine::currentOrNull();
    DebugMode* mode = engine ? engine->service<DebugMode>() : nullptr;
    return mode && mode->enabled;
}

}  // namespace engine
