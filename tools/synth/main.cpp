// Writes every sound of the game into one folder, `NAME.wav` each, for the game to load by
// name. Run by the build: `muster-synth FOLDER`.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "Clips.h"
#include "Wav.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: muster-synth FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    auto write = [&](const std::string& name, const synth::Buffer& samples) {
        const std::string path = (folder / (name + ".wav")).string();
        if (synth::writeWav(path, samples)) return true;
        std::fprintf(stderr, "muster-synth: cannot write %s\n", path.c_str());
        return false;
    };
    try {
        bool written = true;
        for (const auto& clip : synth::effectClips()) written = write(clip.name, clip.render()) && written;
        for (const auto& clip : synth::musicClips())
            written = write(clip.name, synth::renderLoop(clip.song())) && written;
        return written ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "muster-synth: %s\n", e.what());
        return 1;
    }
}
