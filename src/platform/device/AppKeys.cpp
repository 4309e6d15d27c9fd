/*
 * Looks up a key by exact name in the running engine's reader and returns a copy, or an empty
 * text.
 */
#include "platform/device/AppKeys.h"

#include "platform/engine/Engine.h"

namespace engine {

const AppKeys* AppKeys::of(const Engine& engine) {
    return engine.service<AppKeys>();
}

std::string AppKeys::read(std::string_view name) {
    Engine* engine = Engine::currentOrNull();
    const AppKeys* keys = engine ? of(*engine) : nullptr;
    return keys ? keys->get(name) : std::string();
}

std::string AppKeys::get(std::string_view name) const {
    // Checked first, so a stored member without a key's ending stays unreadable.
    if (!isKeyName(name)) return {};
    auto it = keys_.find(name);
    return it == keys_.end() ? std::string() : it->second;
}

}  // namespace engine
