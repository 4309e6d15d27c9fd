#pragma once
// The online-time page's "date" header, read with the exact form "ddd, dd MMM yyyy HH:mm:ss 'GMT'"
// (English day and month names, two-digit day, a four-digit year) as UTC.

#include <cstdint>
#include <optional>
#include <string_view>

namespace muster {

// UTC milliseconds since 1970, or none when the text does not have that exact form or is no date.
std::optional<int64_t> parseHttpDate(std::string_view text);

}  // namespace muster
