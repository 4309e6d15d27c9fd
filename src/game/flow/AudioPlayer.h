#pragma once
// A scene object that plays its own clip: at creation, once or as a loop by its switches, and
// on request; silent while the player's sound setting is off.

#include <string>

#include "platform/scene/Component.h"

namespace muster {

class AudioPlayer : public engine::Component {
  public:
    bool playAtCreation = true;
    bool playOneShot = false;
    bool isLoop = false;
    float volume = 1;
    std::string audioClip;

    void awake() override;
    void Play();
    void PlayOneShot(float volume);
    void Stop();
    void AdjustVolume(float value) { volume = value; }
    bool playing() const { return playing_; }

  private:
    bool playing_ = false;
};

}  // namespace muster
