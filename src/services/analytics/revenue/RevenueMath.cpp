/*
 * Computes scaled values, chunk sums and milestone crossings from its arguments alone, leaving
 * storage and events to the caller. Both chunk functions bring the AdMob units to dollars with the
 * divisor, which must not be 0, and add the other two networks. When the chunk is reached they
 * return early with `after` still all zeros, which is the state to store.
 */
#include "services/analytics/revenue/RevenueMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace muster {

namespace {
constexpr int kPercent = 100;
// The AdMob accumulator holds a whole number of units in a 32-bit reading.
constexpr double kMostAdmobUnits = std::numeric_limits<int32_t>::max();
}  // namespace

int64_t scaleAdmobValue(int64_t value, int percent) {
    // value = whole × 100 + rest, both with value's sign, so the product truncates exactly as
    // value × percent / 100 would, without the product's overflow.
    const int64_t whole = value / kPercent;
    // For 1,234,567 at 50 percent, `whole` is 12,345 and `rest` 67: 617,250 + 33 = 617,283.
    const int64_t rest = value % kPercent;
    int64_t scaled = 0;
    if (__builtin_mul_overflow(whole, int64_t(percent), &scaled) ||
        __builtin_add_overflow(scaled, rest * percent / kPercent, &scaled))
        return (value < 0) == (percent < 0) ? std::numeric_limits<int64_t>::max()
                                            : std::numeric_limits<int64_t>::min();
    return scaled;
}

// With 10,000,000 units stored, 0.005 dollars from ironSource and 20,000,000 new units over a
// divisor of 1,000,000,000, `ltv` is about 0.035. Below a chunk of 0.04, `after.admob` becomes
// 30,000,000.
RevenueChunk addAdmobRevenue(RevenueAccumulators before, int64_t scaled, int64_t divisor, float chunk) {
    const double admobUnits = double(before.admob) + double(scaled);
    RevenueChunk result;
    result.ltv = double(before.max) + double(before.iron) + admobUnits / double(divisor);
    result.reached = result.ltv >= chunk;
    if (result.reached) return result;
    result.after = before;
    result.after.admob = float(std::clamp(std::trunc(admobUnits), -kMostAdmobUnits, kMostAdmobUnits));
    return result;
}

RevenueChunk addDollarRevenue(RevenueAccumulators before, RevenueNetwork network, double dollars,
                              int64_t divisor, float chunk) {
    RevenueChunk result;
    result.ltv = dollars + double(before.iron) + double(before.max) + double(before.admob) / double(divisor);
    result.reached = result.ltv >= chunk;
    if (result.reached) return result;
    result.after = before;
    // Every network but `Max` lands in the ironSource accumulator, so AdMob impressions must go
    // through `addAdmobRevenue`.
    if (network == RevenueNetwork::Max)
        result.after.max = float(double(before.max) + dollars);
    else
        result.after.iron = float(double(before.iron) + dollars);
    return result;
}

// The lower bound is strict because a threshold equal to `prev` was already crossed when the total
// arrived there. The thresholds need not be sorted; the indexes ascend either way.
std::vector<int> crossedMilestones(float prev, float curr, std::span<const float> thresholds) {
    std::vector<int> crossed;
    for (size_t i = 0; i < thresholds.size(); ++i)
        if (prev < thresholds[i] && thresholds[i] <= curr) crossed.push_back(int(i));
    return crossed;
}

}  // namespace muster
