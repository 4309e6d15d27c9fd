#pragma once
// The game's integer range R(a, b): uniform in [a, b) for a < b, a when they are equal, and in
// (b, a] when a is the greater. Level building, scenery and the enemy army draw by it.

#include "platform/time/Clocks.h"

namespace muster {

inline int rangeR(engine::Random& random, int a, int b) {
    if (a == b) return a;
    if (a < b) return random.range(a, b);
    return random.range(b + 1, a + 1);
}

}  // namespace muster
