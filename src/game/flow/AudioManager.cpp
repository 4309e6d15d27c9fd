/*
 * Checks the sound setting and the clip tables, then passes requests to the engine's audio. Music
 * starts at once, while effects go through a routine that waits first. Stopping, pausing and
 * resuming skip the setting, so they work with sound off too.
 */
#include "game/flow/AudioManager.h"

#include <algorithm>

#include "foundation/PlayerPrefsUtil.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"

namespace muster {

namespace {
// May be null, so callers check it and stay silent without audio.
engine::Audio* audio() {
    return engine::Engine::current().service<engine::Audio>();
}
bool listed(const std::vector<std::string>& table, const std::string& name) {
    return std::find(table.begin(), table.end(), name) != table.end();
}
}  // namespace

bool AudioManager::soundOn() {
    return PlayerPrefsUtil::MusicSetting() != 0;
}

void AudioManager::Play(const std::string& name, bool isloop) {
    if (!soundOn() || !listed(musics, name)) return;
    if (auto* a = audio()) {
        a->stopEffects();
        a->playMusic(name, isloop);
    }
}

void AudioManager::Stop() {
    if (auto* a = audio()) a->stopMusic();
}

void AudioManager::PlayOneShot(const std::string& clipName, float volume, float delay) {
    // The setting is read at the request, not after the wait, so an effect already waiting still
    // plays if sound is turned off.
    if (!soundOn() || !listed(soundsFX, clipName)) return;
    startRoutine(playLater(clipName, volume, delay));
}

// Takes the name by value, because the routine outlives the caller's string.
engine::Routine AudioManager::playLater(std::string clip, float volume, float delay) {
    // Even without a delay the sound waits for the next frame.
    co_await engine::nextFrame();
    // The frame just waited counts towards the delay: 0.5 s with a 0.02 s frame leaves 0.48.
    float left = delay - engine::Engine::current().frameTime().deltaTime;
    if (left > 0) co_await engine::seconds(left);
    if (auto* a = audio()) a->playEffect(clip, volume);
}

void AudioManager::PauseAudio() {
    if (auto* a = audio()) a->pause();
}

void AudioManager::ResumeAudio() {
    if (auto* a = audio()) a->resume();
}

}  // namespace muster
