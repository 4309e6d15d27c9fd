/*
 * Holds compile-time constants alone, so there is no state and no instance is needed. As static
 * constexpr members they are implicitly inline, and the header can be included in many sources
 * without a separate definition. A changed value takes effect in the sources that use it once they
 * are rebuilt.
 */
#pragma once
// The game's fixed tuning numbers: the crowd's speed, the runners' jump gravity and the timings
// and ranges of the track's hazards. Distances are world units, times seconds.

namespace muster {

struct Utilities {
    static constexpr float CROWDS_STANDARD_MOVING_SPEED = 17;
    // A positive size without direction, in units per second squared. Under this constant pull, a
    // launch at 20 units per second rises 400 / (2 × 85.37), about 2.3 units.
    static constexpr float JUMPTING_GRAVITY_MAGNITUDE = 85.37f;
    static constexpr float OBS1_MOVING_PANEL_HORIZONTAL_MOVEMENT_RANGE = 12;
    static constexpr float OBS1_MOVING_PANEL_HORIZONTAL_MOVING_TIME = 3;
    static constexpr float OBS1_MOVING_PANEL_HORIZONTAL_STALL_TIME = 0.3f;
    // The vertical panel has a range and a stall here but no moving time, unlike the horizontal
    // one.
    static constexpr float OBS1_MOVING_PANEL_VERTICAL_MOVEMENT_RANGE = 10;
    static constexpr float OBS1_MOVING_PANEL_VERTICAL_STALL_TIME = 0.3f;
    static constexpr float OBS1_LONG_BOX_MOVEMENT_RANGE = 5;
    static constexpr float OBS1_LONG_BOX_STALL_TIME = 0.5f;
    static constexpr float OBS2_MOBILE_SPHERE_JUMPING_HEIGHT = 12;
    static constexpr float OBS2_MOBILE_SPHERE_JUMPING_TIME = 0.7f;
    // Scale factors, not lengths: Y below 1 flattens while X above 1 widens, so tune the two
    // together.
    static constexpr float OBS2_MOBILE_SPHERE_SHRINKING_Y_SCALE = 0.65f;
    static constexpr float OBS2_MOBILE_SPHERE_SHRINKING_X_SCALE = 1.15f;
    static constexpr float OBS3_IMMOBILE_SPHERE_SCALING_TIME = 1.5f;
    static constexpr float OBS4_SPRINGS_BOUNCING_TIME = 0.6f;
    static constexpr float OBS4_SPRINGS_SHRINKING_TIME = 1.25f;
    static constexpr float OBS4_SPRINGS_STALL_TIME = 0.1f;
    static constexpr float OBS5_SAW_MOVING_TIME = 2.5f;
    static constexpr float OBS5_SAW_STALL_TIME = 0.3f;
    static constexpr float OBS5_SAW_MANUAL_MOVING_PHASE_TIME = 0.5f;
    static constexpr float OBS5_SAW_GO_AROUND_TIME = 5;
    // The three OBS8 times add up to 3 seconds.
    static constexpr float OBS8_SLAMMING_TIME = 1.5f;
    static constexpr float OBS8_RAISING_TIME = 1;
    static constexpr float OBS8_STALL_TIME = 0.5f;
    static constexpr float OBS9_AXE_SLIDE_TIME = 2;
    static constexpr float OBS11_STABBING_TIME = 0.5f;
    static constexpr float OBS11_SHRINKING_TIME = 1;
    static constexpr float OBS11_STALL_TIME = 1;
    // Compared with OBS11, the stab is 0.1 s and the stall 0.5 s longer, while the shrinking time
    // is equal.
    static constexpr float OBS12_STABBING_TIME = 0.6f;
    static constexpr float OBS12_SHRINKING_TIME = 1;
    static constexpr float OBS12_STALL_TIME = 1.5f;
    static constexpr float OBS13_SPIKEPIT_MOVEMENT_RANGE = 7.5f;
    static constexpr float OBS13_SPIKEPIT_STALL_TIME = 0.5f;
    static constexpr float OBS15_SPIKEBARRIER_MOVING_TIME = 2;
    static constexpr float OBS15_SPIKEBARRIER_STALL_TIME = 0.5f;
    static constexpr float OBS19_DUAL_ROTATING_PENDULUMS_MOVING_TIME = 1.2f;
};

}  // namespace muster
