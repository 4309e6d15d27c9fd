#pragma once
// The crowd a level's road can bring together at most: the start crowd through its gate pairs
// and waiting runners in road order, taking the larger side of every pair. Every gate is
// monotone in the crowd (more in, never fewer out), so the larger side at each pair is also the
// line that ends largest. The level keeps as many resting runners as this line needs, so that
// its big gates take them from the pool instead of building them mid-run.

#include <set>
#include <string>
#include <vector>

#include "game/track/GateItem.h"

namespace engine {
class GameObject;
}

namespace muster {

struct RoadStep {
    bool pair = false;  // a gate pair, else a waiting runner that joins
    GateItem::Label left, right;
};

// The crowd after one gate (a loss takes no more than there are).
int afterGate(const GateItem::Label& gate, int crowd);

// The largest crowd along the best line, held to `cap` (nothing else caps a crowd).
int bestLinePeak(int startCrowd, const std::vector<RoadStep>& steps, int cap);

// The steps of the road built under `root`, in the order they were built; the templates its
// gates and waiting runners make runners of join `runnerTemplates`.
std::vector<RoadStep> roadSteps(const engine::GameObject& root, std::set<std::string>& runnerTemplates);

}  // namespace muster
