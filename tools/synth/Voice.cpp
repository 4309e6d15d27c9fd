/*
 * Renders one note sample by sample into a new buffer. Each step takes the envelope level, sums
 * glide and vibrato in semitones, turns them into a pitch, and sends that through the oscillators
 * and the lowpass. The same level drives loudness, FM depth and filter opening, so they move
 * together.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>

namespace synth {

Buffer renderNote(const Voice& voice, float hz, float held) {
    Buffer out(size_t(samplesFor(voice.envelope.length(held))), 0);
    Oscillator main(voice.wave, voice.pulseWidth, voice.noiseSeed);
    Oscillator second(voice.wave, voice.pulseWidth, voice.noiseSeed * 7919u + 1);
    const float detune = std::pow(2.0f, voice.detuneCents / 1200);
    const bool filtered = voice.lowpassHz > 0;
    Biquad lowpass(Biquad::Kind::Lowpass, std::max(voice.lowpassHz, 20.0f), 0.8f);
    float modPhase = 0;
    float carrierPhase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kSampleRate;
        const float level = voice.envelope.at(t, held);
        float semitones = 0;
        if (voice.glideSemitones != 0) {
            // Without a glide time progress is 1 at once, which avoids dividing by zero; halfway
            // through a 12-semitone glide, 6 remain.
            const float progress = voice.glideTime > 0 ? std::min(t / voice.glideTime, 1.0f) : 1.0f;
            semitones += voice.glideSemitones * (1 - progress);
        }
        if (voice.vibratoHz > 0)
            semitones += voice.vibratoSemitones * std::sin(2 * kPi * voice.vibratoHz * t);
        const float pitch = hz * std::pow(2.0f, semitones / 12);
        float s;
        if (voice.wave == Wave::Sine && voice.fmIndex > 0) {
            const float mod = std::sin(2 * kPi * modPhase) * voice.fmIndex * level;
            s = std::sin(2 * kPi * carrierPhase + mod);
            // Phases count turns, so dropping whole ones keeps float precision on long notes.
            modPhase = std::fmod(modPhase + pitch * voice.fmRatio / kSampleRate, 1.0f);
            carrierPhase = std::fmod(carrierPhase + pitch / kSampleRate, 1.0f);
        } else {
            s = main.next(pitch);
        }
        if (voice.detuneCents != 0) s = 0.5f * (s + second.next(pitch * detune));
        if (filtered) {
            // Retunes every 32 samples, about 0.7 ms, beginning with sample 0 so that the first
            // output already uses the opened corner.
            if (voice.lowpassOpenHz > 0 && i % 32 == 0)
                lowpass.tune(voice.lowpassHz + voice.lowpassOpenHz * level, 0.8f);
            s = lowpass.process(s);
        }
        out[i] = s * level * voice.gain;
    }
    return out;
}

}  // namespace synth
