/*
 * Reaches the engine's one Device service, made on first use; current throws when no engine runs.
 */
#include "platform/device/Device.h"

#include "platform/engine/Engine.h"

namespace engine {

Device& Device::of(Engine& engine) {
    return engine.serviceOrMake<Device>();
}

Device& Device::current() {
    return of(Engine::current());
}

}  // namespace engine
