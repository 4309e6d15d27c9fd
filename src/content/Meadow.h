#pragma once
// The meadow that the game scene opens on: sky, sun and fog, a road with its edges and markings
// running away from the camera, trees and rocks on both sides, and the player's crowd waiting at
// the start, bobbing on the spot. Level tracks are built over it.

#include "platform/graphics/DrawList.h"

namespace engine {
class Scene;
}

namespace muster::content {

void buildMeadow(engine::Scene& scene);
// A pine of three parts, trunk and two cones, 4.1 units tall.
engine::MeshData treeMesh();

}  // namespace muster::content
