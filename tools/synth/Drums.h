#pragma once
// The beat's hits, each a short finished buffer: a soft kick, snare, closed and open hats, a
// clap, a tom and a shaker. Peaks are near 1 before the mix sets their level.

#include "Synth.h"
#include "Voice.h"

namespace synth {

// Filtered noise with a quick attack and an exponential decay of `decay` seconds to silence.
struct NoiseBurst {
    Biquad::Kind filter = Biquad::Kind::Bandpass;
    float hz = 2000;
    float q = 1;
    // The corner moves from `hz` to this over the burst; 0 keeps it still.
    float endHz = 0;
    float attack = 0.002f;
    float decay = 0.2f;
    float length = 0.3f;
    uint32_t seed = 7;
};
Buffer noiseBurst(const NoiseBurst& burst);

// A struck body: a sine that falls from `fromSemitones` above its pitch to it over `glideTime`
// and fades to silence over `decay`, the heart of every drum and thud.
Voice struck(float decay, float fromSemitones, float glideTime);

Buffer kick(float punch = 1);
Buffer snare();
Buffer closedHat();
Buffer openHat();
Buffer clap();
Buffer tom(float hz);
Buffer shaker();

}  // namespace synth
