/*
 * Looks up the quality switches among the services of the given engine.
 */
#include "platform/graphics/Quality.h"

#include <memory>

#include "platform/engine/Engine.h"

namespace engine {

Quality& Quality::of(Engine& engine) {
    return engine.serviceOrMake<Quality>();
}

}  // namespace engine
