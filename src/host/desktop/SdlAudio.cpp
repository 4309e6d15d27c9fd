#include "host/desktop/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <future>
#include <mutex>

#include "platform/core/Log.h"

namespace host {

using namespace engine;

namespace {
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kDeviceBufferFrames = 1024;
constexpr int kMixChannels = 16;
constexpr int kMusicChannel = 0;  // reserved: effects never take it

int mixVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The mixer library, opened at run time. With its codecs (a MIDI synthesiser among them) it
// pulls in dozens of libraries, whose loading would delay the first frame by a good part of a
// frame budget; loaded on a thread of its own after that frame, it is ready long before the
// game makes a sound.
struct Mixer {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_QuerySpec) QuerySpec;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_ReserveChannels) ReserveChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_Pause) Pause;
    decltype(&Mix_Resume) Resume;
};

constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

const Mixer* openMixer() {
    void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static Mixer mixer;
    bool complete = true;
    auto bind = [&](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(dlsym(library, name));
        complete = complete && slot;
    };
    bind(mixer.OpenAudio, "Mix_OpenAudio");
    bind(mixer.CloseAudio, "Mix_CloseAudio");
    bind(mixer.QuerySpec, "Mix_QuerySpec");
    bind(mixer.AllocateChannels, "Mix_AllocateChannels");
    bind(mixer.ReserveChannels, "Mix_ReserveChannels");
    bind(mixer.LoadWAV_RW, "Mix_LoadWAV_RW");
    bind(mixer.FreeChunk, "Mix_FreeChunk");
    bind(mixer.PlayChannelTimed, "Mix_PlayChannelTimed");
    bind(mixer.Volume, "Mix_Volume");
    bind(mixer.HaltChannel, "Mix_HaltChannel");
    bind(mixer.Playing, "Mix_Playing");
    bind(mixer.Pause, "Mix_Pause");
    bind(mixer.Resume, "Mix_Resume");
    return complete ? &mixer : nullptr;
}

std::shared_future<const Mixer*>& mixerLoad() {
    static std::shared_future<const Mixer*> load;
    return load;
}
std::mutex& mixerLoadMutex() {
    static std::mutex mutex;
    return mutex;
}

// The loaded mixer, waiting for a load under way; null when the library is missing.
const Mixer* mixer() {
    SdlAudio::preloadMixer();
    return mixerLoad().get();
}
}  // namespace

void SdlAudio::preloadMixer() {
    std::lock_guard lock(mixerLoadMutex());
    if (!mixerLoad().valid()) mixerLoad() = std::async(std::launch::async, openMixer).share();
}

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    if (const Mixer* m = mixer()) m->FreeChunk(chunk);
}

SdlAudio::SdlAudio() = default;

// The device opens at the first call that needs it, on the caller's thread.
void SdlAudio::openDevice() const {
    if (opened_) return;
    opened_ = true;
    const Mixer* m = mixer();
    if (!m) {
        Log::warning(std::string("no sound: ") + kMixerLibrary + " not loaded, playing on in silence");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::warning(std::string("no sound: ") + SDL_GetError());
        return;
    }
    subsystemStarted_ = true;
    if (m->OpenAudio(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kDeviceBufferFrames) != 0) {
        Log::warning(std::string("no sound device, playing on in silence: ") + SDL_GetError());
        return;
    }
    deviceOpen_ = true;
    m->QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    m->AllocateChannels(kMixChannels);
    m->ReserveChannels(1);
}

bool SdlAudio::hasDevice() const {
    openDevice();
    return deviceOpen_;
}

SdlAudio::~SdlAudio() {
    const Mixer* m = deviceOpen_ ? mixer() : nullptr;
    if (m) m->HaltChannel(-1);
    clips_.clear();
    if (m) m->CloseAudio();
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::registerClip(const std::string& name, const std::string& filePath) {
    openDevice();
    if (!deviceOpen_) {
        if (!std::ifstream(filePath, std::ios::binary)) return false;
        if (name == music_) stopMusic();
        clips_[name] = nullptr;
        lengths_.erase(name);
        return true;
    }
    Mix_Chunk* chunk = mixer()->LoadWAV_RW(SDL_RWFromFile(filePath.c_str(), "rb"), 1);
    if (!chunk) {
        Log::warning("sound not read: " + filePath + ": " + SDL_GetError());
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
    openDevice();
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
    const Mixer* m = mixer();
    int channel = m->PlayChannelTimed(-1, found->second.get(), 0, -1);
    if (channel < 0) return;
    m->Volume(channel, mixVolume(volume * effectsVolume_));
    channelSounds_[channel] = 0;
}

engine::SoundId SdlAudio::startSound(const std::string& name, float volume, bool loop) {
    auto found = clips_.find(name);
    if (found == clips_.end() || muted_) return 0;
    engine::SoundId id = nextSound_++;
    if (!found->second) return id;  // silent: a sound that plays nowhere
    const Mixer* m = mixer();
    int channel = m->PlayChannelTimed(-1, found->second.get(), loop ? -1 : 0, -1);
    if (channel < 0) return id;
    m->Volume(channel, mixVolume(volume * effectsVolume_));
    channelSounds_[channel] = id;
    soundChannels_[id] = channel;
    // Forget sounds whose channels have gone to others.
    std::erase_if(soundChannels_,
                  [this](const auto& entry) { return channelSounds_[entry.second] != entry.first; });
    return id;
}

int SdlAudio::channelOf(engine::SoundId sound) const {
    auto found = soundChannels_.find(sound);
    if (found == soundChannels_.end()) return -1;
    auto owner = channelSounds_.find(found->second);
    return owner != channelSounds_.end() && owner->second == sound ? found->second : -1;
}

void SdlAudio::stopSound(engine::SoundId sound) {
    int channel = channelOf(sound);
    if (channel >= 0 && deviceOpen_) mixer()->HaltChannel(channel);
    soundChannels_.erase(sound);
}

void SdlAudio::setSoundVolume(engine::SoundId sound, float volume) {
    int channel = channelOf(sound);
    if (channel >= 0 && deviceOpen_) mixer()->Volume(channel, mixVolume(volume * effectsVolume_));
}

void SdlAudio::stopEffects() {
    openDevice();
    soundChannels_.clear();
    if (deviceOpen_)
        for (int channel = kMusicChannel + 1; channel < kMixChannels; ++channel)
            mixer()->HaltChannel(channel);
}

void SdlAudio::playMusic(const std::string& name, bool loop) {
    auto found = clips_.find(name);
    if (found == clips_.end()) return;
    music_ = name;
    musicLoops_ = loop;
    musicStarted_ = pausedAt_.value_or(Clock::now());
    if (!found->second) return;
    const Mixer* m = mixer();
    m->HaltChannel(kMusicChannel);
    applyMusicVolume();
    m->PlayChannelTimed(kMusicChannel, found->second.get(), loop ? -1 : 0, -1);
}

void SdlAudio::stopMusic() {
    openDevice();
    music_.clear();
    if (deviceOpen_) mixer()->HaltChannel(kMusicChannel);
}

std::string SdlAudio::currentMusic() const {
    openDevice();
    // A track played once is over when its channel falls quiet, or without a device once its
    // length has played.
    if (music_.empty() || musicLoops_) return music_;
    if (deviceOpen_) return mixer()->Playing(kMusicChannel) ? music_ : std::string();
    auto length = lengths_.find(music_);
    if (length == lengths_.end()) return music_;  // a file's length is known only to a device
    return pausedAt_.value_or(Clock::now()) - musicStarted_ < length->second ? music_ : std::string();
}

void SdlAudio::applyMusicVolume() {
    if (deviceOpen_) mixer()->Volume(kMusicChannel, muted_ ? 0 : mixVolume(musicVolume_));
}

void SdlAudio::setMusicVolume(float volume) {
    openDevice();
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyMusicVolume();
}

void SdlAudio::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void SdlAudio::setMuted(bool muted) {
    openDevice();
    muted_ = muted;
    applyMusicVolume();
    if (muted && deviceOpen_)
        for (int channel = kMusicChannel + 1; channel < kMixChannels; ++channel)
            mixer()->HaltChannel(channel);
}

void SdlAudio::pause() {
    openDevice();
    if (!pausedAt_) pausedAt_ = Clock::now();
    if (deviceOpen_) mixer()->Pause(-1);
}

void SdlAudio::resume() {
    openDevice();
    if (pausedAt_) musicStarted_ += Clock::now() - *pausedAt_;  // the paused time did not play
    pausedAt_.reset();
    if (deviceOpen_) mixer()->Resume(-1);
}

}  // namespace host
