#pragma once
// The sound interface: effect clips and looping music played by name, and sounds on voices of
// their own that can loop and be stopped (an object's audio source plays through these). Clips
// are registered once, from a sound file or from samples made in code. A backend that has no sound device
// still takes every call and keeps its state, so the game behaves the same in silence.
// Volumes are 0..1; sample rates in hertz.

#include <string>
#include <vector>

namespace engine {

// Samples in -1..1, interleaved when there are two channels.
// A sound started on a voice of its own; 0 is none.
using SoundId = int;

struct PcmSamples {
    std::vector<float> samples;
    int sampleRate = 44100;
    int channels = 1;
};

class Audio {
  public:
    virtual ~Audio() = default;
    // False when the file cannot be read or the samples are empty; a name registered again is
    // replaced.
    virtual bool registerClip(const std::string& name, const std::string& filePath) = 0;
    virtual bool registerClip(const std::string& name, const PcmSamples& pcm) = 0;
    virtual bool hasClip(const std::string& name) const = 0;

    // Plays a clip once over whatever else sounds; an unknown name plays nothing.
    virtual void playEffect(const std::string& name, float volume = 1) = 0;
    // Starts the clip on a voice of its own, over everything else, looping until stopped when
    // `loop`. 0 for an unknown clip, or while muted.
    virtual SoundId startSound(const std::string& name, float volume = 1, bool loop = false) = 0;
    // Ends a sound; one over already, or 0, changes nothing.
    virtual void stopSound(SoundId sound) = 0;
    virtual void setSoundVolume(SoundId sound, float volume) = 0;
    // Ends every effect and sound now sounding; the music plays on.
    virtual void stopEffects() = 0;
    // Replaces the music with the clip; an unknown name changes nothing.
    virtual void playMusic(const std::string& name, bool loop = true) = 0;
    virtual void stopMusic() = 0;
    // The music clip sounding now, or empty.
    virtual std::string currentMusic() const = 0;

    virtual void setMusicVolume(float volume) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    // Muted, nothing is heard; music goes on silently, so unmuting picks it up where it is.
    virtual void setMuted(bool muted) = 0;
    virtual bool muted() const = 0;
    // Pauses and resumes all output, as when the app leaves the screen.
    virtual void pause() = 0;
    virtual void resume() = 0;
};

}  // namespace engine
