#pragma once
// Sound on the desktop through SDL2_mixer. Every clip is decoded into memory; music plays on a
// channel of its own, effects on the others. When no audio device can be opened the backend
// runs on in silence: clips are still registered and the music state still kept, down to a
// track played once ending after its length.

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/audio/Audio.h"

struct Mix_Chunk;

namespace host {

class SdlAudio final : public engine::Audio {
  public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Starts loading the mixer library on a thread of its own; the first sound call waits for
    // it. Without it the mixer loads at the first call.
    static void preloadMixer();
    // False when the device did not open and everything is silent.
    bool hasDevice() const;

    bool registerClip(const std::string& name, const std::string& filePath) override;
    bool registerClip(const std::string& name, const engine::PcmSamples& pcm) override;
    bool hasClip(const std::string& name) const override;
    void playEffect(const std::string& name, float volume = 1) override;
    engine::SoundId startSound(const std::string& name, float volume = 1, bool loop = false) override;
    void stopSound(engine::SoundId sound) override;
    void setSoundVolume(engine::SoundId sound, float volume) override;
    void stopEffects() override;
    void playMusic(const std::string& name, bool loop = true) override;
    void stopMusic() override;
    std::string currentMusic() const override;
    void setMusicVolume(float volume) override;
    void setEffectsVolume(float volume) override;
    void setMuted(bool muted) override;
    bool muted() const override { return muted_; }
    void pause() override;
    void resume() override;

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    using Clock = std::chrono::steady_clock;
    // A clip without a device is kept as a name only (a null chunk).
    std::map<std::string, ChunkPtr> clips_;
    // Lengths of the clips made from samples; without a device they tell when a track played
    // once is over, as the device's channel would.
    std::map<std::string, Clock::duration> lengths_;
    Clock::time_point musicStarted_;
    std::optional<Clock::time_point> pausedAt_;
    std::string music_;
    bool musicLoops_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    bool muted_ = false;
    void openDevice() const;
    // The device opens at the first call that needs it (see openDevice).
    mutable bool opened_ = false;
    mutable bool deviceOpen_ = false;
    mutable bool subsystemStarted_ = false;
    mutable int deviceRate_ = 0;
    mutable unsigned short deviceFormat_ = 0;
    mutable int deviceChannels_ = 0;

    void applyMusicVolume();
    // The channel a sound still owns, or -1 once another sound took it over.
    int channelOf(engine::SoundId sound) const;
    // Which sound each effect channel plays last (0: a plain effect).
    std::map<int, engine::SoundId> channelSounds_;
    std::map<engine::SoundId, int> soundChannels_;
    engine::SoundId nextSound_ = 1;
};

}  // namespace host
