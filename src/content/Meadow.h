#pragma once
// The meadow that the game scene opens on: sky, sun and fog, a road with its edges and markings
// running away from the camera, trees and rocks on both sides, and the player's crowd waiting at
// the start, bobbing on the spot. Level tracks are built over it.

namespace engine {
class Scene;
}

namespace muster::content {

void buildMeadow(engine::Scene& scene);

}  // namespace muster::content
