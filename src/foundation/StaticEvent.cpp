/*
 * Keeps the engine's guard behind a plain function, so the template header includes no engine
 * header.
 */
#include "foundation/StaticEvent.h"

#include "platform/engine/Engine.h"

namespace muster::detail {

void runHandlerGuarded(std::string_view step, const std::function<void()>& call) {
    engine::Engine::guarded(step, call);
}

}  // namespace muster::detail
