#include "platform/sight/Seen.h"

#include "platform/engine/Engine.h"
#include "platform/sight/Sight.h"

namespace engine {

void Seen::onEnable() {
    Sight::of(Engine::current()).add(this);
}

void Seen::onDisable() {
    // Never makes a sight: at teardown the engine's may be gone already.
    if (Engine* e = Engine::currentOrNull())
        if (auto* sight = e->service<Sight>()) sight->remove(this);
}

void Seen::onDestroy() {
    Seen::onDisable();
}

}  // namespace engine
