/*
 * Converts between numbers and text with std::from_chars and std::to_chars, which ignore the
 * locale. The public functions pick a type and forward to shared templates; parsing first strips
 * blanks and a plus sign, then demands that the whole remainder be consumed. Failure is reported
 * as an empty optional, and no state is kept between calls.
 */
#include "platform/text/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "platform/text/Strings.h"

namespace engine {
namespace {

// Room for any int64, or any double in shortest or fixed form with a sane number of decimals.
constexpr size_t kNumberBuffer = 400;
// Keeps fixed output inside the buffer: a sign, 309 integer digits, a point and 20 decimals need
// 331 characters.
constexpr int kMaxFixedDecimals = 20;

// The text without its surrounding blanks and a leading '+', which from_chars does not take.
// A '+' followed by another sign is left in place so that it fails.
std::string_view numberBody(std::string_view text) {
    text = trim(text);
    // Stripping the plus from "+-5" would leave "-5", which parses. A lone "+" becomes empty,
    // which the callers reject.
    if (!text.empty() && text.front() == '+' && (text.size() < 2 || text[1] != '-')) text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> parseIntegral(std::string_view text) {
    text = numberBody(text);
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so without the end test "12abc" would
    // pass as 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> parseFloating(std::string_view text) {
    text = numberBody(text);
    if (text.empty()) return std::nullopt;
    bool negative = text.front() == '-';
    std::string_view unsignedPart = negative ? text.substr(1) : text;
    // The words must be matched before the character filter below, which refuses letters other
    // than e.
    if (equalsIgnoreCase(unsignedPart, "Infinity") || equalsIgnoreCase(unsignedPart, "inf"))
        return negative ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
    if (equalsIgnoreCase(unsignedPart, "NaN")) return std::numeric_limits<T>::quiet_NaN();
    // Only digits, one point and an exponent: from_chars would also take "nan(...)" and the like.
    for (char c : unsignedPart)
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'))
            return std::nullopt;
    T value{};
    // Parses `text`, not `unsignedPart`, so the minus sign counts. The filter checks characters
    // only; misplaced ones such as in "1e5e" fail here.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::string printShortest(T value) {
    if constexpr (std::is_floating_point_v<T>) {
        // Handled apart because to_chars has its own spellings, "nan" and "inf".
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    }
    std::array<char, kNumberBuffer> buffer;
    // Without a precision argument, to_chars gives a floating value its shortest round-trip form.
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

std::optional<int32_t> tryParseInt(std::string_view text) {
    return parseIntegral<int32_t>(text);
}
std::optional<int64_t> tryParseLong(std::string_view text) {
    return parseIntegral<int64_t>(text);
}
// Reads directly as float, so "1e39" gives none although it fits a double.
std::optional<float> tryParseFloat(std::string_view text) {
    return parseFloating<float>(text);
}
std::optional<double> tryParseDouble(std::string_view text) {
    return parseFloating<double>(text);
}

std::string toText(int32_t value) {
    return printShortest(value);
}
std::string toText(int64_t value) {
    return printShortest(value);
}
// Stays a float down to to_chars; widened to double, 0.1f would print as "0.10000000149011612".
std::string toText(float value) {
    return printShortest(value);
}
std::string toText(double value) {
    return printShortest(value);
}

// The sign survives rounding: -0.001 with 2 decimals gives "-0.00".
std::string toFixed(double value, int decimals) {
    if (std::isnan(value) || std::isinf(value)) return printShortest(value);
    // Out-of-range counts are clamped, not refused: -3 acts as 0 and 50 as 20.
    decimals = decimals < 0 ? 0 : (decimals > kMaxFixedDecimals ? kMaxFixedDecimals : decimals);
    std::array<char, kNumberBuffer> buffer;
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                                decimals);
    // On an error the buffer holds no usable text, so the shortest form is returned instead.
    if (result.ec != std::errc()) return printShortest(value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace engine
