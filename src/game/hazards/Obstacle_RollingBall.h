#pragma once
// A ball that waits until something first enters its trigger, rolls to the first waypoint and
// then follows the rest of its path, and stays where it ends.

#include <vector>

#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/physics/TriggerListener.h"
#include "platform/scene/Component.h"

namespace muster {

class Obstacle_RollingBall : public engine::Component, public engine::TriggerListener {
  public:
    engine::Handle<engine::GameObject> theBall;
    std::vector<engine::Handle<engine::GameObject>> tranPaths;
    int32_t pathType = 0;  // 0 straight segments, 1 Catmull-Rom, 2 cubic Bézier
    float duration = 3;
    std::vector<engine::Vec3> pos;
    bool triggered = false;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace muster
