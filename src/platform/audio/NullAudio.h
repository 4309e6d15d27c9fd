#pragma once
// A silent Audio: it keeps clip names, the music that would play, the looping sounds and the
// switches, and makes no sound. For tests, tools and machines without sound.

#include <map>
#include <set>

#include "platform/audio/Audio.h"

namespace engine {

class NullAudio : public Audio {
  public:
    bool registerClip(const std::string& name, const std::string& filePath) override;
    bool registerClip(const std::string& name, const PcmSamples& pcm) override;
    bool hasClip(const std::string& name) const override { return clips_.count(name) > 0; }
    void playEffect(const std::string& name, float volume = 1) override;
    SoundId startSound(const std::string& name, float volume = 1, bool loop = false) override;
    void stopSound(SoundId sound) override { loops_.erase(sound); }
    void setSoundVolume(SoundId, float) override {}
    void stopEffects() override { loops_.clear(); }
    void playMusic(const std::string& name, bool loop = true) override;
    void stopMusic() override { music_.clear(); }
    std::string currentMusic() const override { return music_; }
    void setMusicVolume(float) override {}
    void setEffectsVolume(float) override {}
    void setMuted(bool muted) override { muted_ = muted; }
    bool muted() const override { return muted_; }
    void pause() override {}
    void resume() override {}

    // Effects and sounds asked for and known, in order, while not muted.
    const std::vector<std::string>& playedEffects() const { return played_; }
    // The looping sounds started and not yet stopped, by clip name.
    std::vector<std::string> loopingSounds() const;

  private:
    std::set<std::string> clips_;
    std::string music_;
    std::vector<std::string> played_;
    std::map<SoundId, std::string> loops_;
    SoundId nextSound_ = 1;
    bool muted_ = false;
};

}  // namespace engine
