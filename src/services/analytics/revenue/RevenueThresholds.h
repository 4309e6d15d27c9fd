#pragma once
// The revenue thresholds as remote configuration and the settings give them: a list of whole
// numbers in ten-thousandths of a US dollar separated by "," ("1000,40,10" is 0.1, 0.004 and
// 0.001 dollars). Pure functions, so that the settings at creation and the remote parser read
// them alike.

#include <span>
#include <string_view>

namespace muster {

struct ThresholdParse {
    bool enough = false;    // the text held at least as many items as there are thresholds
    bool complete = false;  // ... and every one of them was a number
};

// Reads the first `into.size()` items of `text` (empty items dropped) into `into`, in order.
// Fewer items change nothing. An item that is not a whole number ends the reading: the items
// before it keep their new values, the later thresholds their old ones.
ThresholdParse parseThresholds(std::string_view text, std::span<float> into);

}  // namespace muster
