// The game's sounds are found by name in their folder, and the build's folder holds one for
// every name the game plays.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "TempDir.h"

#include "host/desktop/SoundFolder.h"
#include "platform/audio/NullAudio.h"
#include "platform/core/Log.h"
#include "synth/Clips.h"
#include "synth/Wav.h"

namespace host {
namespace {

// Collects the warnings logged while it lives.
class Warnings {
  public:
    // The sink holds this object's address, so a Warnings must stay where it was built for as long
    // as the sink is registered.
    Warnings() {
        id_ = engine::Log::addSink({.line = [this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) lines.emplace_back(text);
        }});
    }
    // The destructor body runs before the members go, so the sink is off before the lines it
    // writes to are destroyed.
    ~Warnings() { engine::Log::removeSink(id_); }
    std::vector<std::string> lines;

  private:
    int id_;
};

TEST(SoundFolder, RegistersEveryWavUnderItsName) {
    testing::TempDir dir;
    ASSERT_TRUE(synth::writeWav((dir.path() / "coin.wav").string(), synth::Buffer(100, 0.1f)));
    // Capitals and an underscore check that the clip name is the file name without its extension,
    // otherwise unchanged.
    ASSERT_TRUE(synth::writeWav((dir.path() / "Big_Win.wav").string(), synth::Buffer(100, 0.1f)));
    std::ofstream(dir.path() / "notes.txt") << "not a sound";
    engine::NullAudio audio;
    Warnings warnings;
    // The count is of clips registered: two of the three files here, with the text file passed
    // over and no warning given for it.
    EXPECT_EQ(registerSoundFolder(audio, dir.path()), 2);
    EXPECT_TRUE(audio.hasClip("coin"));
    EXPECT_TRUE(audio.hasClip("Big_Win"));
    EXPECT_FALSE(audio.hasClip("notes"));
    EXPECT_TRUE(warnings.lines.empty());
}

TEST(SoundFolder, AFolderWithoutSoundsIsLoggedAndLeavesSilence) {
    testing::TempDir dir;
    std::ofstream(dir.path() / "readme.txt") << "no sounds here";
    // Two cases share one expectation: a folder that exists but holds only a text file, and a path
    // that does not exist.
    for (const auto& folder : {dir.path(), dir.path() / "missing"}) {
        SCOPED_TRACE(folder.string());
        engine::NullAudio audio;
        Warnings warnings;
        EXPECT_EQ(registerSoundFolder(audio, folder), 0);
        // This one asserts because the next line reads the first warning.
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_NE(warnings.lines[0].find(folder.string()), std::string::npos);
        audio.playEffect("coin_add");  // plays nothing, and nothing breaks
        EXPECT_TRUE(audio.playedEffects().empty());
    }
}

TEST(SoundFolder, TheBuildsFolderHoldsEveryClipTheGamePlays) {
    engine::NullAudio audio;
    registerSoundFolder(audio, findSoundDir());
    // Effects use EXPECT, so one run names every missing clip; a missing music clip ends the test,
    // since its file is read next.
    for (const auto& clip : synth::effectClips()) EXPECT_TRUE(audio.hasClip(clip.name)) << clip.name;
    for (const auto& clip : synth::musicClips()) {
        SCOPED_TRACE(clip.name);
        ASSERT_TRUE(audio.hasClip(clip.name));
        // The loop stays sample-exact on its way through the file.
        const auto file = synth::readWav((findSoundDir() / (clip.name + ".wav")).string());
        ASSERT_TRUE(file);
        EXPECT_EQ(file->sampleRate, synth::kSampleRate);
        const synth::Song song = clip.song();
        // The file must hold exactly steps times samples per step: 64 steps of 1000 samples would
        // need 64000, and one sample of padding fails.
        EXPECT_EQ(file->samples.size(), size_t(synth::songSteps(song)) * size_t(synth::samplesPerStep(song)));
    }
}

}  // namespace
}  // namespace host
