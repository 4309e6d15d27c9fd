#pragma once
// The proleptic Gregorian calendar in UTC: days since 1970-01-01 from a civil date and back, and
// the one UTC time text the configuration and the driver use. Any year an int64 day count
// reaches works, before 1970 too.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct CivilDate {
    int64_t year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    bool operator==(const CivilDate&) const = default;
};

inline constexpr int64_t kSecondsPerDay = 86'400;
inline constexpr int64_t kMillisPerDay = kSecondsPerDay * 1000;

// Division that rounds toward minus infinity, as day and second counts before 1970 need.
constexpr int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

bool isLeapYear(int64_t year);
// 28 to 31; 0 for a month outside 1 to 12.
int daysInMonth(int64_t year, int month);
// Days since 1970-01-01 (negative before it). The date is taken as given: check it first with
// `isValidDate` when it comes from outside.
int64_t daysFromCivil(int64_t year, int month, int day);
CivilDate civilFromDays(int64_t days);
bool isValidDate(int64_t year, int month, int day);

// The `count` decimal digits at `at` in `text` as a number, as the fixed fields of a date text
// are read; none when the text ends first or any of them is not a digit.
std::optional<int> readDigits(std::string_view text, size_t at, size_t count);

// "2030-01-01T12:00:00Z", seconds and a fraction of them optional after the minutes, to
// milliseconds since 1970 (the fraction truncated to milliseconds); none when the text is not
// such a time or names no real date.
std::optional<int64_t> parseUtcMillis(std::string_view text);

}  // namespace engine
