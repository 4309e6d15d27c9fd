#include "platform/device/LinkOpening.h"

#include "platform/engine/Engine.h"

namespace engine {

LinkOpening* LinkOpening::current() {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<LinkOpening>() : nullptr;
}

}  // namespace engine
