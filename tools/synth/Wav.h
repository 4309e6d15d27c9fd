#pragma once
// Mono 16-bit PCM WAV files: the form the sounds are written in, read by any mixer.

#include <optional>
#include <string>

#include "Synth.h"

namespace synth {

// Samples are clamped to -1..1 and rounded. False when the file cannot be written.
bool writeWav(const std::string& path, const Buffer& samples, int sampleRate = kSampleRate);

struct WavFile {
    Buffer samples;
    int sampleRate = 0;
};
// Reads back what writeWav writes (mono 16-bit PCM); nothing for any other file.
std::optional<WavFile> readWav(const std::string& path);

}  // namespace synth
