/*
 * Converts between civil dates and day counts by arithmetic alone, and builds the UTC time parser
 * on top. Both directions split time into 400-year eras of equal length and count years from
 * March, so they must use the same shift and month formula to stay inverses. `parseUtcMillis`
 * reads fields with `readDigits`, checks them, and only then calls `daysFromCivil`, which does no
 * checking.
 */
#include "platform/time/Calendar.h"

namespace engine {

namespace {
// Day 0 of the 400-year cycles below is 0000-03-01, this many days before 1970-01-01. Starting
// the year in March puts the leap day at its end.
constexpr int64_t kEpochShift = 719'468;
constexpr int64_t kDaysPerEra = 146'097;  // 400 years
}  // namespace

bool isLeapYear(int64_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int64_t year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Guards the table index below; the 0 also makes `isValidDate` refuse every day of such a
    // month.
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isValidDate(int64_t year, int month, int day) {
    return day >= 1 && day <= daysInMonth(year, month);
}

int64_t daysFromCivil(int64_t year, int month, int day) {
    // January and February count as the last months of the year before.
    year -= month <= 2;
    // Flooring keeps `yearOfEra` within 0 to 399 for negative years too: year -1 is year 399 of
    // era -1.
    const int64_t era = floorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 31 for April,
    // 61 for May.
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * kDaysPerEra + dayOfEra - kEpochShift;
}

CivilDate civilFromDays(int64_t days) {
    days += kEpochShift;
    const int64_t era = floorDiv(days, kDaysPerEra);
    const int64_t dayOfEra = days - era * kDaysPerEra;
    // Takes out the leap days so that the division by 365 does not run ahead. On the era's last
    // day, 146096 - 100 + 4 - 1 = 145999, which gives year 399 and not 400.
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month formula: day 30 gives 152 / 153 = 0, still March, and day 31 gives 157 /
    // 153 = 1, April.
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

std::optional<int> readDigits(std::string_view text, size_t at, size_t count) {
    // Testing `at` first keeps the subtraction from wrapping, and no sum is formed that could
    // overflow.
    if (at > text.size() || count > text.size() - at) return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

std::optional<int64_t> parseUtcMillis(std::string_view text) {
    auto digits = [&](size_t at, size_t count) { return readDigits(text, at, count); };
    auto is = [&](size_t at, char c) { return at < text.size() && text[at] == c; };
    auto year = digits(0, 4), month = digits(5, 2), day = digits(8, 2), hour = digits(11, 2),
         minute = digits(14, 2);
    if (!year || !month || !day || !hour || !minute || !is(4, '-') || !is(7, '-') || !is(10, 'T') ||
        !is(13, ':'))
        return std::nullopt;
    // The first position after the minutes, whose fields all have fixed places.
    size_t at = 16;
    int second = 0, millis = 0;
    if (is(at, ':')) {
        auto s = digits(at + 1, 2);
        if (!s) return std::nullopt;
        second = *s;
        at += 3;
        if (is(at, '.')) {
            ++at;
            // The scale runs 100, 10, 1, 0, so ".5" adds 500 and digits after the third add
            // nothing.
            int scale = 100;
            const size_t start = at;
            while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
                millis += (text[at] - '0') * scale;
                scale /= 10;
                ++at;
            }
            if (at == start) return std::nullopt;
        }
    }
    if (!is(at, 'Z') || at + 1 != text.size()) return std::nullopt;
    // The digits cannot be negative, so upper limits are enough for the time of day. A second of
    // 60 is refused.
    if (!isValidDate(*year, *month, *day) || *hour > 23 || *minute > 59 || second > 59) return std::nullopt;
    const int64_t days = daysFromCivil(*year, *month, *day);
    return ((days * 24 + *hour) * 60 + *minute) * 60'000 + int64_t(second) * 1000 + millis;
}

}  // namespace engine
