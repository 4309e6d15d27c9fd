/*
 * Supplies the signal pieces that sounds and mixes are built from: unit conversions, an
 * oscillator, an envelope, a filter, and effects and level tools for whole buffers. Oscillator,
 * noise and filter carry state from sample to sample, so they must be fed in order. Echo, reverb
 * and filtering go through runOver, which can make a loop's tail ring into its start. They keep
 * the buffer's length, so a tail needs spare room or a circular run.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

int samplesFor(float seconds) {
    return std::max(0, int(std::lround(double(seconds) * kSampleRate)));
}

float decibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float semitonesToHz(float semitonesFromA4) {
    return 440 * std::pow(2.0f, semitonesFromA4 / 12);
}

// The state must not start at zero: shifts and exclusive ors of zero stay zero, and the output
// would be a constant -1.
float Noise::next() {
    // xorshift32: cheap, and the same on every machine.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_) / float(UINT32_MAX) * 2 - 1;
}

namespace {
// The band-limiting correction for a step at phase 0, for a phase advance of `dt` a sample.
float polyBlep(float t, float dt) {
    // The correction climbs from 0 to 1 in the sample before the step and from -1 to 0 in the one
    // after. For a saw that gives 1 - 1 just before the wrap and -1 + 1 just after, so the jump
    // passes through 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}
}  // namespace

float Oscillator::next(float hz) {
    const float dt = std::clamp(hz / kSampleRate, 0.0f, 0.5f);
    float out = 0;
    switch (wave_) {
        case Wave::Sine:
            out = std::sin(2 * kPi * phase_);
            break;
        case Wave::Triangle:
            out = 1 - 4 * std::abs(phase_ - 0.5f);
            break;
        case Wave::Saw:
            out = 2 * phase_ - 1 - polyBlep(phase_, dt);
            break;
        case Wave::Square: {
            out = phase_ < pulseWidth_ ? 1.0f : -1.0f;
            out += polyBlep(phase_, dt);
            // The falling edge sits at pulseWidth_, so the phase is measured from there, and the
            // correction is subtracted because this step goes down.
            float falling = phase_ - pulseWidth_;
            if (falling < 0) falling += 1;
            out -= polyBlep(falling, dt);
            break;
        }
        case Wave::Noise:
            out = noise_.next();
            break;
    }
    phase_ += dt;
    // One subtraction is enough because dt is capped at 0.5.
    if (phase_ >= 1) phase_ -= 1;
    return out;
}

float Envelope::at(float t, float held) const {
    if (t < 0) return 0;
    auto heldLevel = [this](float u) {
        if (u < attack) return attack > 0 ? u / attack : 1.0f;
        u -= attack;
        if (u < decay) return 1 - (1 - sustain) * (decay > 0 ? u / decay : 1.0f);
        return sustain;
    };
    if (t < held) return heldLevel(t);
    const float fromRelease = t - held;
    if (release <= 0 || fromRelease >= release) return 0;
    // An exponential-looking fall (quadratic), which sounds more natural than a straight line.
    const float left = 1 - fromRelease / release;
    // The fall starts from the level reached at release, so a short note does not jump: with an
    // attack of 0.02 and held at 0.01 it starts from 0.5, and halfway through the release it is at
    // 0.125.
    return heldLevel(held) * left * left;
}

Biquad::Biquad(Kind kind, float hz, float q) : kind_(kind) {
    tune(hz, q);
}

// Only the coefficients change and the past samples stay, so the cutoff can move while a sound
// runs. The clamps keep it below half the sample rate and keep q, a divisor, off zero.
void Biquad::tune(float hz, float q) {
    const float w = 2 * kPi * std::clamp(hz, 10.0f, kSampleRate * 0.45f) / kSampleRate;
    const float alpha = std::sin(w) / (2 * std::max(q, 0.05f));
    const float c = std::cos(w);
    const float a0 = 1 + alpha;
    switch (kind_) {
        case Kind::Lowpass:
            b0_ = (1 - c) / 2;
            b1_ = 1 - c;
            b2_ = (1 - c) / 2;
            break;
        case Kind::Highpass:
            b0_ = (1 + c) / 2;
            b1_ = -(1 + c);
            b2_ = (1 + c) / 2;
            break;
        case Kind::Bandpass:
            b0_ = alpha;
            b1_ = 0;
            b2_ = -alpha;
            break;
    }
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2 * c / a0;
    a2_ = (1 - alpha) / a0;
}

float Biquad::process(float x) {
    const float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

namespace {
// Runs `step` (one sample in, one out, with state) over the buffer; circular runs it over a
// first turn to fill its state and keeps the second.
template <typename Step>
void runOver(Buffer& buffer, bool circular, Step&& step) {
    // The first turn's output is dropped and the buffer left as it was, since the second turn
    // needs the same input.
    if (circular)
        for (float x : buffer) step(x);
    for (float& x : buffer) x = step(x);
}

// A feedback comb with a one-pole lowpass in the loop.
class Comb {
  public:
    Comb(int length, float feedback, float damping)
        : line_(size_t(std::max(length, 1))), feedback_(feedback), damping_(damping) {}
    float process(float x) {
        // Reading before writing brings a sample back after exactly the line's length. The lowpass
        // does not amplify, so a feedback from 0 to below 1 lets the ring die away.
        const float out = line_[at_];
        filtered_ = out * (1 - damping_) + filtered_ * damping_;
        line_[at_] = x + filtered_ * feedback_;
        at_ = (at_ + 1) % line_.size();
        return out;
    }

  private:
    std::vector<float> line_;
    float feedback_, damping_;
    float filtered_ = 0;
    size_t at_ = 0;
};

class AllPass {
  public:
    explicit AllPass(int length, float gain = 0.5f) : line_(size_t(std::max(length, 1))), gain_(gain) {}
    // At a gain of 0.5 a single 1 comes out as -0.5 at once, then as 1, 0.5 and 0.25, each a
    // line's length apart, which thickens the combs' echoes.
    float process(float x) {
        const float delayed = line_[at_];
        const float out = delayed - gain_ * x;
        line_[at_] = x + gain_ * delayed;
        at_ = (at_ + 1) % line_.size();
        return out;
    }

  private:
    std::vector<float> line_;
    float gain_;
    size_t at_ = 0;
};
}  // namespace

void applyEcho(Buffer& buffer, const Echo& echo, bool circular) {
    std::vector<float> line(size_t(std::max(samplesFor(echo.delay), 1)));
    size_t at = 0;
    // With a feedback of 0.3 and a wet of 0.25, a single 1 repeats at 0.25, 0.075 and 0.0225.
    runOver(buffer, circular, [&](float x) {
        const float repeat = line[at];
        line[at] = x + repeat * echo.feedback;
        at = (at + 1) % line.size();
        return x + repeat * echo.wet;
    });
}

void applyReverb(Buffer& buffer, const Reverb& reverb, bool circular) {
    // Mutually prime delays (in samples at the base size) keep the combs from ringing together.
    constexpr int kCombs[] = {1557, 1617, 1491, 1422};
    constexpr int kAllPasses[] = {556, 441};
    std::vector<Comb> combs;
    for (int length : kCombs)
        combs.emplace_back(int(float(length) * reverb.size), reverb.decay, reverb.damping);
    std::vector<AllPass> passes;
    for (int length : kAllPasses) passes.emplace_back(int(float(length) * reverb.size));
    runOver(buffer, circular, [&](float x) {
        float wet = 0;
        for (Comb& comb : combs) wet += comb.process(x);
        wet *= 0.25f;
        for (AllPass& pass : passes) wet = pass.process(wet);
        return x + wet * reverb.wet;
    });
}

// The filter is taken by value, so the caller's copy keeps its own state.
void applyFilter(Buffer& buffer, Biquad filter, bool circular) {
    runOver(buffer, circular, [&](float x) { return filter.process(x); });
}

void mixInto(Buffer& target, const Buffer& source, int offset, float gain, bool wrap) {
    if (source.empty()) return;
    if (wrap) {
        if (target.empty()) return;
        const long long size = (long long)target.size();
        // The remainder keeps the sign of offset, so size is added and the remainder taken again:
        // -30 in a target of 100 becomes 70.
        long long at = ((offset % size) + size) % size;
        for (float s : source) {
            target[size_t(at)] += s * gain;
            if (++at == size) at = 0;
        }
        return;
    }
    // A negative offset moves the whole source to the start instead of cutting its head off.
    offset = std::max(offset, 0);
    if (target.size() < size_t(offset) + source.size()) target.resize(size_t(offset) + source.size(), 0);
    for (size_t i = 0; i < source.size(); ++i) target[size_t(offset) + i] += source[i] * gain;
}

float peak(const Buffer& buffer) {
    float p = 0;
    for (float s : buffer) p = std::max(p, std::abs(s));
    return p;
}

float rms(const Buffer& buffer) {
    if (buffer.empty()) return 0;
    double sum = 0;
    for (float s : buffer) sum += double(s) * s;
    return float(std::sqrt(sum / double(buffer.size())));
}

void normalise(Buffer& buffer, float decibels) {
    const float p = peak(buffer);
    // Silence stays as it is; no gain could raise it, and the division below would be by zero.
    if (p <= 0) return;
    const float gain = decibelsToGain(decibels) / p;
    for (float& s : buffer) s *= gain;
}

void fadeEnds(Buffer& buffer, float fadeIn, float fadeOut) {
    const size_t in = std::min(buffer.size(), size_t(samplesFor(fadeIn)));
    // The first sample becomes 0. A fade of no length skips the loop and so its division, and
    // fades that overlap in a short buffer multiply.
    for (size_t i = 0; i < in; ++i) buffer[i] *= float(i) / float(in);
    const size_t out = std::min(buffer.size(), size_t(samplesFor(fadeOut)));
    for (size_t i = 0; i < out; ++i) buffer[buffer.size() - 1 - i] *= float(i) / float(out);
}

}  // namespace synth
