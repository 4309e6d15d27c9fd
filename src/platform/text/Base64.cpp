/*
 * Turns bytes into Base64 text and back, three bytes to four characters. Both directions pack a
 * group into a 24-bit number and cut it up again, and both rest on kAlphabet, from which the
 * reverse table is built at compile time.
 */
#include "platform/text/Base64.h"

#include <array>
#include <cstdint>

namespace engine {

namespace {
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kPad = '=';
constexpr int kNotInAlphabet = -1;

constexpr std::array<int, 256> reverseAlphabet() {
    std::array<int, 256> table{};
    for (int& v : table) v = kNotInAlphabet;
    // The cast matters where char is signed: a negative value would index before the table.
    for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<unsigned char>(kAlphabet[i])] = int(i);
    return table;
}
constexpr std::array<int, 256> kReverse = reverseAlphabet();
}  // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give 6 / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v =
            uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i + 2]);
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        out += kAlphabet[v >> 6 & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
        if (rest == 2) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[v >> 18 & 63];
        out += kAlphabet[v >> 12 & 63];
        // One leftover byte gives two characters and two pads, so "M" becomes "TQ=="; two bytes
        // give three characters and one pad.
        out += rest == 2 ? kAlphabet[v >> 6 & 63] : kPad;
        out += kPad;
    }
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pads = 0;
        uint32_t v = 0;
        for (size_t j = 0; j < 4; ++j) {
            char c = text[i + j];
            // Elsewhere "=" falls through to the table, which does not hold it, and the text is
            // refused.
            if (c == kPad && last && j >= 2) {
                ++pads;
                v <<= 6;
                continue;
            }
            int d = kReverse[static_cast<unsigned char>(c)];
            // The pad count refuses a character after a pad, as in "TQ=A".
            if (d == kNotInAlphabet || pads > 0) return std::nullopt;
            v = v << 6 | uint32_t(d);
        }
        out += char(v >> 16 & 255);
        if (pads < 2) out += char(v >> 8 & 255);
        if (pads < 1) out += char(v & 255);
    }
    return out;
}

}  // namespace engine
