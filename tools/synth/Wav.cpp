/*
 * Writes and reads sound files with a fixed 44-byte header, holding the whole file in memory.
 * Numbers are put together byte by byte, low byte first, whatever the machine's own order. The
 * reader expects each field at the offset where the writer puts it, so the header layout must
 * change in both together.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace synth {

namespace {
constexpr int kHeaderBytes = 44;

void put32(std::vector<char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(char((v >> (8 * i)) & 0xFF));
}
void put16(std::vector<char>& out, uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}
uint32_t get32(const std::vector<char>& in, size_t at) {
    uint32_t v = 0;
    // The uint8_t cast stops a negative char from spreading its sign over the higher bytes.
    for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(in[at + size_t(i)]);
    return v;
}
uint16_t get16(const std::vector<char>& in, size_t at) {
    return uint16_t(uint8_t(in[at]) | (uint8_t(in[at + 1]) << 8));
}
}  // namespace

bool writeWav(const std::string& path, const Buffer& samples, int sampleRate) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::vector<char> out;
    out.reserve(kHeaderBytes + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out the first 8 bytes: 44 - 8 = 36.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, uint32_t(sampleRate));
    put32(out, uint32_t(sampleRate) * 2);
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    // Clamping first keeps the result within 16 bits: 1 becomes 32767, -1 becomes -32767 and 0.5
    // rounds to 16384.
    for (float s : samples) put16(out, uint16_t(int16_t(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767))));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), std::streamsize(out.size()));
    return bool(file);
}

std::optional<WavFile> readWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::vector<char> in((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The size test must come first, since the reads after it use fixed offsets without bounds
    // checks.
    if (in.size() < kHeaderBytes || std::memcmp(in.data(), "RIFF", 4) != 0 ||
        std::memcmp(in.data() + 8, "WAVEfmt ", 8) != 0 || get16(in, 20) != 1 || get16(in, 22) != 1 ||
        get16(in, 34) != 16 || std::memcmp(in.data() + 36, "data", 4) != 0)
        return std::nullopt;
    const uint32_t bytes = get32(in, 40);
    // A file shorter than its header claims is refused; bytes after the data are ignored.
    if (in.size() < kHeaderBytes + size_t(bytes)) return std::nullopt;
    WavFile wav;
    wav.sampleRate = int(get32(in, 24));
    wav.samples.resize(bytes / 2);
    for (size_t i = 0; i < wav.samples.size(); ++i)
        wav.samples[i] = float(int16_t(get16(in, kHeaderBytes + 2 * i))) / 32767;
    return wav;
}

}  // namespace synth
