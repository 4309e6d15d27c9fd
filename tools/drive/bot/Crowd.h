#pragma once
// The player's crowd as the bot makes it out of the runners it sees. The crowd runs: its runners
// are those that moved forward since the last look, with the runners packed close around them.
// When none moved (a run that has just begun) it is the packed group at the start of the road. Runners
// outside it are waiting to be picked up.
//
// Directions come from the camera, flattened onto the ground: right is across the road as the
// player sees it, forward along the road the way the crowd runs, so a track's turns need no map.
// On a normal run the crowd runs away from the camera; in the backward mode it runs towards it,
// its chasers behind it at the far end of the view.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sight/Sight.h"

namespace muster::bot {

struct Crowd {
    int count = 0;
    engine::Vec3 centre{0};
    float halfWidth = 0;  // half its spread across the road, in world units
    engine::Vec3 forward{0, 0, 1};
    engine::Vec3 right{1, 0, 0};
    float pixelsPerUnit =
        0;  // how far the crowd's runners lie apart on the screen per unit across; 0 unknown
    std::vector<const engine::Sighting*> members;
    std::vector<const engine::Sighting*> waiting;

    // Where a world point lies from the crowd's centre: along the road, and across it.
    float ahead(engine::Vec3 p) const;
    float side(engine::Vec3 p) const;
};

// Which way the crowd runs, seen from the camera.
enum class Heading { AwayFromCamera, TowardsCamera };

class CrowdWatch {
  public:
    explicit CrowdWatch(Heading heading = Heading::AwayFromCamera) : heading_(heading) {}

    // Runners this close (world units) belong to one group.
    static constexpr float kPacked = 1.6f;
    // A runner that came this far forward since the last look runs with the crowd.
    static constexpr float kRunStep = 0.15f;

    // The crowd in this look (pointers into the view's marks); a count of 0 when no runner shows.
    Crowd see(const engine::SightView& view);
    Crowd see(const engine::SightView&& view) = delete;  // the crowd would point into a dead view
    void forget() { last_.clear(); }

  private:
    Heading heading_;
    std::unordered_map<uint64_t, engine::Vec3> last_;
};

}  // namespace muster::bot
