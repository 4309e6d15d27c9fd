/*
 * Checks the conversion between civil dates and day numbers counted from 1970-01-01, and the
 * reading of UTC time texts into milliseconds. Known pairs are converted both ways, then a long
 * walk over consecutive days checks that no date is skipped or repeated, using daysInMonth to
 * decide where a month ends. The leap year and month length test covers the rules that walk leans
 * on, and the last test covers which texts are accepted and which are refused.
 */
#include "platform/time/Calendar.h"

#include <gtest/gtest.h>

#include <optional>

namespace engine {
namespace {

TEST(Calendar, KnownDatesMapToTheirDayNumbersAndBack) {
    struct Case {
        CivilDate date;
        int64_t days;
    };
    // Several rows sit around the end of February: 1900 is no leap year, so 28 February and 1
    // March are neighbours, while in 2000 the 29th comes right before 1 March. The int64_t in the
    // last row is needed because 2,500,000 * 146,097 does not fit in 32 bits.
    const Case cases[] = {
        {{1970, 1, 1}, 0},
        {{1969, 12, 31}, -1},
        {{1900, 2, 28}, -25'509},
        {{1900, 3, 1}, -25'508},
        {{2000, 2, 29}, 11'016},
        {{2000, 3, 1}, 11'017},
        {{2024, 2, 29}, 19'782},
        {{2100, 3, 1}, 47'541},
        {{1600, 2, 29}, -135'081},
        {{1, 1, 1}, -719'162},
        {{0, 3, 1}, -719'468},
        {{9999, 12, 31}, 2'932'896},
        // 400 years are 146,097 days, in either direction and however far.
        {{-1'000'000, 3, 1}, -719'468 - 2500 * 146'097},
        {{1'000'000'000, 3, 1}, -719'468 + 2'500'000 * int64_t(146'097)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(daysFromCivil(c.date.year, c.date.month, c.date.day), c.days) << c.date.year;
        EXPECT_EQ(civilFromDays(c.days), c.date) << c.days;
    }
}

TEST(Calendar, EveryDayOfFiveThousandYearsFollowsTheOneBefore) {
    const int64_t first = daysFromCivil(-2000, 1, 1), last = daysFromCivil(3000, 12, 31);
    // Starting one day early gives the first date of the walk a predecessor to follow.
    CivilDate previous = civilFromDays(first - 1);
    for (int64_t days = first; days <= last; ++days) {
        const CivilDate date = civilFromDays(days);
        const bool nextDay =
            date.year == previous.year && date.month == previous.month && date.day == previous.day + 1;
        const bool nextMonth = date.year == previous.year && date.month == previous.month + 1 &&
                               date.day == 1 && previous.day == daysInMonth(previous.year, previous.month);
        const bool nextYear = date.year == previous.year + 1 && date.month == 1 && date.day == 1 &&
                              previous.month == 12 && previous.day == 31;
        // ASSERT stops at the first broken day; a non-fatal check could repeat the failure for
        // more than a million days.
        ASSERT_TRUE(nextDay || nextMonth || nextYear) << days;
        ASSERT_EQ(daysFromCivil(date.year, date.month, date.day), days);
        previous = date;
    }
}

TEST(Calendar, LeapYearsAndMonthLengths) {
    // Year 0 exists and the rules run on below it: -4 and -400 are leap years, while -100 is not,
    // just as 1900 is not.
    for (int64_t year : {2000, 2024, 1600, 0, -4, -400}) EXPECT_TRUE(isLeapYear(year)) << year;
    for (int64_t year : {1900, 2023, 2100, 1970, -1, -100}) EXPECT_FALSE(isLeapYear(year)) << year;
    EXPECT_EQ(daysInMonth(2024, 2), 29);
    EXPECT_EQ(daysInMonth(1900, 2), 28);
    EXPECT_EQ(daysInMonth(2023, 4), 30);
    EXPECT_EQ(daysInMonth(2023, 12), 31);
    // A month outside 1 to 12 has no days, rather than being an error.
    EXPECT_EQ(daysInMonth(2023, 0), 0);
    EXPECT_EQ(daysInMonth(2023, 13), 0);
    EXPECT_TRUE(isValidDate(2000, 2, 29));
    EXPECT_FALSE(isValidDate(1900, 2, 29));
    EXPECT_FALSE(isValidDate(2023, 4, 31));
    EXPECT_FALSE(isValidDate(2023, 1, 0));
}

TEST(Calendar, ReadsUtcTimeTexts) {
    struct Case {
        const char* text;
        std::optional<int64_t> millis;
    };
    // The count goes negative before 1970: 1969-12-31T23:59Z is one minute short of it, so
    // -60,000. Seconds and their fraction may be left out, but the other fields keep their full
    // width, the closing Z is required, and hour 24 and second 60 are refused.
    const Case cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"1970-01-01T00:00Z", 0},
        {"1969-12-31T23:59Z", -60'000},
        {"2030-01-01T12:00:00Z", 1'893'499'200'000},
        {"2030-01-01T12:00Z", 1'893'499'200'000},
        {"2024-02-29T23:59:59.5Z", 1'709'251'199'500},
        {"2024-02-29T23:59:59.5009Z", 1'709'251'199'500},  // finer than milliseconds is dropped
        {"9999-12-31T23:59:59.999Z", 253'402'300'799'999},
        {"0001-01-01T00:00:00Z", -62'135'596'800'000},
        // Not such a time, or no real date.
        {"2030-01-01 12:00:00Z", std::nullopt},
        {"2030-01-01T12:00:00", std::nullopt},
        {"2030-01-01T12:00:00+01:00", std::nullopt},
        {"2030-01-01T12:00:00Zjunk", std::nullopt},
        {"2030-01-01T12:00:00.Z", std::nullopt},
        {"2030-01-01T12:0Z", std::nullopt},
        {"2030-1-01T12:00Z", std::nullopt},
        {"+030-01-01T12:00Z", std::nullopt},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"1900-02-29T00:00:00Z", std::nullopt},
        {"2030-04-31T00:00:00Z", std::nullopt},
        {"2030-13-01T00:00:00Z", std::nullopt},
        {"2030-00-01T00:00:00Z", std::nullopt},
        {"2030-01-00T00:00:00Z", std::nullopt},
        {"2030-01-01T24:00:00Z", std::nullopt},
        {"2030-01-01T12:60Z", std::nullopt},
        {"2030-01-01T12:00:60Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseUtcMillis(c.text), c.millis) << c.text;
}

}  // namespace
}  // namespace engine
