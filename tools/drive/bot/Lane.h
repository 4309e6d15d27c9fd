#pragma once
// Where across the road the crowd should run: the line that brings the most runners through the
// next gate pair, clear of hazards and enemies, picking up the key, spawners and waiting runners
// on the way when they cost nothing. A trigger just before a hazard that bars most of the road is
// taken as the way past it (a button that opens a barrier or lowers a bridge). A hazard that
// hangs over the crowd's heads cannot touch it as it stands; a trigger just before one drops
// it (a crusher's button), so such a hazard counts only on a line that touches its trigger.
// Other triggers are left to chance. A pure choice over what lies ahead, in the crowd's frame:
// every offset is across the road from the crowd's centre, in world units, right positive.

#include <string>
#include <vector>

namespace muster::bot {

struct Ahead {
    std::string kind;   // as the marks name it: "gate", "hazard", "enemy", "key", "spawner", "runner", ...
    std::string label;  // a gate's operation
    float nearEnd = 0;  // how far along the road it begins and ends
    float farEnd = 0;
    float left = 0;  // where across the road it begins and ends when the crowd gets there
    float right = 0;
    // For a thing that moves across the road: the span it has been seen to sweep; else the same
    // as left and right.
    float sweepLeft = 0;
    float sweepRight = 0;
    // How far above the crowd's feet its lowest part is, in world units.
    float above = 0;
};

struct LaneChoice {
    float offset = 0;  // where to go, across the road from the crowd's centre
    float worth = 0;   // the runners the line is expected to bring through the next gate
};

struct LaneRules {
    float reach = 14;           // the farthest offset considered either way: a whole road across
    float step = 0.25f;         // between the offsets considered
    float horizon = 30;         // how far ahead anything counts without a gate in sight
    float gateHorizon = 45;     // how far ahead a gate pair counts
    float hazardMargin = 0.6f;  // kept clear of a hazard on each side
    float sweepWeight = 0.3f;   // how much the rest of a moving hazard's sweep counts against a line
    float barring = 8;          // a hazard this wide bars the road
    float barredWithin = 25;    // how far beyond a trigger a barring hazard makes it the way past
    float headroom = 2.5f;      // a hazard whose lowest part is higher than this hangs overhead
};

// `crowd` runners spread `halfWidth` either side of the centre; `previous` is the last choice
// (kept unless another line is clearly better) and `bias` the bot's random leaning between lines
// that are worth the same.
LaneChoice chooseLane(const std::vector<Ahead>& ahead, int crowd, float halfWidth, float previous, float bias,
                      const LaneRules& rules = {});

}  // namespace muster::bot
