#pragma once
// What a gate's label does to a crowd, as a player reads it: "+10" adds, "-10" takes away (not
// below none), "x3" multiplies, "/2" or "÷2" divides (rounding down).

#include <optional>
#include <string_view>

namespace muster::bot {

// The crowd after passing the gate; none for a label that reads as no operation.
std::optional<int> afterGate(std::string_view label, int crowd);

}  // namespace muster::bot
