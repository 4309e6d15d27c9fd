/*
 * Turns the crowd's heading into one of four spawn rows and scatters the chaser within it.
 */
#include "game/chase/Placement.h"

#include <cmath>

namespace muster::placement {

float normaliseHeading(float angle) {
    // fmod keeps the sign, so one correction is enough: 270 becomes −90, and −180 becomes 180.
    float a = std::fmod(angle, 360.0f);
    if (a <= -180) a += 360;
    if (a > 180) a -= 360;
    return a;
}

Placement place(float angle, engine::Vec3 crowd, bool last, engine::Random& random) {
    float u = random.range(-kAcross, kAcross);
    float v = random.range(-kAlong, kAlong);
    float heading = normaliseHeading(angle);
    auto fresh = [&](float& across, float& along) {
        across = random.range(-kAcross, kAcross);
        along = random.range(-kAlong, kAlong);
    };
    float u2 = 0, v2 = 0;
    // Exact comparison works because sums of quarter turns are whole floats. A heading that
    // matches no turned row falls through to the straight one.
    if (heading == 90) {
        fresh(u2, v2);
        return {90, {crowd.x - (last ? kBehind : kBehindAfterLeft) + v2, 0, crowd.z + u2}};
    }
    if (heading == -90) {
        fresh(u2, v2);
        return {-90, {crowd.x + kBehind + v2, 0, crowd.z + u2}};
    }
    if (heading == 180) {
        fresh(u2, v2);
        return {0, {crowd.x + u2, 0, crowd.z - kBehind + v2}};
    }
    return {180, {crowd.x + u, 0, crowd.z + kBehind + v}};
}

}  // namespace muster::placement
