/*
 * Checks number parsing and printing against tables of texts and by round trip. The table loops
 * feed one text to every reader of a family, so the optional form and the fallback form are held
 * to the same expected value. Printing is tested by exact text first and then by reading the
 * printed text back, which ties the two halves together.
 */
#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(Numbers, ParsesIntegersOrGivesTheFallback) {
    struct Case {
        const char* text;
        std::optional<int64_t> asLong;
        std::optional<int32_t> asInt;
    };
    const Case cases[] = {
        {"42", 42, 42},
        {"  -17\t", -17, -17},
        {"+8", 8, 8},
        {"0", 0, 0},
        {"2147483647", 2147483647, 2147483647},
        {"2147483648", 2147483648LL, std::nullopt},  // past int32
        {"-9223372036854775808", std::numeric_limits<int64_t>::min(), std::nullopt},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"1.5", std::nullopt, std::nullopt},
        {"+-3", std::nullopt, std::nullopt},
        {"--3", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"1,000", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tryParseLong(c.text), c.asLong);
        EXPECT_EQ(tryParseInt(c.text), c.asInt);
        // -99 occurs in no row, so getting it can only mean the fallback was used. For 2147483648
        // the long reader gives the number while both int readers refuse it instead of wrapping.
        EXPECT_EQ(parseInt(c.text, -99), c.asInt.value_or(-99));
    }
}

TEST(Numbers, ParsesFloatsOrGivesTheFallback) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"0.8", 0.8},          {"-1.25", -1.25},
        {" 3 ", 3.0},          {"1e3", 1000.0},
        {"+2.5E-1", 0.25},     {".5", 0.5},
        {"5.", 5.0},           {"", std::nullopt},
        {"1,5", std::nullopt}, {"1.2.3", std::nullopt},
        {"abc", std::nullopt}, {"nan(1)", std::nullopt},
        {"1e", std::nullopt},  {"0x1p3", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tryParseDouble(c.text), c.value);
        // The float reader is compared with the double narrowed to float, because 0.8 as a float
        // does not equal 0.8 as a double. 7 is in no row, so it marks the fallback.
        if (c.value)
            EXPECT_EQ(parseFloat(c.text, 7.f), float(*c.value));
        else
            EXPECT_EQ(parseFloat(c.text, 7.f), 7.f);
    }
    EXPECT_EQ(parseFloat("1e39", -1.f), -1.f);  // beyond float
    EXPECT_TRUE(std::isinf(parseDouble("-Infinity")));
    EXPECT_TRUE(std::isnan(parseDouble("NaN")));
}

TEST(Numbers, PrintsShortestRoundTrip) {
    EXPECT_EQ(toText(0.1f), "0.1");
    EXPECT_EQ(toText(0.8f), "0.8");
    EXPECT_EQ(toText(1.0f), "1");
    EXPECT_EQ(toText(-2.5), "-2.5");
    EXPECT_EQ(toText(0.1), "0.1");
    EXPECT_EQ(toText(int32_t(-42)), "-42");
    EXPECT_EQ(toText(int64_t(1'893'499'200'000)), "1893499200000");
    EXPECT_EQ(toText(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(toText(std::nan("")), "NaN");
    EXPECT_EQ(toFixed(2.5, 2), "2.50");
    EXPECT_EQ(toFixed(1234.5678, 0), "1235");

    // Equality is exact: the shortest text still has to carry enough digits to pick out the same
    // value, even for the largest float and the smallest positive double.
    for (float f : {0.1f, 1.f / 3.f, 123456.789f, 1e-7f, 3.4028235e38f, -0.0f})
        EXPECT_EQ(parseFloat(toText(f), 99.f), f) << toText(f);
    for (double d : {0.1, 1.0 / 3.0, 1e300, 5e-324, 123456789.123456789})
        EXPECT_EQ(parseDouble(toText(d), 99.0), d) << toText(d);
}

}  // namespace
}  // namespace engine
