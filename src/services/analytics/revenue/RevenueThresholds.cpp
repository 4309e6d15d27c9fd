/*
 * Splits a comma-separated list and writes its leading numbers, as dollars, straight into the
 * caller's thresholds; surplus items are ignored.
 */
#include "services/analytics/revenue/RevenueThresholds.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace muster {

namespace {
constexpr float kUnitsPerDollar = 10000;
}

ThresholdParse parseThresholds(std::string_view text, std::span<float> into) {
    std::vector<std::string> items = engine::split(text, ',', engine::SplitMode::DropEmpty);
    ThresholdParse result;
    if (items.size() < into.size()) return result;
    result.enough = true;
    for (size_t i = 0; i < into.size(); ++i) {
        std::optional<int32_t> units = engine::tryParseInt(items[i]);
        // For three thresholds, "1000,x,10" sets the first to 0.1 and stops, with `enough` true
        // and `complete` false.
        if (!units) return result;
        into[i] = float(*units) / kUnitsPerDollar;
    }
    result.complete = true;
    return result;
}

}  // namespace muster
