#include "platform/audio/NullAudio.h"

#include <fstream>

namespace engine {

bool NullAudio::registerClip(const std::string& name, const std::string& filePath) {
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

void NullAudio::playMusic(const std::string& name, bool) {
    if (hasClip(name)) music_ = name;
}

}  // namespace engine
