#pragma once
// The arithmetic of ad-revenue reporting, apart from where its inputs are stored: scaling a paid
// value by the reported share, the revenue chunk over the three networks' accumulators, and the
// lifetime milestones an impression crosses. AdMob values are 64-bit counts of billionths of the
// currency unit (its accumulator keeps whole units); the others are US dollars. Pure functions.

#include <cstdint>
#include <span>
#include <vector>

namespace muster {

enum class RevenueNetwork { Admob, Iron, Max };

// The accumulated revenue since the last chunk event: AdMob in whole value units, the others in
// US dollars, as the settings store keeps them.
struct RevenueAccumulators {
    float admob = 0;
    float iron = 0;
    float max = 0;
};

// `value` × `percent` / 100 in 64-bit arithmetic, truncated toward zero (clamped rather than
// overflowing for values no network pays).
int64_t scaleAdmobValue(int64_t value, int percent);

// One impression's share of a chunk: the revenue since the last chunk with this impression, and
// the accumulators to store.
struct RevenueChunk {
    double ltv = 0;
    bool reached = false;  // ltv reached the chunk: every accumulator goes back to 0
    RevenueAccumulators after;
};
// An AdMob impression of `scaled` value units over the divisor.
RevenueChunk addAdmobRevenue(RevenueAccumulators before, int64_t scaled, int64_t divisor, float chunk);
// An ironSource or MAX impression of `dollars`.
RevenueChunk addDollarRevenue(RevenueAccumulators before, RevenueNetwork network, double dollars,
                              int64_t divisor, float chunk);

// The indexes of the milestones that the lifetime revenue passes on its way from `prev` to
// `curr` (each threshold t with prev < t ≤ curr), ascending.
std::vector<int> crossedMilestones(float prev, float curr, std::span<const float> thresholds);

}  // namespace muster
