// The silent backend keeps the state that the game reads back.

#include <gtest/gtest.h>

#include "platform/audio/NullAudio.h"

namespace engine {
namespace {

TEST(NullAudio, PlaysOnlyKnownClipsAndKeepsTheMusicState) {
    NullAudio audio;
    // Registration reports failure through its result: a clip without samples and a file that
    // cannot be opened both give false.
    EXPECT_FALSE(audio.registerClip("empty", PcmSamples{}));
    EXPECT_FALSE(audio.registerClip("missing", std::string("/no/such/file.wav")));
    // These two are asserted rather than expected because every later check needs both clips to
    // exist.
    ASSERT_TRUE(audio.registerClip("click", PcmSamples{{0.1f, -0.1f}, 8000, 1}));
    ASSERT_TRUE(audio.registerClip("theme", PcmSamples{{0.2f, 0.2f}, 8000, 2}));

    audio.playEffect("click");
    audio.playEffect("unknown");
    audio.playMusic("theme");
    audio.playMusic("unknown");
    EXPECT_EQ(audio.playedEffects(), std::vector<std::string>{"click"});
    EXPECT_EQ(audio.currentMusic(), "theme") << "an unknown name changes nothing";

    audio.setMuted(true);
    audio.playEffect("click");
    // The count stays at the one click played before muting, so a muted effect is not recorded at
    // all, unlike music, which keeps its name.
    EXPECT_EQ(audio.playedEffects().size(), 1u);
    EXPECT_EQ(audio.currentMusic(), "theme") << "muted music plays on silently";
    audio.stopMusic();
    EXPECT_EQ(audio.currentMusic(), "");
}

}  // namespace
}  // namespace engine
