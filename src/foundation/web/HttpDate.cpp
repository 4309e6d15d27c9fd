/*
 * Parses a fixed-width date by position: separators first, then names and digits, then ranges, and
 * last the weekday against the computed date. Any mismatch gives no value.
 */
#include "foundation/web/HttpDate.h"

#include <array>

#include "foundation/DateTime.h"
#include "platform/time/Calendar.h"

namespace muster {

namespace {
constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// "Sun, 06 Nov 1994 08:49:37 GMT"
constexpr size_t kLength = 29;

// The position in the table is the result, so Sunday and January are 0; matching is exact, and
// "sun" finds nothing.
template <size_t N>
std::optional<int> indexOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return int(i);
    return std::nullopt;
}
}  // namespace

std::optional<int64_t> parseHttpDate(std::string_view text) {
    // The length test must come first, since the indexing and substr calls after it rely on all 29
    // characters being there.
    if (text.size() != kLength || text.substr(3, 2) != ", " || text[7] != ' ' || text[11] != ' ' ||
        text[16] != ' ' || text[19] != ':' || text[22] != ':' || text.substr(25) != " GMT")
        return std::nullopt;
    auto weekday = indexOf(kDays, text.substr(0, 3));
    auto month = indexOf(kMonths, text.substr(8, 3));
    using engine::readDigits;
    auto day = readDigits(text, 5, 2), year = readDigits(text, 12, 4), hour = readDigits(text, 17, 2),
         minute = readDigits(text, 20, 2), second = readDigits(text, 23, 2);
    if (!weekday || !month || !day || !year || !hour || !minute || !second) return std::nullopt;
    // Months count from 0 in the table, hence the + 1. A leap second, written as 60, is refused.
    if (*year < 1 || !engine::isValidDate(*year, *month + 1, *day) || *hour > 23 || *minute > 59 ||
        *second > 59)
        return std::nullopt;
    DateTime time =
        DateTime::fromCivil(*year, *month + 1, *day, *hour, *minute, *second, 0, DateTimeKind::Utc);
    // The day name must match the date, as an exact parse demands.
    int64_t days = time.unixSeconds() / 86'400 - (time.unixSeconds() % 86'400 < 0 ? 1 : 0);
    // Day 0 gives 11 % 7 = 4, "Thu". The added 7 keeps dates before 1970 from going negative: day
    // -1 gives 10 % 7 = 3, "Wed".
    int64_t computed = ((days % 7) + 7 + 4) % 7;  // 1970-01-01 was a Thursday
    if (computed != *weekday) return std::nullopt;
    return time.unixMillis();
}

}  // namespace muster
