// Fuzz target: a threshold list of any text changes only the thresholds it reads, each to a
// finite value, and the reading is complete only when it had enough items.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/analytics/revenue/RevenueThresholds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::array<float, 5> into{-1, -1, -1, -1, -1};
    muster::ThresholdParse parse = muster::parseThresholds(text, into);
    if (parse.complete && !parse.enough) std::abort();
    for (float value : into)
        if (!std::isfinite(value)) std::abort();
    if (!parse.enough)
        for (float value : into)
            if (value != -1) std::abort();
    return 0;
}
