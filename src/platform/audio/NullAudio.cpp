/*
 * Records what would have sounded, checking names and the muted switch but ignoring volumes.
 */
#include "platform/audio/NullAudio.h"

#include <fstream>

namespace engine {

bool NullAudio::registerClip(const std::string& name, const std::string& filePath) {
    // The file is only opened to see that it can be read; its contents are not checked.
    if (!std::ifstream(filePath, std::ios::binary)) return false;
    clips_.insert(name);
    return true;
}

bool NullAudio::registerClip(const std::string& name, const PcmSamples& pcm) {
    if (pcm.samples.empty() || pcm.sampleRate <= 0 || pcm.channels < 1) return false;
    clips_.insert(name);
    return true;
}

void NullAudio::playEffect(const std::string& name, float) {
    if (!muted_ && hasClip(name)) played_.push_back(name);
}

SoundId NullAudio::startSound(const std::string& name, float, bool loop) {
    if (muted_ || !hasClip(name)) return 0;
    played_.push_back(name);
    SoundId id = nextSound_++;
    // A sound that does not loop gets an id too but is not kept, so stopping it later changes
    // nothing.
    if (loop) loops_[id] = name;
    return id;
}

std::vector<std::string> NullAudio::loopingSounds() const {
    std::vector<std::string> names;
    // Ordered by id, which is the order of starting; a clip looping twice is listed twice.
    for (const auto& [id, name] : loops_) names.push_back(name);
    return names;
}

void NullAudio::playMusic(const std::string& name, bool) {
    if (hasClip(name)) music_ = name;
}

}  // namespace engine
