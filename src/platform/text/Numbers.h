#pragma once
// Culture-free number texts: the one place where numbers become text and text becomes numbers.
// Parsing accepts surrounding blanks, one leading sign and plain decimal digits (floats also a
// point, an exponent, "Infinity" and "NaN"); anything else, or a value out of range, gives the
// caller's fallback. Printing never depends on the machine's locale, and floats print as the
// shortest text that reads back to the same value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::optional<int32_t> tryParseInt(std::string_view text);
std::optional<int64_t> tryParseLong(std::string_view text);
std::optional<float> tryParseFloat(std::string_view text);
std::optional<double> tryParseDouble(std::string_view text);

inline int32_t parseInt(std::string_view text, int32_t fallback = 0) {
    return tryParseInt(text).value_or(fallback);
}
inline int64_t parseLong(std::string_view text, int64_t fallback = 0) {
    return tryParseLong(text).value_or(fallback);
}
inline float parseFloat(std::string_view text, float fallback = 0) {
    return tryParseFloat(text).value_or(fallback);
}
inline double parseDouble(std::string_view text, double fallback = 0) {
    return tryParseDouble(text).value_or(fallback);
}

std::string toText(int32_t value);
std::string toText(int64_t value);
// Shortest round-trip form: 0.1f prints "0.1", 1e20f prints "1e+20"; infinities print
// "Infinity" and "-Infinity", not-a-number "NaN".
std::string toText(float value);
std::string toText(double value);
// A fixed number of decimals, rounded: toFixed(2.345, 2) gives "2.35" (or "2.34" where the
// binary value lies below the half).
std::string toFixed(double value, int decimals);

}  // namespace engine
