#include "bot/Lane.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "bot/Arithmetic.h"

namespace muster::bot {

namespace {

// What a hazard is expected to take from a crowd that runs into it; all of a small crowd, and
// then the run is lost, which weighs more than any gate.
float hazardCost(int crowd) {
    float taken = 0.5f * float(crowd) + 5;
    return taken >= float(crowd) ? float(crowd) + 50 : taken;
}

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

    // Triggers just before a hazard that bars the road.
    std::vector<const Ahead*> ways;
    for (auto& t : ahead) {
        if (t.kind != "trigger" || t.nearEnd <= 0 || t.nearEnd > horizon) continue;
        for (auto& d : ahead)
            if ((d.kind == "hazard" || d.kind == "enemy") && d.right - d.left >= rules.barring &&
                d.nearEnd > t.farEnd && d.nearEnd < t.farEnd + rules.barredWithin) {
                ways.push_back(&t);
                break;
            }
    }

    const float width = 2 * halfWidth + 0.01f;
    LaneChoice best;
    float bestCost = std::numeric_limits<float>::max();
    for (float s = low; s <= high + 1e-4f; s += rules.step) {
        const float l = s - halfWidth, r = s + halfWidth;
        float worth = float(crowd);
        float cost = 0;
        if (!pair.empty()) {
            // Through the gate that holds most of the crowd; the share that spills into the other
            // risks the difference.
            const Ahead* through = pair[0];
            for (auto* g : pair)
                if (overlap(l, r, g->left, g->right) > overlap(l, r, through->left, through->right))
                    through = g;
            worth = float(afterGate(through->label, crowd).value_or(crowd));
            for (auto* g : pair) {
                if (g == through) continue;
                float spill = std::min(1.0f, overlap(l, r, g->left, g->right) / width);
                float other = float(afterGate(g->label, crowd).value_or(crowd));
                cost += spill * std::max(0.0f, worth - other);
            }
        }
        cost -= worth;
        for (auto& a : ahead) {
            if (a.farEnd < -1 || a.nearEnd > horizon) continue;
            bool danger = a.kind == "hazard" || a.kind == "enemy";
            if (danger) {
                float m = rules.hazardMargin;
                float hit = overlap(l, r, a.left - m, a.right + m);
                if (hit > 0) cost += hazardCost(crowd) * std::min(1.0f, hit / width + 0.25f);
                float swept =
                    overlap(l, r, std::min(a.left, a.sweepLeft) - m, std::max(a.right, a.sweepRight) + m);
                cost += rules.sweepWeight * hazardCost(crowd) * std::min(1.0f, swept / width);
                continue;
            }
            if (a.nearEnd <= 0) continue;
            float centre = (a.left + a.right) / 2;
            bool reached = centre >= l - 0.6f && centre <= r + 0.6f;
            if (!reached) continue;
            if (a.kind == "key") cost -= 3;
            if (a.kind == "spawner") cost -= 4;
            if (a.kind == "runner") cost -= 1;
            if (std::find(ways.begin(), ways.end(), &a) != ways.end()) cost -= 0.8f * hazardCost(crowd);
        }
        cost += 0.05f * std::fabs(s) + 0.1f * std::fabs(s - previous) + 0.01f * std::fabs(s - bias);
        if (cost < bestCost) {
            bestCost = cost;
            best = {s, worth};
        }
    }
    return best;
}

}  // namespace muster::bot
