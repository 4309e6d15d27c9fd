#pragma once
// What the driver reports of the battle board: the `board` record (the battle's state, each
// ally tile with its index, screen centre and unit, the enemies, both sides' health sums, and
// where the plane and the supply flyer show on the screen; each unit with its instance id, and
// whether the board lists it and it shows), and the battle's live counts for
// the `stats` record. Screen points are pixels from the top left, as pointer positions are.

#include <string>

namespace engine {
class Engine;
}

namespace muster::drive {

// The `board` record's data as JSON text; `{"state": "NONE"}` with nothing else when the level
// has no board.
std::string boardRecord(engine::Engine& engine);

struct BattleCounts {
    long fighters = 0;     // units of either side that are fighting now
    long projectiles = 0;  // battle projectiles in the scene, flying or showing their impact
    long particles = 0;    // live particles of every active particle system
};
BattleCounts battleCounts(engine::Engine& engine);

}  // namespace muster::drive
