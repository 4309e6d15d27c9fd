#pragma once
// Keeps the scenery off the places where the game is played. A `KeepClear` marks a round patch
// of ground (the board and its battlefield) in the world's x-z plane; a `SceneryProp` is one
// tree, rock or lamp of a ground piece. Whenever the ground pieces are laid out, every prop that
// would stand on a patch is hidden, and every other one shown.

#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class GameObject;
}

namespace muster {

class KeepClear : public engine::Component {
  public:
    // The patch's radius in world units, about this object's position.
    float radius = 0;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // The patches that are enabled now.
    static const std::vector<KeepClear*>& active();
    // Whether a point lies on one of them, taking a prop's own reach as a margin.
    static bool covers(engine::Vec3 point, float margin);
};

class SceneryProp : public engine::Component {
  public:
    // How far the prop reaches out from its foot, in world units.
    float reach = 1.5f;
};

// Hides the props within the pieces that stand on a patch, and shows the others.
void clearScenery(const std::vector<engine::GameObject*>& pieces);

}  // namespace muster
