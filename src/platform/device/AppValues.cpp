/*
 * Reaches the values kept as a service of the engine and reads them by name.
 */
#include "platform/device/AppValues.h"

#include "platform/engine/Engine.h"

namespace engine {

AppValues& AppValues::of(Engine& engine) {
    return engine.serviceOrMake<AppValues>();
}

AppValues& AppValues::current() {
    return of(Engine::current());
}

std::string AppValues::get(std::string_view name, std::string_view fallback) const {
    auto it = values_.find(name);
    // A value stored as empty is returned as it is, without the fallback.
    return it == values_.end() ? std::string(fallback) : it->second;
}

}  // namespace engine
