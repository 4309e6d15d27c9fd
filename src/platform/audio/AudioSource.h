#pragma once
// A sound player on a scene object: its clip, whether it loops, its volume. `play` starts the
// clip in place of what the source played before; `playOneShot` plays a clip over it, as often
// as asked; `stop` ends both. Hiding or destroying the object stops it too. Each start goes to
// the engine's Audio as a sound of its own; with no Audio installed the source stays silent.

#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace engine {

class AudioSource : public Component {
  public:
    std::string clip;
    bool loop = false;
    bool playOnAwake = false;  // plays whenever the object is shown

    float volume() const { return volume_; }
    // Also changes the sound that `play` started.
    void setVolume(float volume);

    void play();
    void playOneShot(const std::string& clipName, float volumeScale = 1);
    void stop();
    // True from `play` until `stop` (a clip that does not loop may have ended by then).
    bool started() const { return main_ != 0; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    Audio* audio() const;

    float volume_ = 1;
    SoundId main_ = 0;
    std::vector<SoundId> oneShots_;
};

}  // namespace engine
