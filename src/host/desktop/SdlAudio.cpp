/*
 * Plays effects and music through a mixer library that is loaded at run time and shared by the
 * whole process. Calls that need sound go through openDevice, which waits for the library and
 * tries the device once; after that deviceOpen_ decides between real playback and bookkeeping
 * alone. Effects take channels 1 to 15, with two maps telling which sound owns which channel.
 * Music is either a stream from a file or samples on channel 0, and its name, start time and pause
 * time are kept even in silence, so that currentMusic can still answer.
 */
#include "host/desktop/SdlAudio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <mutex>

#include "platform/core/Log.h"

namespace host {

using namespace engine;

namespace {
constexpr int kDeviceRate = 44100;
constexpr int kDeviceChannels = 2;
// At 44100 frames a second one buffer holds about 23 ms of sound.
constexpr int kDeviceBufferFrames = 1024;
constexpr int kMixChannels = 16;
constexpr int kMusicChannel = 0;  // reserved: effects never take it

// Maps 0 to 1 onto the mixer's 0 to 128, clamping first: an effect at 0.5 with an effects volume
// of 0.5 gives 0.25, so 32.
int mixVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The mixer library, opened at run time. With its codecs (a MIDI synthesiser among them) it
// pulls in dozens of libraries, whose loading would delay the first frame by a good part of a
// frame budget; loaded on a thread of its own after that frame, it is ready long before the
// game makes a sound.
struct Mixer {
    // decltype takes only the type from the mixer's header, so these slots need no link to the
    // library. They are filled by openMixer.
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
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_VolumeMusic) VolumeMusic;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_PauseMusic) PauseMusic;
    decltype(&Mix_ResumeMusic) ResumeMusic;
};

constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

const Mixer* openMixer() {
    // RTLD_NOW resolves the library's symbols here, so a missing one shows as a failed load and
    // not at some later call. The handle is not closed, which keeps the pointers in the table
    // valid.
    void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    static Mixer mixer;
    bool complete = true;
    // One absent function is enough to give up the whole table, so callers check the Mixer pointer
    // and not each slot.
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
    bind(mixer.LoadMUS, "Mix_LoadMUS");
    bind(mixer.FreeMusic, "Mix_FreeMusic");
    bind(mixer.PlayMusic, "Mix_PlayMusic");
    bind(mixer.HaltMusic, "Mix_HaltMusic");
    bind(mixer.VolumeMusic, "Mix_VolumeMusic");
    bind(mixer.PlayingMusic, "Mix_PlayingMusic");
    bind(mixer.PauseMusic, "Mix_PauseMusic");
    bind(mixer.ResumeMusic, "Mix_ResumeMusic");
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
    // The lock keeps two first callers from each starting a load. The future stays valid once set,
    // so a failed load is not tried again: its null result is what later calls get.
    if (!mixerLoad().valid()) mixerLoad() = std::async(std::launch::async, openMixer).share();
}

void SdlAudio::ChunkDeleter::operator()(Mix_Chunk* chunk) const {
    if (const Mixer* m = mixer()) m->FreeChunk(chunk);
}

void SdlAudio::MusicDeleter::operator()(Mix_Music* music) const {
    if (const Mixer* m = mixer()) m->FreeMusic(music);
}

SdlAudio::SdlAudio() = default;

// The device opens at the first call that needs it, on the caller's thread.
void SdlAudio::openDevice() const {
    if (opened_) return;
    // Set before anything can fail, so that a failed attempt is neither repeated nor logged at
    // each sound call.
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
    // Samples registered from memory are converted to the format reported here, so it must be read
    // before any conversion.
    m->QuerySpec(&deviceRate_, &deviceFormat_, &deviceChannels_);
    m->AllocateChannels(kMixChannels);
    // Reserves the first channel, kMusicChannel: a play request for "any free channel" then passes
    // over it.
    m->ReserveChannels(1);
}

bool SdlAudio::hasDevice() const {
    openDevice();
    return deviceOpen_;
}

SdlAudio::~SdlAudio() {
    // Asks for the mixer only if the device opened, so destroying an unused object does not load
    // the library.
    const Mixer* m = deviceOpen_ ? mixer() : nullptr;
    if (m) {
        m->HaltChannel(-1);
        m->HaltMusic();
    }
    // Streams and chunks are freed by mixer functions, so they go after playback is halted and
    // before the mixer closes.
    stream_.reset();
    clips_.clear();
    if (m) m->CloseAudio();
    // Balances the successful SDL_InitSubSystem, also when the device itself did not open
    // afterwards.
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Only noted here: the device need not be open, and nothing is decoded until the clip plays.
bool SdlAudio::registerClip(const std::string& name, const std::string& filePath) {
    if (access(filePath.c_str(), R_OK) != 0) return false;  // cheaper than opening it
    // The music may be playing the entry about to be replaced, whose samples are freed by the
    // assignment. It is not restarted with the new clip.
    if (name == music_) stopMusic();
    clips_[name] = Clip{filePath, nullptr, std::nullopt};
    return true;
}

bool SdlAudio::registerClip(const std::string& name, const engine::PcmSamples& pcm) {
    if (pcm.samples.empty() || pcm.sampleRate <= 0 || pcm.channels < 1 || pcm.channels > 2) return false;
    // Samples count every channel, so they are divided into frames first: 88200 stereo samples at
    // 44100 a second last 1 second.
    const auto length = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
        double(pcm.samples.size() / size_t(pcm.channels)) / double(pcm.sampleRate)));
    openDevice();
    // Without a device there is no format to convert to; the length alone lets currentMusic tell
    // when the track would be over.
    if (!deviceOpen_) {
        if (name == music_) stopMusic();
        clips_[name] = Clip{"", nullptr, length};
        return true;
    }
    // Convert the float samples to the device's format once, here.
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_F32SYS, Uint8(pcm.channels), pcm.sampleRate, deviceFormat_,
                          Uint8(deviceChannels_), deviceRate_) < 0)
        return false;
    size_t bytes = pcm.samples.size() * sizeof(float);
    convert.len = int(bytes);
    // SDL converts in place, and the data can grow on the way, so the buffer has len_mult times
    // the input's size.
    convert.buf = static_cast<Uint8*>(SDL_malloc(bytes * size_t(std::max(convert.len_mult, 1))));
    if (!convert.buf) return false;
    // Values outside -1 to 1 would not fit the range of an integer device format.
    std::vector<float> clamped(pcm.samples.size());
    std::transform(pcm.samples.begin(), pcm.samples.end(), clamped.begin(),
                   [](float s) { return std::clamp(s, -1.0f, 1.0f); });
    std::memcpy(convert.buf, clamped.data(), bytes);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) {
        SDL_free(convert.buf);
        return false;
    }
    // The chunk and its buffer come from SDL_malloc because the mixer releases them with SDL's own
    // free.
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) {
        SDL_free(convert.buf);
        return false;
    }
    // The mixer frees an allocated chunk's buffer with the chunk.
    chunk->allocated = 1;
    chunk->abuf = convert.buf;
    // len_cvt is the size after conversion; when the formats already match nothing is converted
    // and the input size stands.
    chunk->alen = Uint32(convert.needed ? convert.len_cvt : convert.len);
    chunk->volume = MIX_MAX_VOLUME;
    // Done only after every step that can fail, so a refused registration leaves the old clip and
    // its music as they were.
    if (name == music_) stopMusic();
    clips_[name] = Clip{"", ChunkPtr(chunk), length};
    return true;
}

bool SdlAudio::hasClip(const std::string& name) const {
    return clips_.count(name) > 0;
}

SdlAudio::Clip* SdlAudio::find(const std::string& name) {
    auto found = clips_.find(name);
    // The pointer stays good while other clips are added, as map entries do not move.
    if (found != clips_.end()) return &found->second;
    if (missing_.insert(name).second) engine::Log::warning("no sound clip named " + name);
    return nullptr;
}

Mix_Chunk* SdlAudio::samplesOf(Clip& clip) {
    openDevice();
    if (!deviceOpen_) return nullptr;
    // The unreadable mark is shared with playMusic: a file that failed as music is not tried here
    // either.
    if (!clip.chunk && !clip.path.empty() && !clip.unreadable) {
        // The file is closed here rather than by the mixer, which leaks it when it cannot
        // read the samples.
        if (SDL_RWops* file = SDL_RWFromFile(clip.path.c_str(), "rb")) {
            // The 0 tells the mixer to leave the file open, so the close below is the only one.
            clip.chunk = ChunkPtr(mixer()->LoadWAV_RW(file, 0));
            SDL_RWclose(file);
        }
        if (!clip.chunk) {
            clip.unreadable = true;
            engine::Log::warning("sound not read: " + clip.path + ": " + SDL_GetError());
        }
    }
    return clip.chunk.get();
}

void SdlAudio::playEffect(const std::string& name, float volume) {
    Clip* clip = find(name);
    // The name is looked up before the mute is checked, so a missing clip is logged even when
    // muted. Effects asked for while muted are dropped and do not appear on unmuting.
    if (!clip || muted_) return;
    Mix_Chunk* chunk = samplesOf(*clip);
    if (!chunk) return;
    const Mixer* m = mixer();
    // The first -1 asks for a free unreserved channel, 0 means no repeats, and the last -1 sets no
    // time limit. With 15 effects sounding the result is negative and this one is dropped.
    int channel = m->PlayChannelTimed(-1, chunk, 0, -1);
    if (channel < 0) return;
    m->Volume(channel, mixVolume(volume * effectsVolume_));
    // Takes the channel from its former sound, so an old id can no longer stop or change this
    // effect.
    channelSounds_[channel] = 0;
}

engine::SoundId SdlAudio::startSound(const std::string& name, float volume, bool loop) {
    Clip* clip = find(name);
    // 0 means no sound was started; a clip that is known but cannot be heard still gets an id of
    // its own.
    if (!clip || muted_) return 0;
    engine::SoundId id = nextSound_++;
    Mix_Chunk* chunk = samplesOf(*clip);
    if (!chunk) return id;  // silent: a sound that plays nowhere
    const Mixer* m = mixer();
    int channel = m->PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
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
    // Both maps must agree: after a plain effect took channel 3 from sound 5, the owner is 0 and 5
    // gets -1.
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
    // Drops the ids, so later calls with them find no channel. The loop starts at 1 because
    // halting channel -1 would stop the music too.
    soundChannels_.clear();
    if (deviceOpen_)
        for (int channel = kMusicChannel + 1; channel < kMixChannels; ++channel)
            mixer()->HaltChannel(channel);
}

void SdlAudio::haltMusic() {
    if (!deviceOpen_) return;
    const Mixer* m = mixer();
    m->HaltChannel(kMusicChannel);
    // The stream must be halted before it is freed below.
    m->HaltMusic();
    stream_.reset();
}

void SdlAudio::playMusic(const std::string& name, bool loop) {
    Clip* clip = find(name);
    if (!clip) return;
    music_ = name;
    musicLoops_ = loop;
    // While paused, the start is set to the moment of the pause. Paused at 10 s, started at 12 s
    // and resumed at 15 s, the track gets 10 + 5 = 15 s as its start, when it is first heard.
    musicStarted_ = pausedAt_.value_or(Clock::now());
    openDevice();
    if (!deviceOpen_) return;
    const Mixer* m = mixer();
    haltMusic();
    // Set before playback starts, so that the first samples already have the right volume.
    applyMusicVolume();
    if (!clip->path.empty()) {
        // Streamed from its file: the mixer's own loop turns at the exact end of the samples.
        stream_ = MusicPtr(m->LoadMUS(clip->path.c_str()));
        if (stream_) {
            // For streams 1 means play once, while for channels below 0 does, as it counts
            // repeats.
            m->PlayMusic(stream_.get(), loop ? -1 : 1);
            if (pausedAt_) m->PauseMusic();
        } else if (!clip->unreadable) {
            clip->unreadable = true;
            engine::Log::warning("music not read: " + clip->path + ": " + SDL_GetError());
        }
    } else if (clip->chunk) {
        m->PlayChannelTimed(kMusicChannel, clip->chunk.get(), loop ? -1 : 0, -1);
        if (pausedAt_) m->Pause(kMusicChannel);
    }
}

void SdlAudio::stopMusic() {
    openDevice();
    music_.clear();
    haltMusic();
}

std::string SdlAudio::currentMusic() const {
    openDevice();
    // A track played once is over when its stream or channel falls quiet, or without a device
    // once its length has played.
    if (music_.empty() || musicLoops_) return music_;
    if (deviceOpen_) {
        const Mixer* m = mixer();
        // The mixer counts a paused track as still playing, so a pause does not end it here.
        const bool playing = stream_ ? m->PlayingMusic() != 0 : m->Playing(kMusicChannel) != 0;
        return playing ? music_ : std::string();
    }
    auto clip = clips_.find(music_);
    if (clip == clips_.end() || !clip->second.length)
        return music_;  // a file's length is known only to a device
    // During a pause the time stands still: a 3 second track started at 10 s and paused at 12 s
    // has played 2 seconds, however long the pause lasts.
    return pausedAt_.value_or(Clock::now()) - musicStarted_ < *clip->second.length ? music_ : std::string();
}

void SdlAudio::applyMusicVolume() {
    if (!deviceOpen_) return;
    // musicVolume_ is kept through a mute, so unmuting restores it. Both outputs are set because
    // the next track may use either.
    const int volume = muted_ ? 0 : mixVolume(musicVolume_);
    mixer()->Volume(kMusicChannel, volume);
    mixer()->VolumeMusic(volume);
}

void SdlAudio::setMusicVolume(float volume) {
    openDevice();
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyMusicVolume();
}

void SdlAudio::setEffectsVolume(float volume) {
    // Sounds already playing keep their volume until setSoundVolume is called for them; new ones
    // use the new value.
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void SdlAudio::setMuted(bool muted) {
    openDevice();
    muted_ = muted;
    applyMusicVolume();
    // Effects are cut for good, while the music runs on at volume 0 and is heard again from where
    // it has got to.
    if (muted && deviceOpen_)
        for (int channel = kMusicChannel + 1; channel < kMixChannels; ++channel)
            mixer()->HaltChannel(channel);
}

void SdlAudio::pause() {
    openDevice();
    // A second pause keeps the first time, so that resume counts the whole span.
    if (!pausedAt_) pausedAt_ = Clock::now();
    if (deviceOpen_) {
        mixer()->Pause(-1);
        mixer()->PauseMusic();
    }
}

void SdlAudio::resume() {
    openDevice();
    if (pausedAt_) musicStarted_ += Clock::now() - *pausedAt_;  // the paused time did not play
    pausedAt_.reset();
    if (deviceOpen_) {
        mixer()->Resume(-1);
        mixer()->ResumeMusic();
    }
}

}  // namespace host
