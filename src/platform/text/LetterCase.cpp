/*
 * Changes the case of UTF-8 text, and counts, cuts, checks and repairs it, by walking it one code
 * point at a time. Each walk relies on one decoder that either yields a code point with its byte
 * length or rejects the first byte; callers then step over that single byte, so malformed input
 * cannot stall a loop. Case changes look the code point up in one of two constant tables and
 * encode the result again. The functions share no mutable state and can be called in any order.
 */
#include "platform/text/LetterCase.h"

#include <cstdint>
#include <optional>

namespace engine {

namespace {

// A run of code points that change case by the same distance. `step` 2 takes every other code
// point from `first` on (the alternating upper/lower pairs of the extended Latin and Cyrillic
// blocks); `step` 1 takes them all.
struct CaseRun {
    // Both ends belong to the run.
    char32_t first;
    char32_t last;
    int step;
    // Signed distance added to the code point; it is negative where the partner lies lower, as for
    // 'a' (97) - 32 = 'A' (65).
    int delta;
};

// Lower case to upper case.
constexpr CaseRun kToUpper[] = {
    {U'a', U'z', 1, -32},
    {0x00B5, 0x00B5, 1, 0x039C - 0x00B5},  // micro sign to Greek mu
    {0x00E0, 0x00F6, 1, -32},
    {0x00F8, 0x00FE, 1, -32},
    {0x00FF, 0x00FF, 1, 0x0178 - 0x00FF},
    {0x0101, 0x012F, 2, -1},
    {0x0131, 0x0131, 1, 0x0049 - 0x0131},  // dotless i to I
    {0x0133, 0x0137, 2, -1},
    {0x013A, 0x0148, 2, -1},
    {0x014B, 0x0177, 2, -1},
    {0x017A, 0x017E, 2, -1},
    {0x017F, 0x017F, 1, 0x0053 - 0x017F},  // long s to S
    {0x01A1, 0x01A1, 1, -1},
    {0x01B0, 0x01B0, 1, -1},
    {0x01C5, 0x01C5, 1, -1},  // the three-form digraphs: title and lower forms to upper
    {0x01C6, 0x01C6, 1, -2},
    {0x01C8, 0x01C8, 1, -1},
    {0x01C9, 0x01C9, 1, -2},
    {0x01CB, 0x01CB, 1, -1},
    {0x01CC, 0x01CC, 1, -2},
    {0x01CE, 0x01DC, 2, -1},
    {0x01DF, 0x01EF, 2, -1},
    {0x01F2, 0x01F2, 1, -1},
    {0x01F3, 0x01F3, 1, -2},
    {0x01F5, 0x01F5, 1, -1},
    {0x01F9, 0x021F, 2, -1},
    {0x0223, 0x0233, 2, -1},
    {0x03AC, 0x03AC, 1, 0x0386 - 0x03AC},
    {0x03AD, 0x03AF, 1, 0x0388 - 0x03AD},
    {0x03B1, 0x03C1, 1, -32},
    {0x03C2, 0x03C2, 1, 0x03A3 - 0x03C2},  // final sigma
    {0x03C3, 0x03CB, 1, -32},
    {0x03CC, 0x03CC, 1, 0x038C - 0x03CC},
    {0x03CD, 0x03CE, 1, 0x038E - 0x03CD},
    {0x0430, 0x044F, 1, -32},
    {0x0450, 0x045F, 1, -80},
    {0x0461, 0x0481, 2, -1},
    {0x048B, 0x04BF, 2, -1},
    {0x04C2, 0x04CE, 2, -1},
    {0x04CF, 0x04CF, 1, 0x04C0 - 0x04CF},
    {0x04D1, 0x052F, 2, -1},
    {0x0561, 0x0586, 1, -48},
    {0x1E01, 0x1E95, 2, -1},
    {0x1EA1, 0x1EFF, 2, -1},
    {0x1F00, 0x1F07, 1, 8},
    {0x1F10, 0x1F15, 1, 8},
    {0x1F20, 0x1F27, 1, 8},
    {0x1F30, 0x1F37, 1, 8},
    {0x1F40, 0x1F45, 1, 8},
    {0x1F51, 0x1F57, 2, 8},
    {0x1F60, 0x1F67, 1, 8},
    {0xFF41, 0xFF5A, 1, -32},
};

// Upper case (and the title-case digraphs) to lower case.
constexpr CaseRun kToLower[] = {
    {U'A', U'Z', 1, 32},
    {0x00C0, 0x00D6, 1, 32},
    {0x00D8, 0x00DE, 1, 32},
    {0x0100, 0x012E, 2, 1},
    {0x0130, 0x0130, 1, 0x0069 - 0x0130},  // dotted capital I to i
    {0x0132, 0x0136, 2, 1},
    {0x0139, 0x0147, 2, 1},
    {0x014A, 0x0176, 2, 1},
    {0x0178, 0x0178, 1, 0x00FF - 0x0178},
    {0x0179, 0x017D, 2, 1},
    {0x01A0, 0x01A0, 1, 1},
    {0x01AF, 0x01AF, 1, 1},
    {0x01C4, 0x01C4, 1, 2},
    {0x01C5, 0x01C5, 1, 1},
    {0x01C7, 0x01C7, 1, 2},
    {0x01C8, 0x01C8, 1, 1},
    {0x01CA, 0x01CA, 1, 2},
    {0x01CB, 0x01CB, 1, 1},
    {0x01CD, 0x01DB, 2, 1},
    {0x01DE, 0x01EE, 2, 1},
    {0x01F1, 0x01F1, 1, 2},
    {0x01F2, 0x01F2, 1, 1},
    {0x01F4, 0x01F4, 1, 1},
    {0x01F8, 0x021E, 2, 1},
    {0x0222, 0x0232, 2, 1},
    {0x0386, 0x0386, 1, 0x03AC - 0x0386},
    {0x0388, 0x038A, 1, 0x03AD - 0x0388},
    {0x038C, 0x038C, 1, 0x03CC - 0x038C},
    {0x038E, 0x038F, 1, 0x03CD - 0x038E},
    {0x0391, 0x03A1, 1, 32},
    {0x03A3, 0x03AB, 1, 32},
    {0x0400, 0x040F, 1, 80},
    {0x0410, 0x042F, 1, 32},
    {0x0460, 0x0480, 2, 1},
    {0x048A, 0x04BE, 2, 1},
    {0x04C0, 0x04C0, 1, 0x04CF - 0x04C0},
    {0x04C1, 0x04CD, 2, 1},
    {0x04D0, 0x052E, 2, 1},
    {0x0531, 0x0556, 1, 48},
    {0x1E00, 0x1E94, 2, 1},
    {0x1E9E, 0x1E9E, 1, 0x00DF - 0x1E9E},  // capital sharp s
    {0x1EA0, 0x1EFE, 2, 1},
    {0x1F08, 0x1F0F, 1, -8},
    {0x1F18, 0x1F1D, 1, -8},
    {0x1F28, 0x1F2F, 1, -8},
    {0x1F38, 0x1F3F, 1, -8},
    {0x1F48, 0x1F4D, 1, -8},
    {0x1F59, 0x1F5F, 2, -8},
    {0x1F68, 0x1F6F, 1, -8},
    {0xFF21, 0xFF3A, 1, 32},
};

// Scans the table in order, and the first run that fits decides. With the run 0x0101 to 0x012F,
// step 2, delta -1, the code point 0x0103 lies at offset 2 and becomes 0x0102, while 0x0102 lies
// at offset 1, fits no run and comes back unchanged.
template <size_t N>
char32_t mapped(const CaseRun (&runs)[N], char32_t c) {
    for (const CaseRun& run : runs) {
        if (c < run.first || c > run.last) continue;
        // The range test above ensures c >= first, so this unsigned subtraction cannot wrap.
        if ((c - run.first) % char32_t(run.step) != 0) continue;
        return char32_t(int32_t(c) + run.delta);
    }
    return c;
}

// `length` counts the bytes consumed from the source; the mapped code point may encode to another
// length, as dotless i (2 bytes) does when it becomes I (1 byte).
struct Decoded {
    char32_t codePoint;
    size_t length;
};

// The code point at the start of `text`; none for a byte that does not begin a well-formed,
// shortest-form sequence (it then stands for itself).
std::optional<Decoded> decode(std::string_view text) {
    // Reads through unsigned char because plain char may be signed, and a byte such as 0xC3 would
    // then compare as below 0x80. The text must not be empty, since byte 0 is read
    // unconditionally.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return Decoded{lead, 1};
    size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        // Reached by a stray continuation byte (0x80 to 0xBF) and by 0xF8 and above, which start
        // no sequence.
        return std::nullopt;
    }
    // Must precede the loop, which would otherwise read past the end of a sequence cut short.
    if (text.size() < length) return std::nullopt;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: for C3 A9 the value goes from 3 to (3 << 6) | 0x29
        // = 0xE9.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // Rejects overlong forms (C0 80 yields 0, below the 0x80 a two-byte form needs), values past
    // the end of Unicode, and the surrogate range.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return std::nullopt;
    return Decoded{value, length};
}

// Appends the shortest form, the inverse of decode: 0x20AC gives E2 82 AC. It does not check the
// range, so the caller must pass a valid code point.
void encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// Maps every well-formed code point of `text`; malformed bytes are copied.
template <class Map>
std::string mapAll(std::string_view text, Map map) {
    // The reserved size is only a starting estimate, as mapping can change the byte length.
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        auto decoded = decode(text);
        const size_t length = decoded ? decoded->length : 1;
        if (decoded)
            encode(map(decoded->codePoint), out);
        else
            out.append(text.substr(0, length));
        text.remove_prefix(length);
    }
    return out;
}

}  // namespace

char32_t upperCodePoint(char32_t c) {
    return mapped(kToUpper, c);
}

char32_t lowerCodePoint(char32_t c) {
    return mapped(kToLower, c);
}

std::string upperCaseUtf8(std::string_view text) {
    return mapAll(text, upperCodePoint);
}

std::string lowerCaseUtf8(std::string_view text) {
    return mapAll(text, lowerCodePoint);
}

// The empty check has to come before decode, which reads the first byte. A malformed first byte
// counts as the first character, so the letter after it keeps its case.
std::string upperFirstUtf8(std::string_view text) {
    if (text.empty()) return {};
    auto decoded = decode(text);
    const size_t length = decoded ? decoded->length : 1;
    std::string out;
    if (decoded)
        encode(upperCodePoint(decoded->codePoint), out);
    else
        out.append(text.substr(0, 1));
    out.append(text.substr(length));
    return out;
}

// Splits after the first character and maps the two parts separately, so "éCOLE" gives "École".
// After a malformed first byte, everything that follows is lowered.
std::string capitaliseUtf8(std::string_view text) {
    if (text.empty()) return {};
    auto decoded = decode(text);
    const size_t length = decoded ? decoded->length : 1;
    return upperFirstUtf8(text.substr(0, length)) + lowerCaseUtf8(text.substr(length));
}

// An offset in the middle of a character lands on a continuation byte and gives 0. A real U+0000
// gives 0 as well, so the result alone does not tell them apart.
char32_t codePointAt(std::string_view text, size_t at) {
    if (at >= text.size()) return 0;
    auto decoded = decode(text.substr(at));
    return decoded ? decoded->codePoint : 0;
}

// Counts code points rather than visible characters: a letter followed by a combining accent
// counts as two.
size_t codePointCount(std::string_view text) {
    size_t count = 0;
    while (!text.empty()) {
        auto decoded = decode(text);
        text.remove_prefix(decoded ? decoded->length : 1);
        ++count;
    }
    return count;
}

// Advances `end` by whole sequences: for "aéb" and a limit of 2 it moves from 0 to 1 to 3, which
// keeps "aé". decode accepts no sequence longer than the remaining text, so `end` stays within it.
// Malformed bytes are kept.
std::string cutToCodePoints(std::string_view text, size_t maxCodePoints) {
    size_t end = 0;
    for (size_t count = 0; count < maxCodePoints && end < text.size(); ++count) {
        auto decoded = decode(text.substr(end));
        end += decoded ? decoded->length : 1;
    }
    return std::string(text.substr(0, end));
}

// Empty text counts as well formed.
bool isWellFormedUtf8(std::string_view text) {
    while (!text.empty()) {
        // A shortcut for ASCII; decode would accept the same byte with length 1.
        if (static_cast<unsigned char>(text[0]) < 0x80) {
            text.remove_prefix(1);
            continue;
        }
        auto decoded = decode(text);
        if (!decoded) return false;
        text.remove_prefix(decoded->length);
    }
    return true;
}

// Replaces byte by byte, so a truncated E2 82 gives two replacement characters. Each takes three
// bytes, so the result can outgrow the reserved size.
std::string repairedUtf8(std::string_view text) {
    constexpr char32_t kReplacement = 0xFFFD;
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        auto decoded = decode(text);
        if (decoded)
            out.append(text.substr(0, decoded->length));
        else
            encode(kReplacement, out);
        text.remove_prefix(decoded ? decoded->length : 1);
    }
    return out;
}

}  // namespace engine
