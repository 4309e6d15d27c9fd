/*
 * Keeps a handle to one audio source on its own object and passes playback requests on to it. The
 * playOneShot switch decides which of Play and PlayOneShot has an effect; the other returns
 * without a sound.
 */
#include "game/flow/AudioPlayer.h"

#include "game/flow/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace muster {

void AudioPlayer::awake() {
    auto* source = getComponent<engine::AudioSource>();
    if (!source) source = &gameObject().addComponent<engine::AudioSource>();
    audioSource = engine::Handle<engine::AudioSource>(source);
    if (!playAtCreation) return;
    if (playOneShot)
        PlayOneShot(volume);
    else
        Play();
}

void AudioPlayer::Play() {
    auto* source = audioSource.get();
    if (!AudioManager::soundOn() || playOneShot || !source) return;
    source->clip = audioClip;
    source->loop = isLoop;
    source->setVolume(volume);
    source->play();
}

void AudioPlayer::PlayOneShot(float value) {
    auto* source = audioSource.get();
    if (!AudioManager::soundOn() || !playOneShot || !source) return;
    source->playOneShot(audioClip, value);
}

void AudioPlayer::Stop() {
    if (auto* source = audioSource.get()) source->stop();
}

void AudioPlayer::AdjustVolume(float value) {
    volume = value;
    // The field is kept even without a source, since Play hands it to the source again each time
    // it starts the clip.
    if (auto* source = audioSource.get()) source->setVolume(value);
}

}  // namespace muster
