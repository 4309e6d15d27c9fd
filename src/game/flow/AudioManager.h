#pragma once
// The game's music and effects by clip name: one music at a time, looped or not, and effects
// played once over each other after a wait on game time (at least until the next frame).
// Nothing starts while the player's sound setting is off. The clips themselves are registered
// with the engine's audio under the names the game uses.

#include <string>
#include <vector>

#include "game/Singleton.h"
#include "platform/routine/Routine.h"

namespace muster {

class AudioManager : public Singleton<AudioManager> {
  public:
    // The clip names this manager knows, as the two tables of the scene list them.
    std::vector<std::string> soundsFX;
    std::vector<std::string> musics;

    // Stops the effects' source and plays the music, when sound is on and the name is known.
    void Play(const std::string& name, bool isloop);
    void Stop();
    void PlayOneShot(const std::string& clipName, float volume = 1, float delay = 0);
    void PauseAudio();
    void ResumeAudio();

    static bool soundOn();

  private:
    engine::Routine playLater(std::string clip, float volume, float delay);
};

}  // namespace muster
