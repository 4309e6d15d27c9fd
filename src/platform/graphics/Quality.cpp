#include "platform/graphics/Quality.h"

#include <memory>

#include "platform/engine/Engine.h"

namespace engine {

Quality& Quality::of(Engine& engine) {
    if (auto* quality = engine.service<Quality>()) return *quality;
    auto made = std::make_shared<Quality>();
    engine.provide<Quality>(made);
    return *made;
}

}  // namespace engine
