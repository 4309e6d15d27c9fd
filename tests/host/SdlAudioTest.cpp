// The desktop sound backend plays on in silence without a device and takes clips made in code.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "host/desktop/SdlAudio.h"
#include "platform/math/Math.h"

namespace engine {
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
    audio.setMuted(true);
    EXPECT_EQ(audio.currentMusic(), "loop");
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

TEST(SdlAudio, PlaysOnInSilenceWhenNoDeviceOpens) {
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlAudio audio;
        EXPECT_FALSE(audio.hasDevice());
        exercise(audio);
    }
    if (previous)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace engine
