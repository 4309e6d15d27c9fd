#pragma once
// Where a new chaser appears: behind the crowd, on the road it has come along, facing the way
// the crowd runs. The spawner keeps the crowd's heading as the sum of its quarter turns (0 at
// the start, +90 for a turn of direction 1, −90 for one of direction 2); the heading is brought
// into (−180, 180] first, so that two turns one way and two the other meet in one row, and the
// straight row is an offset from the crowd like the others.

#include "platform/math/Math.h"
#include "platform/time/Clocks.h"

namespace muster::placement {

constexpr float kBehind = 40;
// After a direction-1 turn the batches come a little nearer than the final pack.
constexpr float kBehindAfterLeft = 35;
constexpr float kAcross = 6;
constexpr float kAlong = 3;

struct Placement {
    float yaw = 0;  // degrees about the vertical axis
    engine::Vec3 position{0};
};

// The heading brought into (−180, 180].
float normaliseHeading(float angle);

// The yaw and world position (at height 0) of one chaser, with the crowd object at `crowd` and
// the heading `angle`; `last` for the final pack at the end of the track. It draws u in [−6, 6]
// and v in [−3, 3] first for every chaser, and u′, v′ afresh on the turned rows.
Placement place(float angle, engine::Vec3 crowd, bool last, engine::Random& random);

}  // namespace muster::placement
