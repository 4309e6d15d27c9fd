#include "bot/Lane.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bot/Arithmetic.h"

namespace muster::bot {

namespace {

// The share of a crowd that a hazard takes when it overlaps `hit` of the crowd's `width`: those
// in its way, and some more for the jostle of a running crowd.
float takenShare(float hit, float width) {
    return hit > 0 ? std::min(1.0f, hit / width + 0.25f) : 0.0f;
}

// What losing the whole crowd weighs, in runners: more than any gate gives.
constexpr float kLost = 50;

float overlap(float a0, float a1, float b0, float b1) {
    return std::max(0.0f, std::min(a1, b1) - std::max(a0, b0));
}

}  // namespace

LaneChoice chooseLane(const std::vector<Ahead>& ahead, int crowd, float halfWidth, float previous, float bias,
                      const LaneRules& rules) {
    // The next gate pair: the nearest gate ahead and those beside it.
    const Ahead* nearest = nullptr;
    for (auto& a : ahead)
        if (a.kind == "gate" && a.nearEnd > 0 && a.nearEnd < rules.gateHorizon &&
            (!nearest || a.nearEnd < nearest->nearEnd))
            nearest = &a;
    std::vector<const Ahead*> pair;
    float horizon = rules.horizon;
    float low = -rules.reach, high = rules.reach;
    if (nearest) {
        for (auto& a : ahead)
            if (a.kind == "gate" && std::fabs(a.nearEnd - nearest->nearEnd) < 2) pair.push_back(&a);
        horizon = nearest->farEnd;
        // The pair spans the road: stay within it.
        float spanLow = std::numeric_limits<float>::max(), spanHigh = -spanLow;
        for (auto* g : pair) {
            spanLow = std::min(spanLow, g->left);
            spanHigh = std::max(spanHigh, g->right);
        }
        low = std::max(low, spanLow + halfWidth);
        high = std::min(high, spanHigh - halfWidth);
        if (low > high) low = high = (spanLow + spanHigh) / 2;
    }

    // Triggers just before a hazard: one that bars the road opens it, one that hangs overhead
    // drops it.
    std::vector<std::pair<const Ahead*, const Ahead*>> ways, drops;
    for (auto& t : ahead) {
        if (t.kind != "trigger" || t.nearEnd <= 0 || t.nearEnd > horizon) continue;
        for (auto& d : ahead) {
            if ((d.kind != "hazard" && d.kind != "enemy") || d.nearEnd <= t.farEnd ||
                d.nearEnd >= t.farEnd + rules.barredWithin)
                continue;
            if (d.above > rules.headroom)
                drops.emplace_back(&t, &d);
            else if (d.right - d.left >= rules.barring)
                ways.emplace_back(&t, &d);
        }
    }

    const float width = 2 * halfWidth + 0.01f;
    LaneChoice best;
    float bestCost = std::numeric_limits<float>::max();
    for (float s = low; s <= high + 1e-4f; s += rules.step) {
        const float l = s - halfWidth, r = s + halfWidth;
        auto reaches = [&](const Ahead& a) {
            float centre = (a.left + a.right) / 2;
            return a.nearEnd > 0 && centre >= l - 0.6f && centre <= r + 0.6f;
        };
        auto opened = [&](const Ahead& hazard) {
            for (auto& [trigger, barrier] : ways)
                if (barrier == &hazard && reaches(*trigger)) return true;
            // Overhead and fired by a trigger: it comes down only if this line fires it.
            bool dropped = false, droppable = false;
            for (auto& [trigger, hanging] : drops)
                if (hanging == &hazard) {
                    droppable = true;
                    dropped = dropped || overlap(l - rules.hazardMargin, r + rules.hazardMargin,
                                                 trigger->left, trigger->right) > 0;
                }
            return droppable && !dropped;
        };
        float cost = 0;
        // The runners that come through the hazards before the gate; the gate then works on them.
        float left = float(crowd);
        for (auto& a : ahead) {
            if (a.farEnd < -1 || a.nearEnd > horizon) continue;
            if (a.kind == "hazard" || a.kind == "enemy") {
                if (opened(a)) continue;
                float m = rules.hazardMargin;
                left -= float(crowd) * takenShare(overlap(l, r, a.left - m, a.right + m), width);
                float swept =
                    overlap(l, r, std::min(a.left, a.sweepLeft) - m, std::max(a.right, a.sweepRight) + m);
                cost += rules.sweepWeight * float(crowd) * std::min(1.0f, swept / width);
                continue;
            }
            if (!reaches(a)) continue;
            if (a.kind == "key") cost -= 3;
            if (a.kind == "spawner") cost -= 4;
            if (a.kind == "runner") cost -= 1;
        }
        const int through = std::max(0, int(std::lround(left)));
        float worth = float(through);
        if (!pair.empty()) {
            // Through the gate that holds most of the crowd; the share that spills into the other
            // risks the difference.
            const Ahead* gate = pair[0];
            for (auto* g : pair)
                if (overlap(l, r, g->left, g->right) > overlap(l, r, gate->left, gate->right)) gate = g;
            worth = float(afterGate(gate->label, through).value_or(through));
            for (auto* g : pair) {
                if (g == gate) continue;
                float spill = std::min(1.0f, overlap(l, r, g->left, g->right) / width);
                float other = float(afterGate(g->label, through).value_or(through));
                cost += spill * std::max(0.0f, worth - other);
            }
        }
        cost -= worth;
        if (through == 0) cost += kLost;
        cost += 0.05f * std::fabs(s) + 0.1f * std::fabs(s - previous) + 0.01f * std::fabs(s - bias);
        if (cost < bestCost) {
            bestCost = cost;
            best = {s, worth};
        }
    }
    return best;
}

}  // namespace muster::bot
