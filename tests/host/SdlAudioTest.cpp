// The desktop sound backend plays on in silence without a device and takes clips made in code.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "Eventually.h"
#include "TempDir.h"

#include "host/desktop/SdlAudio.h"
#include "platform/core/Log.h"
#include "platform/math/Math.h"
#include "synth/Wav.h"

namespace host {

using namespace engine;
namespace {

PcmSamples tone(float seconds, int rate = 22050) {
    PcmSamples pcm;
    pcm.sampleRate = rate;
    for (int i = 0; i < int(seconds * float(rate)); ++i)
        pcm.samples.push_back(0.3f * std::sin(2 * kPi * 440 * float(i) / float(rate)));
    return pcm;
}

void exercise(SdlAudio& audio) {
    EXPECT_TRUE(audio.registerClip("beep", tone(0.05f)));
    EXPECT_TRUE(audio.registerClip("loop", tone(0.5f)));
    EXPECT_FALSE(audio.registerClip("nothing", PcmSamples{}));
    EXPECT_FALSE(audio.registerClip("missing", std::string("/no/such/sound.wav")));
    EXPECT_TRUE(audio.hasClip("beep"));
    EXPECT_FALSE(audio.hasClip("nothing"));
    audio.playEffect("beep", 0.5f);
    audio.playEffect("unknown");
    audio.playMusic("loop");
    EXPECT_EQ(audio.currentMusic(), "loop");
    audio.playMusic("unknown");
    EXPECT_EQ(audio.currentMusic(), "loop");
    // Sounds on voices of their own: unknown clips give none; stopping any, or all, is safe.
    EXPECT_EQ(audio.startSound("unknown"), 0);
    SoundId looping = audio.startSound("beep", 0.5f, true);
    SoundId once = audio.startSound("beep");
    EXPECT_NE(looping, 0);
    EXPECT_NE(once, looping);
    audio.setSoundVolume(looping, 0.2f);
    audio.stopSound(looping);
    audio.stopSound(looping);
    audio.startSound("loop", 1, true);
    audio.stopEffects();
    EXPECT_EQ(audio.currentMusic(), "loop") << "stopping the effects leaves the music";
    audio.setMuted(true);
    EXPECT_EQ(audio.currentMusic(), "loop");
    EXPECT_EQ(audio.startSound("beep"), 0) << "muted, nothing starts";
    audio.setMuted(false);
    audio.pause();
    audio.resume();
    // Replacing the playing clip must not leave the mixer on freed samples.
    EXPECT_TRUE(audio.registerClip("loop", tone(0.2f)));
    audio.playMusic("loop");
    audio.stopMusic();
    EXPECT_EQ(audio.currentMusic(), "");
}

TEST(SdlAudio, WorksOnTheDummyDevice) {
    SdlAudio audio;
    exercise(audio);
}

// Sets environment variables for one scope and puts the old values back.
class ScopedEnvironment {
  public:
    void set(const char* name, const std::string& value) {
        const char* before = std::getenv(name);
        saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(SdlAudio, PlaysOnInSilenceWhenNoDeviceOpens) {
    struct Case {
        const char* driver;
        const char* outputFile;  // for the disk driver
    };
    const Case cases[] = {
        {"no-such-driver", nullptr},            // the sound system itself does not start
        {"disk", "/no/such/folder/sound.raw"},  // it starts, but the device does not open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        ScopedEnvironment environment;
        environment.set("SDL_AUDIODRIVER", c.driver);
        if (c.outputFile) environment.set("SDL_DISKAUDIOFILE", c.outputFile);
        SdlAudio audio;
        EXPECT_FALSE(audio.hasDevice());
        exercise(audio);
    }
}

TEST(SdlAudio, ATrackPlayedOnceEndsWithOrWithoutADevice) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        ScopedEnvironment environment;
        environment.set("SDL_AUDIODRIVER", driver);
        SdlAudio audio;
        ASSERT_TRUE(audio.registerClip("jingle", tone(0.1f)));
        ASSERT_TRUE(audio.registerClip("loop", tone(0.1f)));
        audio.playMusic("loop");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(audio.currentMusic(), "loop");  // a loop goes on

        audio.playMusic("jingle", false);
        audio.pause();
        // Paused time does not count. Only a track still playing as it is paused can show it: a
        // machine that stalls longer than the track between the two calls shows nothing here.
        if (audio.currentMusic() == "jingle") {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            EXPECT_EQ(audio.currentMusic(), "jingle");
        }
        audio.resume();
        EXPECT_TRUE(host::testing::eventually([&] { return audio.currentMusic().empty(); }));
    }
}

// A sound file of `seconds` of tone, as the build writes them.
std::string toneFile(const testing::TempDir& dir, const std::string& name, float seconds) {
    const std::string path = (dir.path() / (name + ".wav")).string();
    const auto pcm = tone(seconds, synth::kSampleRate);
    EXPECT_TRUE(synth::writeWav(path, pcm.samples));
    return path;
}

TEST(SdlAudio, FileClipsPlayAsEffectsAndStreamAsMusic) {
    testing::TempDir dir;
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        ScopedEnvironment environment;
        environment.set("SDL_AUDIODRIVER", driver);
        SdlAudio audio;
        ASSERT_TRUE(audio.registerClip("coin", toneFile(dir, "coin", 0.05f)));
        ASSERT_TRUE(audio.registerClip("theme", toneFile(dir, "theme", 0.1f)));
        ASSERT_TRUE(audio.registerClip("jingle", toneFile(dir, "jingle", 0.1f)));
        audio.playEffect("coin");
        audio.playEffect("coin");  // decoded once, played twice
        audio.playMusic("theme");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_EQ(audio.currentMusic(), "theme");  // the stream goes round
        audio.pause();
        audio.resume();
        // Registering the playing name again stops it before its stream goes.
        ASSERT_TRUE(audio.registerClip("theme", toneFile(dir, "theme", 0.2f)));
        EXPECT_EQ(audio.currentMusic(), "");
        audio.playMusic("jingle", false);
        // Without a device a file's length is unknown, so only a device's stream can end.
        if (audio.hasDevice()) {
            EXPECT_TRUE(host::testing::eventually([&] { return audio.currentMusic().empty(); }));
        }
        audio.playMusic("theme");
        EXPECT_EQ(audio.currentMusic(), "theme");
        audio.stopMusic();
        EXPECT_EQ(audio.currentMusic(), "");
    }
}

TEST(SdlAudio, UnreadableAndUnknownClipsAreLoggedOnceAndPlayNothing) {
    testing::TempDir dir;
    const std::string broken = (dir.path() / "broken.wav").string();
    std::ofstream(broken) << "not a sound";
    std::vector<std::string> warnings;
    const int sink = engine::Log::addSink({.line = [&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    }});
    {
        ScopedEnvironment environment;
        environment.set("SDL_AUDIODRIVER", "dummy");
        SdlAudio audio;
        // No assertion may leave the scope early: the sink must come off before `warnings` goes.
        EXPECT_TRUE(audio.hasDevice());
        EXPECT_TRUE(audio.registerClip("broken", broken));
        for (int i = 0; i < 2; ++i) {
            audio.playEffect("broken");
            audio.playMusic("broken");
            audio.playEffect("nowhere");
            audio.playMusic("nowhere");
        }
        EXPECT_EQ(audio.currentMusic(), "broken");  // asked for, though silent
    }
    engine::Log::removeSink(sink);
    auto count = [&](const std::string& part) {
        return std::count_if(warnings.begin(), warnings.end(),
                             [&](const std::string& w) { return w.find(part) != std::string::npos; });
    };
    EXPECT_EQ(count("not read: " + broken), 1);  // as an effect or as music: said once
    EXPECT_EQ(count("no sound clip named nowhere"), 1);
}

TEST(SdlAudio, ADeviceThatTakesRealTimeDoesNotHoldTheCallerUp) {
    host::testing::TempDir dir;
    ScopedEnvironment environment;
    environment.set("SDL_AUDIODRIVER", "disk");
    environment.set("SDL_DISKAUDIOFILE", (dir.path() / "sound.raw").string());
    // A caller held up by the device would wait while a sound plays out, here two minutes of it:
    // the bound, the minute that every wait on another thread is given, is far beyond what the
    // calls take on any machine, however busy, and still only half of what a held caller waits.
    auto started = std::chrono::steady_clock::now();
    {
        SdlAudio audio;
        ASSERT_TRUE(audio.hasDevice());
        exercise(audio);
        audio.playMusic("loop");
        ASSERT_TRUE(audio.registerClip("long", tone(float(2 * testing::kEventualSeconds))));
        audio.playEffect("long");
        audio.playMusic("long", false);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, testing::kEventualBound);
}

}  // namespace
}  // namespace host
