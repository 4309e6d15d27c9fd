/*
 * Finds the sound folder and registers its WAV files with the audio engine under their file names.
 * Trouble reading the folder or registering a clip ends in a warning or a smaller count.
 */
#include "host/desktop/SoundFolder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace host {

int registerSoundFolder(engine::Audio& audio, const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // An error ends the walk, but files found before it are still registered. Subfolders are not
    // entered.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().extension() == ".wav") files.push_back(it->path());
    // In name order, so that the registrations do not depend on the file system's.
    std::sort(files.begin(), files.end());
    int registered = 0;
    for (const auto& file : files) {
        // "jump.wav" becomes the clip "jump".
        if (audio.registerClip(file.stem().string(), file.string()))
            ++registered;
        else
            engine::Log::warning("sound not registered: " + file.string());
    }
    if (registered == 0) engine::Log::warning("no sounds in " + folder.string() + ": playing on in silence");
    return registered;
}

std::filesystem::path findSoundDir() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // Where this link cannot be read, the build's folder is used.
    if (!error) {
        auto beside = exe.parent_path() / "sounds";
        if (std::filesystem::is_directory(beside)) return beside;
    }
    return MUSTER_SOUND_DIR;
}

}  // namespace host
