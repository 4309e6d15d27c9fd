#pragma once
// Where each runner of a crowd stands: rows of a hexagon around the centre runner, the centre
// row widest, then pairs of shorter rows behind and ahead of it, each row offset by half a unit
// from its neighbours; slots nearest the centre runner come first, so that the runners who
// joined first keep the middle. Positions are in the crowd holder's local space.

#include <vector>

#include "platform/math/Math.h"

namespace muster::formation {

// The smallest number of rings m whose hexagon (3m² − 3m + 1 slots) holds n runners.
int ringsFor(int runners);
// n slots around the centre runner at (cx, cz), nearest first (ties keep their row order).
std::vector<engine::Vec3> slots(int runners, float cx, float cz);

}  // namespace muster::formation
