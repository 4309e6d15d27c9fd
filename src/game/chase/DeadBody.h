#pragma once
// The burst of a chaser: the parts of its figure as loose rigid bodies, thrown up and away
// from the way the chaser was running, to tumble on the road until the pool takes them back.
// Every use starts from the pose the parts had in the template, at rest.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class RigidBody;
}

namespace muster {

class DeadBody : public engine::Component {
  public:
    static constexpr float kLift = 3;
    static constexpr float kSideways = 3;

    bool hasInit = false;
    std::vector<engine::Handle<engine::RigidBody>> bodyPart;
    std::vector<engine::Vec3> originPositions;
    std::vector<engine::Vec3> originEulers;

    // Throws the parts: `direction` is the sense of the last corner the chaser turned at
    // (1 or 2; anything else, straight on), `force` the reach of the random part of the throw.
    void Active(float force, int direction);

    void onEnable() override;
    void onDisable() override;
    // Bursts shown now.
    static long liveCount();
};

}  // namespace muster
