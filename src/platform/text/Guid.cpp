/*
 * Draws two 64-bit numbers for the 16 bytes, stamps the version and variant bits over them, and
 * cuts the hex text into groups.
 */
#include "platform/text/Guid.h"

#include <cstdint>

#include "platform/text/Strings.h"

namespace engine {

std::string randomGuid(Random& random) {
    std::string bytes(16, '\0');
    for (size_t half = 0; half < 2; ++half) {
        const uint64_t bits = random.generator()();
        // Shifting takes the lowest byte first whatever the machine's byte order, so a seed gives
        // the same text everywhere.
        for (size_t i = 0; i < 8; ++i) bytes[half * 8 + i] = char(uint8_t(bits >> (8 * i)));
    }
    bytes[6] = char((uint8_t(bytes[6]) & 0x0F) | 0x40);  // version 4: random
    bytes[8] = char((uint8_t(bytes[8]) & 0x3F) | 0x80);  // variant 1: 10xx
    const std::string hex = hexLower(bytes);
    return hex.substr(0, 8) + '-' + hex.substr(8, 4) + '-' + hex.substr(12, 4) + '-' + hex.substr(16, 4) +
           '-' + hex.substr(20);
}

}  // namespace engine
