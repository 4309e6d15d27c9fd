/*
 * Plays through the engine's Audio, looked up on each call, and keeps only the ids of the sounds
 * it started. An id of 0 means no sound, so a start that failed leaves nothing to stop.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace engine {

namespace {
// One-shots remembered for `stop`; the oldest are let go beyond this, having ended long since.
constexpr size_t kOneShotsKept = 16;
}  // namespace

Audio* AudioSource::audio() const {
    Engine* engine = Engine::currentOrNull();
    return engine ? engine->service<Audio>() : nullptr;
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // One-shots already sounding keep the volume they started with.
    if (Audio* a = audio(); a && main_) a->setSoundVolume(main_, volume_);
}

void AudioSource::play() {
    Audio* a = audio();
    if (!a) return;
    if (main_) a->stopSound(main_);
    main_ = clip.empty() ? 0 : a->startSound(clip, volume_, loop);
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
    Audio* a = audio();
    if (!a || clipName.empty()) return;
    if (SoundId id = a->startSound(clipName, volume_ * volumeScale, false)) {
        // Only the id is forgotten; the sound is not ended, but stop no longer reaches it.
        if (oneShots_.size() >= kOneShotsKept) oneShots_.erase(oneShots_.begin());
        oneShots_.push_back(id);
    }
}

void AudioSource::stop() {
    Audio* a = audio();
    if (a) {
        if (main_) a->stopSound(main_);
        for (SoundId id : oneShots_) a->stopSound(id);
    }
    // The ids are dropped even without an Audio, so a second stop, as when disabling is followed
    // by destroying, finds nothing to do.
    main_ = 0;
    oneShots_.clear();
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stop();
}

}  // namespace engine
