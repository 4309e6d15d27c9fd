#include "platform/device/AppValues.h"

#include "platform/engine/Engine.h"

namespace engine {

AppValues& AppValues::of(Engine& engine) {
    if (AppValues* existing = engine.service<AppValues>()) return *existing;
    auto made = std::make_shared<AppValues>();
    AppValues& ref = *made;
    engine.provide<AppValues>(std::move(made));
    return ref;
}

AppValues& AppValues::current() {
    return of(Engine::current());
}

std::string AppValues::get(std::string_view name, std::string_view fallback) const {
    auto it = values_.find(name);
    return it == values_.end() ? std::string(fallback) : it->second;
}

}  // namespace engine
