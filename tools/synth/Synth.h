#pragma once
// The building blocks of the game's sounds: oscillators, envelopes, filters, noise, echo and a
// small reverb, all working on mono float samples in -1..1 at one fixed rate. Every sound is
// made from these at build time, so the same recipe always gives the same samples: the noise
// is a seeded generator, never the machine's.
// Times are seconds, frequencies hertz, levels linear gains unless a name says decibels.

#include <cstdint>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;
constexpr float kPi = 3.14159265358979f;

using Buffer = std::vector<float>;

int samplesFor(float seconds);
float decibelsToGain(float decibels);
// The frequency of a note counted in semitones from A4 (440 Hz).
float semitonesToHz(float semitonesFromA4);

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// A deterministic white-noise source in -1..1.
class Noise {
  public:
    explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1) {}
    float next();

  private:
    uint32_t state_;
};

// A phase-accumulating oscillator. Square and saw are band-limited at their edges, so that
// high notes stay soft instead of buzzing with folded-back overtones.
class Oscillator {
  public:
    explicit Oscillator(Wave wave, float pulseWidth = 0.5f, uint32_t noiseSeed = 1)
        : wave_(wave), pulseWidth_(pulseWidth), noise_(noiseSeed) {}
    // One sample at the given frequency; the phase moves on by one sample.
    float next(float hz);

  private:
    Wave wave_;
    float pulseWidth_;
    float phase_ = 0;
    Noise noise_;
};

// Attack, decay to a sustain level while held, release after. A note of length `held` sounds
// for held + release seconds.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;

    float at(float t, float held) const;
    float length(float held) const { return held + release; }
};

// A second-order filter (the usual cookbook forms). Q near 0.7 is flat; higher rings.
class Biquad {
  public:
    enum class Kind { Lowpass, Highpass, Bandpass };
    Biquad(Kind kind, float hz, float q = 0.707f);
    float process(float x);
    // Moves the corner without losing the state, for sweeps.
    void tune(float hz, float q);

  private:
    Kind kind_;
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// An echo with feedback: each repeat `delay` seconds after the last, `feedback` times as loud.
// `wet` is the level of the repeats against the dry sound.
struct Echo {
    float delay = 0.25f;
    float feedback = 0.35f;
    float wet = 0.3f;
};

// A small room: four parallel combs into two all-passes. `size` scales the delays (1 is a
// small hall), `decay` the combs' feedback.
struct Reverb {
    float size = 1;
    float decay = 0.78f;
    float wet = 0.2f;
    float damping = 0.3f;  // how much each pass through a comb loses its highs, 0..1
};

// The effects run over a buffer. With `circular` the buffer is treated as one turn of a loop:
// the effect runs over it twice and keeps the second turn, so the tails of the end fall into
// the start and the turns join without a seam.
void applyEcho(Buffer& buffer, const Echo& echo, bool circular = false);
void applyReverb(Buffer& buffer, const Reverb& reverb, bool circular = false);
void applyFilter(Buffer& buffer, Biquad filter, bool circular = false);

// Adds `source` times `gain` into `target` from sample `offset`. With `wrap` what runs past the
// end comes in again at the start (a loop); without it, the target grows to hold it.
void mixInto(Buffer& target, const Buffer& source, int offset, float gain = 1, bool wrap = false);

float peak(const Buffer& buffer);
float rms(const Buffer& buffer);
// Scales the buffer so that its peak is at `decibels` below full scale (a silent buffer stays).
void normalise(Buffer& buffer, float decibels);
// Linear fades over the first and last samples, so that a clip starts and ends at rest.
void fadeEnds(Buffer& buffer, float fadeIn, float fadeOut);

}  // namespace synth
