/*
 * Builds the hits from two sources: noise through a filter (`noiseBurst`) and a gliding tone
 * (`struck`, played by `renderNote`). Kick and snare mix both, hats, shaker and clap are noise
 * alone, and the tom is tone alone. Mixed hits are normalised last, since adding layers changes
 * the peak.
 */
#include "Drums.h"

#include <cmath>

namespace synth {

Buffer noiseBurst(const NoiseBurst& burst) {
    Buffer out(size_t(samplesFor(burst.length)), 0);
    Noise noise(burst.seed);
    Biquad filter(burst.filter, burst.hz, burst.q);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kSampleRate;
        // The corner moves by equal ratios: from 500 to 4500 Hz it is at 1500 halfway. Retuning
        // every 32 samples spares the power on the rest.
        if (burst.endHz > 0 && i % 32 == 0) {
            const float progress = t / burst.length;
            filter.tune(burst.hz * std::pow(burst.endHz / burst.hz, progress), burst.q);
        }
        // A zero attack starts at full level, which also avoids dividing 0 by 0 on the first
        // sample.
        const float rise = burst.attack > 0 ? std::min(t / burst.attack, 1.0f) : 1.0f;
        // Needs a `decay` above zero. The fall runs from the first sample, through the attack as
        // well.
        const float fall = std::exp(-t * 6.9f / burst.decay);  // -60 dB after `decay`
        out[i] = filter.process(noise.next()) * rise * fall;
    }
    fadeEnds(out, 0, 0.005f);
    normalise(out, 0);
    return out;
}

// A negative `fromSemitones` starts below the pitch and glides up to it.
Voice struck(float decay, float fromSemitones, float glideTime) {
    Voice v;
    v.envelope = {0.001f, decay, 0, 0.02f};
    v.glideSemitones = fromSemitones;
    v.glideTime = glideTime;
    return v;
}

// At `punch` 1 the tone drops two octaves, from 192 to 48 Hz; at 0.5 it drops one, from 96, and
// the click is half as loud.
Buffer kick(float punch) {
    Buffer out = renderNote(struck(0.28f, 24 * punch, 0.06f), 48, 0.3f);
    // A touch of click at the front, so the kick reads on small speakers.
    Buffer click = noiseBurst({Biquad::Kind::Lowpass, 3000, 0.7f, 0, 0.0005f, 0.012f, 0.02f, 3});
    mixInto(out, click, 0, 0.25f * punch);
    normalise(out, 0);
    return out;
}

Buffer snare() {
    Buffer out = renderNote(struck(0.09f, 5, 0.03f), 185, 0.1f);
    mixInto(out, noiseBurst({Biquad::Kind::Bandpass, 2400, 0.6f, 0, 0.001f, 0.18f, 0.22f, 11}), 0, 0.9f);
    normalise(out, 0);
    return out;
}

Buffer closedHat() {
    return noiseBurst({Biquad::Kind::Highpass, 7500, 0.7f, 0, 0.0005f, 0.05f, 0.07f, 17});
}

Buffer openHat() {
    return noiseBurst({Biquad::Kind::Highpass, 6500, 0.7f, 0, 0.001f, 0.3f, 0.35f, 19});
}

Buffer clap() {
    // Three quick bursts and a tail, like hands not quite together.
    Buffer out;
    // The bursts start at 0, 11 and 22 ms and last 30 each, so they overlap; each has its own
    // seed, so the noise differs.
    for (int i = 0; i < 3; ++i)
        mixInto(out,
                noiseBurst({Biquad::Kind::Bandpass, 1500, 1.2f, 0, 0.0005f, 0.02f, 0.03f, uint32_t(23 + i)}),
                samplesFor(0.011f * float(i)), 0.8f);
    mixInto(out, noiseBurst({Biquad::Kind::Bandpass, 1400, 1, 0, 0.001f, 0.16f, 0.2f, 29}), samplesFor(0.03f),
            0.7f);
    normalise(out, 0);
    return out;
}

Buffer tom(float hz) {
    Buffer out = renderNote(struck(0.3f, 7, 0.08f), hz, 0.32f);
    normalise(out, 0);
    return out;
}

Buffer shaker() {
    return noiseBurst({Biquad::Kind::Bandpass, 5500, 1.5f, 0, 0.015f, 0.07f, 0.09f, 31});
}

}  // namespace synth
