#pragma once
// Letter case of UTF-8 text, the same on every machine: each code point maps to one code point
// by the simple (one-to-one) case pairs of the Latin, Greek, Cyrillic and Armenian scripts and
// the full-width Latin letters, with no locale, so "i" always becomes "I" and "ß" stays as it is.
// Other code points, and bytes that are not well-formed UTF-8, pass through unchanged.
// Counting and cutting text by characters live here too, on the same reading of UTF-8.

#include <string>
#include <string_view>

namespace engine {

// The upper-case and lower-case partner of one code point; the code point itself when it has none.
char32_t upperCodePoint(char32_t c);
char32_t lowerCodePoint(char32_t c);

std::string upperCaseUtf8(std::string_view text);
std::string lowerCaseUtf8(std::string_view text);
// The first code point in upper case, the rest as it stands.
std::string upperFirstUtf8(std::string_view text);
// The first code point in upper case, the rest in lower case.
std::string capitaliseUtf8(std::string_view text);
// The code point that starts at byte `at`; 0 where no well-formed, shortest-form sequence does.
char32_t codePointAt(std::string_view text, size_t at);
// How many code points the text holds (a malformed byte counts as one).
size_t codePointCount(std::string_view text);
// The text cut to at most `maxCodePoints` characters, counted as codePointCount counts them, so
// a cut never splits a well-formed character; the analytics limit the lengths of the texts they
// send with it.
std::string cutToCodePoints(std::string_view text, size_t maxCodePoints);
// Whether every byte belongs to a well-formed, shortest-form UTF-8 sequence.
bool isWellFormedUtf8(std::string_view text);
// The text read as UTF-8: every byte that belongs to no well-formed sequence becomes U+FFFD, the
// replacement character, as a platform's decoder reads foreign bytes; well-formed text stays.
std::string repairedUtf8(std::string_view text);

}  // namespace engine
