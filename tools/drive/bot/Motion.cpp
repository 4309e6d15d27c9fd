/*
 * Keeps each mark's last sighting, takes velocity from the latest two, and widens the swept span
 * until forget drops the mark.
 */
#include "bot/Motion.h"

#include <algorithm>

namespace muster::bot {

Motion::Across Motion::see(uint64_t id, float across, double t) {
    auto [it, fresh] = tracks_.try_emplace(id, Track{across, t, {0, across, across}});
    Track& track = it->second;
    // Time must advance, or the division fails; from 2 to 3 in half a second gives 2.
    if (!fresh && t > track.t) {
        track.motion.velocity = float((across - track.across) / (t - track.t));
        track.motion.low = std::min(track.motion.low, across);
        track.motion.high = std::max(track.motion.high, across);
    }
    track.across = across;
    track.t = t;
    return track.motion;
}

void Motion::forget(double before) {
    std::erase_if(tracks_, [before](const auto& entry) { return entry.second.t < before; });
}

}  // namespace muster::bot
