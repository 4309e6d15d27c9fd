#pragma once
// The light, sky and fog of the world, as a component of the scene. The first active one found
// is used; without one the renderer's defaults stand.

#include "platform/graphics/DrawList.h"
#include "platform/graphics/WorldRegistry.h"
#include "platform/scene/Component.h"

namespace engine {

class WorldLighting : public Component {
  public:
    WorldLighting() { setListedKind(int(DrawableKind::Light)); }
    WorldLight light;
};

}  // namespace engine
