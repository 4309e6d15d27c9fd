#pragma once
// One played note: an oscillator (or two, detuned), shaped by an envelope, optionally bent in
// pitch, wobbled by vibrato, coloured by frequency modulation and softened by a lowpass that
// opens with the envelope. Instruments and effects are voices with different values.

#include "Synth.h"

namespace synth {

struct Voice {
    Wave wave = Wave::Sine;
    float pulseWidth = 0.5f;
    Envelope envelope;
    // A second oscillator of the same wave this many cents above, mixed in equally: width.
    float detuneCents = 0;
    // The note starts this many semitones away from its pitch and slides to it (exponentially
    // in pitch) over `glideTime`; a long glide is a sweep.
    float glideSemitones = 0;
    float glideTime = 0;
    float vibratoHz = 0;
    float vibratoSemitones = 0;
    // Phase modulation by a sine at `fmRatio` times the pitch; its depth follows the envelope,
    // so bells and plucks are bright at the strike and mellow as they fade. For sine voices.
    float fmRatio = 0;
    float fmIndex = 0;
    // Lowpass corner: `lowpassHz` plus `lowpassOpenHz` times the envelope level; 0 for none.
    float lowpassHz = 0;
    float lowpassOpenHz = 0;
    float gain = 1;
    uint32_t noiseSeed = 1;
};

// The note held `held` seconds, with its release after.
Buffer renderNote(const Voice& voice, float hz, float held);

}  // namespace synth
