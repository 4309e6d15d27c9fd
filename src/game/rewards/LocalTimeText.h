#pragma once
// The stored form of a local date and time, for the reward timers ("time_logged",
// "last_time_spin", "next_time_spin"): "yyyy-MM-dd HH:mm:ss.fff" of the device's wall clock,
// culture-free, reading back to the same millisecond. Anything else does not parse.

#include <cstdint>
#include <optional>
#include <string>

namespace muster {

std::string formatLocalTime(int64_t localMillis);
std::optional<int64_t> parseLocalTime(const std::string& text);
// The device's local time now, from the engine's injected clock.
int64_t localNowMillis();

}  // namespace muster
