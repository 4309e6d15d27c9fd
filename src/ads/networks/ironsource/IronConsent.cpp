#include "ads/networks/ironsource/IronConsent.h"

#include <cstdint>

namespace muster::iron {

namespace {

constexpr int kVersionBits = 6;
constexpr int kTcfVersion = 2;
constexpr int kPurposesConsentBit = 152;
constexpr int kPurposeBits = 24;
constexpr size_t kBitsPerChar = 6;
// Texts shorter than this are no consent string; the length rule's threshold.
constexpr size_t kMinGrantingLength = 6;

// The 6-bit value of a base64url character; -1 for any other.
int sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-' || c == '+') return 62;
    if (c == '_' || c == '/') return 63;
    return -1;
}

// Bit `index` (0 the most significant bit of the first character) of the core string.
int bitAt(std::string_view core, size_t index) {
    const int value = sextet(core[index / kBitsPerChar]);
    return (value >> (kBitsPerChar - 1 - index % kBitsPerChar)) & 1;
}

}  // namespace

std::optional<bool> purposeOneConsented(std::string_view tcString) {
    const std::string_view core = tcString.substr(0, tcString.find('.'));
    const size_t needBits = kPurposesConsentBit + kPurposeBits;
    if (core.size() * kBitsPerChar < needBits) return std::nullopt;
    for (char c : core)
        if (sextet(c) < 0) return std::nullopt;
    int version = 0;
    for (int i = 0; i < kVersionBits; ++i) version = (version << 1) | bitAt(core, size_t(i));
    if (version != kTcfVersion) return std::nullopt;
    return bitAt(core, kPurposesConsentBit) == 1;
}

bool consentGranted(std::string_view des) {
    if (des.size() < kMinGrantingLength) return false;
    if (std::optional<bool> decoded = purposeOneConsented(des)) return *decoded;
    return true;
}

}  // namespace muster::iron
