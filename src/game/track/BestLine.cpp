#include "game/track/BestLine.h"

#include <algorithm>
#include <set>

#include "game/crowd/AllySpawner.h"
#include "platform/scene/GameObject.h"

namespace muster {

int afterGate(const GateItem::Label& gate, int crowd) {
    int64_t n = crowd;
    switch (gate.type) {
        case MathType::Add:
            n += gate.amount;
            break;
        case MathType::Sub:
            n = std::max<int64_t>(0, n - gate.amount);
            break;
        case MathType::Mul:
            n *= gate.amount;
            break;
    }
    return int(std::min<int64_t>(n, INT32_MAX));
}

int bestLinePeak(int startCrowd, const std::vector<RoadStep>& steps, int cap) {
    int crowd = std::min(startCrowd, cap);
    int peak = crowd;
    for (const RoadStep& step : steps) {
        crowd = step.pair ? std::max(afterGate(step.left, crowd), afterGate(step.right, crowd)) : crowd + 1;
        crowd = std::min(crowd, cap);
        peak = std::max(peak, crowd);
    }
    return peak;
}

namespace {
// Depth first, in child order: the order the level builder made the items in.
struct Walk {
    std::vector<RoadStep> out;
    std::set<const GateItem*> seen;
    std::set<std::string>& runners;
};

void walk(const engine::GameObject& o, Walk& w) {
    std::vector<RoadStep>& out = w.out;
    std::set<const GateItem*>& seen = w.seen;
    if (const AllySpawner* spawner = o.getComponent<AllySpawner>()) {
        out.push_back({});
        w.runners.insert(spawner->aiCharacters.begin(), spawner->aiCharacters.end());
    }
    if (const GateItem* gate = o.getComponent<GateItem>(); gate && !seen.count(gate)) {
        w.runners.insert(gate->allyObj.begin(), gate->allyObj.end());
        const GateItem* other = gate->otherGate.get();
        seen.insert(gate);
        RoadStep step{
            .pair = true, .left = {gate->typeGate, gate->amount}, .right = {gate->typeGate, gate->amount}};
        if (other) {
            seen.insert(other);
            step.right = {other->typeGate, other->amount};
        }
        out.push_back(step);
    }
    for (auto& child : o.children()) walk(*child, w);
}
}  // namespace

std::vector<RoadStep> roadSteps(const engine::GameObject& root, std::set<std::string>& runnerTemplates) {
    Walk w{.runners = runnerTemplates};
    walk(root, w);
    return std::move(w.out);
}

}  // namespace muster
