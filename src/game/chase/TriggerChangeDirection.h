#pragma once
// A marker at a corner of a backward track. Its world-axis box spans the road there: a chaser
// inside it turns with the track, and the crowd running past it tells the chaser spawner that
// the road now runs another way. `direction` is the sense of the turn: 1 takes a track that runs
// towards −z onto +x (a quarter turn to a yaw 90 less), 2 the other way; any other value turns
// nothing.

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace muster {

class TriggerChangeDirection : public engine::Component {
  public:
    int direction = 1;
    // The size of its box in world units.
    engine::Vec3 sizeCollider{1, 1, 1};

    // Whether the box centred on the marker contains the point, faces included.
    bool IsContact(engine::Vec3 point) const;
    // Whether the box overlaps another world-axis box of that centre and size (touching counts).
    bool IsContact(engine::Vec3 centre, engine::Vec3 size) const;
};

}  // namespace muster
