#pragma once
// A scene object that plays its own clip on its own audio source: at creation, once or as a
// loop by its switches, and on request; silent while the player's sound setting is off.

#include <string>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioSource;
}

namespace muster {

class AudioPlayer : public engine::Component {
  public:
    bool playAtCreation = true;
    bool playOneShot = false;
    bool isLoop = false;
    float volume = 1;
    std::string audioClip;
    engine::Handle<engine::AudioSource> audioSource;

    void awake() override;
    void Play();
    void PlayOneShot(float value);
    void Stop();
    void AdjustVolume(float value);
};

}  // namespace muster
