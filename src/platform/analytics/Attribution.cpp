#include "platform/analytics/Attribution.h"

#include "platform/engine/Engine.h"

namespace engine {

Attribution* Attribution::currentOrNull() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<Attribution>() : nullptr;
}

}  // namespace engine
