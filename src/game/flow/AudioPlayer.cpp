#include "game/flow/AudioPlayer.h"

#include "game/flow/AudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"

namespace muster {

void AudioPlayer::awake() {
    if (!playAtCreation) return;
    if (playOneShot)
        PlayOneShot(volume);
    else
        Play();
}

void AudioPlayer::Play() {
    if (!AudioManager::soundOn() || playOneShot) return;
    playing_ = true;
    if (auto* a = engine::Engine::current().service<engine::Audio>()) a->playEffect(audioClip, volume);
}

void AudioPlayer::PlayOneShot(float value) {
    if (!AudioManager::soundOn() || !playOneShot) return;
    if (auto* a = engine::Engine::current().service<engine::Audio>()) a->playEffect(audioClip, value);
}

void AudioPlayer::Stop() {
    playing_ = false;
}

}  // namespace muster
