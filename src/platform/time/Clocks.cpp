/*
 * Reads the machine's time and zone from the system, and draws numbers from the seeded generator.
 * Each draw advances that generator, so the order of calls decides the results.
 */
#include "platform/time/Clocks.h"

#include <chrono>
#include <ctime>

namespace engine {

int64_t SystemWallClock::utcMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int SystemWallClock::utcOffsetMinutes() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset comes in seconds east of UTC: 19800 gives 330.
    return int(local.tm_gmtoff / 60);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both its ends and needs them in order, hence the guard above and
    // the minus one.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(engine_);
}

float Random::range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * value01();
}

float Random::value01() {
    // 24 random bits give every float in [0, 1] an even chance, both ends included.
    uint64_t bits = engine_() >> 40;
    return float(bits) / float((1u << 24) - 1);
}

}  // namespace engine
