#pragma once
// How the things the bot sees move across the road: per mark, its velocity across and the span
// it has been seen to sweep, both in the road's frame as the camera shows it. A moving hazard is
// avoided where it will be when the crowd gets there, and its sweep is shunned a little.

#include <cstdint>
#include <unordered_map>

#include "platform/math/Math.h"

namespace muster::bot {

class Motion {
  public:
    struct Across {
        float velocity = 0;  // units per second, right positive
        float low = 0;       // the span swept, as positions across the road (not from the crowd)
        float high = 0;
    };

    // Notes where the mark lies across the road (`across`, a position along `right` from the
    // world's origin) at time `t`, and what is known of its motion.
    Across see(uint64_t id, float across, double t);
    // Forgets marks not seen since `before`.
    void forget(double before);

  private:
    struct Track {
        float across;
        double t;
        Across motion;
    };
    std::unordered_map<uint64_t, Track> tracks_;
};

}  // namespace muster::bot
