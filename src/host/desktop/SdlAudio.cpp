#include "host/desktop/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/core/Log.h"

namespace engine {

namespace {
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kDeviceBufferFrames = 1024;
constexpr int kMixChannels = 16;
constexpr int kMusicChannel = 0;  // reserved: effects never take it

int mixVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    subsystemStarted_ = true;
    if (Mix_OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceBufferFrames) != 0) {
        Log::warning(std::string("no sound device, playing on in silence: ") + Mix_GetError());
        return;
    }
    deviceOpen_ = true;
    Mix_QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    Mix_AllocateChannels(kMixChannels);
    Mix_ReserveChannels(1);
}

SdlAudio::~SdlAudio() {
    if (deviceOpen_) Mix_HaltChannel(-1);
    clips_.clear();
    if (deviceOpen_) Mix_CloseAudio();
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::registerClip(const std::string& name, const std::string& filePath) {
    if (!deviceOpen_) {
        if (!std::ifstream(filePath, std::ios::binary)) return false;
        if (name == music_) stopMusic();
        clips_[name] = nullptr;
        lengths_.erase(name);
        return true;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(filePath.c_str());
    if (!chunk) {
        Log::warning("sound not read: " + filePath + ": " + Mix_GetError());
        return false;
    }
    if (name == music_) stopMusic();
    clips_[name] = ChunkPtr(chunk);
    lengths_.erase(name);
    return true;
}

bool SdlAudio::registerClip(const std::string& name, const PcmSamples& pcm) {
    if (pcm.samples.empty() || pcm.sampleRate <= 0 || pcm.channels < 1 || pcm.channels > 2) return false;
    const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
        double(pcm.samples.size() / size_t(pcm.channels)) / double(pcm.sampleRate)));
    if (!deviceOpen_) {
        if (name == music_) stopMusic();
        clips_[name] = nullptr;
        lengths_[name] = length;
        return true;
    }
    // Convert the float samples to the device's format once, here.
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_F32SYS, Uint8(pcm.channels), pcm.sampleRate, deviceFormat_,
                          Uint8(deviceChannels_), deviceRate_) < 0)
        return false;
    size_t bytes = pcm.samples.size() * sizeof(float);
    convert.len = int(bytes);
    convert.buf = static_cast<Uint8*>(SDL_malloc(bytes * size_t(std::max(convert.len_mult, 1))));
    if (!convert.buf) return false;
    std::vector<float> clamped(pcm.samples.size());
    std::transform(pcm.samples.begin(), pcm.samples.end(), clamped.begin(),
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
    std::memcpy(convert.buf, clamped.data(), bytes);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        SDL_free(convert.buf);
        return false;
    }
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_free(convert.buf);
        return false;
    }
    // The mixer frees an allocated chunk's buffer with the chunk.
    chunk->allocated = 1;
    chunk->abuf = convert.buf;
    chunk->alen = Uint32(convert.needed ? convert.len_cvt : convert.len);
    chunk->volume = MIX_MAX_VOLUME;
    if (name == music_) stopMusic();
    clips_[name] = ChunkPtr(chunk);
    lengths_[name] = length;
    return true;
}

bool SdlAudio::hasClip(const std::string& name) const {
    return clips_.count(name) > 0;
}

void SdlAudio::playEffect(const std::string& name, float volume) {
    auto found = clips_.find(name);
    if (found == clips_.end() || muted_ || !found->second) return;
    int channel = Mix_PlayChannel(-1, found->second.get(), 0);
    if (channel >= 0) Mix_Volume(channel, mixVolume(volume * effectsVolume_));
}

void SdlAudio::playMusic(const std::string& name, bool loop) {
    auto found = clips_.find(name);
    if (found == clips_.end()) return;
    music_ = name;
    musicLoops_ = loop;
    musicStarted_ = pausedAt_.value_or(Clock::now());
    if (!found->second) return;
    Mix_HaltChannel(kMusicChannel);
    applyMusicVolume();
    Mix_PlayChannel(kMusicChannel, found->second.get(), loop ? -1 : 0);
}

void SdlAudio::stopMusic() {
    music_.clear();
    if (deviceOpen_) Mix_HaltChannel(kMusicChannel);
}

std::string SdlAudio::currentMusic() const {
    // A track played once is over when its channel falls quiet, or without a device once its
    // length has played.
    if (music_.empty() || musicLoops_) return music_;
    if (deviceOpen_) return Mix_Playing(kMusicChannel) ? music_ : std::string();
    auto length = lengths_.find(music_);
    if (length == lengths_.end()) return music_;  // a file's length is known only to a device
    return pausedAt_.value_or(Clock::now()) - musicStarted_ < length->second ? music_ : std::string();
}

void SdlAudio::applyMusicVolume() {
    if (deviceOpen_) Mix_Volume(kMusicChannel, muted_ ? 0 : mixVolume(musicVolume_));
}

void SdlAudio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyMusicVolume();
}

void SdlAudio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void SdlAudio::setMuted(bool muted) {
    muted_ = muted;
    applyMusicVolume();
    if (muted && deviceOpen_)
        for (int channel = kMusicChannel + 1; channel < kMixChannels; ++channel) Mix_HaltChannel(channel);
}

void SdlAudio::pause() {
    if (!pausedAt_) pausedAt_ = Clock::now();
    if (deviceOpen_) Mix_Pause(-1);
}

void SdlAudio::resume() {
    if (pausedAt_) musicStarted_ += Clock::now() - *pausedAt_;  // the paused time did not play
    pausedAt_.reset();
    if (deviceOpen_) Mix_Resume(-1);
}

}  // namespace engine
