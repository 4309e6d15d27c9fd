#pragma once
// Sound on the desktop through SDL2_mixer. A clip registered from a file is only noted: it is
// decoded into memory the first time it is played as an effect, and streamed from its file
// when played as music, so registering costs nothing at launch and a long loop never sits in
// memory. Clips made from samples are converted at once. Music plays on a stream or a channel
// of its own, effects on the other channels. A name that is not registered is logged once.
// When no audio device can be opened the backend runs on in silence: clips are still
// registered and the music state still kept, down to a track played once ending after its
// length.

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/audio/Audio.h"

struct Mix_Chunk;
struct _Mix_Music;  // the mixer's own name for its music handle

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
    struct MusicDeleter {
        void operator()(_Mix_Music* music) const;
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    using MusicPtr = std::unique_ptr<_Mix_Music, MusicDeleter>;
    using Clock = std::chrono::steady_clock;
    struct Clip {
        // The file of a clip registered from one; empty for samples made in code.
        std::string path;
        // The samples in the device's format: made at registration from samples, at the first
        // effect play from a file; none without a device.
        ChunkPtr chunk;
        // The length of samples made in code; without a device it tells when a track played
        // once is over, as the device's channel would.
        std::optional<Clock::duration> length;
        bool unreadable = false;  // its file did not decode; said once
    };
    std::map<std::string, Clip> clips_;
    // Names asked for but never registered, each logged once.
    std::set<std::string> missing_;
    // The music streaming from its file now, if the music is a file clip.
    MusicPtr stream_;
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
    // The clip of that name, or null after logging it as missing (once per name).
    Clip* find(const std::string& name);
    // The clip's samples in the device's format, decoding its file at the first call; null
    // without a device or for a file that does not decode.
    Mix_Chunk* samplesOf(Clip& clip);
    // Stops whatever music sounds, stream or channel.
    void haltMusic();
};

}  // namespace host
