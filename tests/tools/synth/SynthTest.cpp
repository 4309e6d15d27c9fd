// The synthesiser's building blocks: pitch, envelopes, filters, noise, the note grid and the
// sound files.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "synth/Sequencer.h"
#include "synth/Synth.h"
#include "synth/Voice.h"
#include "synth/Wav.h"

namespace synth {
namespace {

// One oscillator runs through the whole buffer, so the phase carries on from sample to sample and
// the tone has no breaks.
Buffer sine(float hz, float seconds) {
    Oscillator osc(Wave::Sine);
    Buffer out(size_t(samplesFor(seconds)));
    for (float& s : out) s = osc.next(hz);
    return out;
}

TEST(Synth, OscillatorsSoundAtTheirPitch) {
    for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Square, Wave::Saw})
        for (float hz : {110.0f, 440.0f, 1250.0f}) {
            // A new oscillator for each pitch keeps the phase of the last one out of the count.
            Oscillator osc(wave);
            int rising = 0;
            float before = osc.next(hz);
            for (int i = 1; i < kSampleRate; ++i) {
                const float now = osc.next(hz);
                // One second of samples is read, so the number of upward zero crossings is the
                // pitch in Hz. A sample exactly at zero counts as risen, so a crossing is counted
                // once. The tolerance of 2 covers cycles cut off at either end.
                if (before < 0 && now >= 0) ++rising;
                before = now;
            }
            EXPECT_NEAR(rising, hz, 2) << "wave " << int(wave) << " at " << hz << " Hz";
        }
}

TEST(Synth, EnvelopeRisesDecaysHoldsAndReleases) {
    // Attack, decay, sustain level and release, in that order.
    const Envelope env{0.1f, 0.2f, 0.5f, 0.4f};
    struct Case {
        float t, held, level;
    };
    // At 0.2 the decay from 1 to 0.5 is half done, giving 0.75. The release falls with the square
    // of the time left: at 1.2, half of it remains, so 0.5 * 0.25 = 0.125. A note let go at 0.05,
    // during the attack, releases from the 0.5 it had reached, so 0.25 gives 0.125 as well.
    const Case cases[] = {
        {-0.1f, 1, 0},   {0, 1, 0},         {0.05f, 1, 0.5f}, {0.1f, 1, 1},         {0.2f, 1, 0.75f},
        {0.5f, 1, 0.5f}, {1.2f, 1, 0.125f}, {1.4f, 1, 0},     {0.05f, 0.05f, 0.5f}, {0.25f, 0.05f, 0.125f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(env.at(c.t, c.held), c.level, 1e-4f) << "t " << c.t << " held " << c.held;
    // The held second plus the 0.4 release.
    EXPECT_FLOAT_EQ(env.length(1), 1.4f);
}

TEST(Synth, FiltersPassTheirBandAndCutTheRest) {
    struct Case {
        Biquad::Kind kind;
        float corner, tone;
        bool passes;
    };
    const Case cases[] = {
        {Biquad::Kind::Lowpass, 500, 100, true},     {Biquad::Kind::Lowpass, 500, 6000, false},
        {Biquad::Kind::Highpass, 3000, 12000, true}, {Biquad::Kind::Highpass, 3000, 200, false},
        {Biquad::Kind::Bandpass, 2000, 2000, true},  {Biquad::Kind::Bandpass, 2000, 100, false},
    };
    for (const Case& c : cases) {
        Buffer tone = sine(c.tone, 0.5f);
        // Measured first because applyFilter changes the buffer in place.
        const float before = rms(tone);
        applyFilter(tone, Biquad(c.kind, c.corner, 0.707f));
        const float ratio = rms(tone) / before;
        if (c.passes)
            EXPECT_GT(ratio, 0.8f) << int(c.kind) << " " << c.corner << " " << c.tone;
        else
            EXPECT_LT(ratio, 0.1f) << int(c.kind) << " " << c.corner << " " << c.tone;
    }
}

TEST(Synth, NoiseIsTheSameForOneSeedAndStaysInRange) {
    Noise a(5), b(5), c(6);
    bool differs = false;
    for (int i = 0; i < 10000; ++i) {
        const float x = a.next();
        // An assertion that stops the test, so one mismatch doesn't report thousands of failures.
        ASSERT_EQ(x, b.next());
        ASSERT_GE(x, -1);
        ASSERT_LE(x, 1);
        // Once a difference is found, c is no longer advanced; the answer can't change after that.
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
}

TEST(Synth, NormaliseSetsThePeakAndMixingGrowsOrWraps) {
    Buffer b = {0.1f, -0.5f, 0.25f};
    normalise(b, -6);
    EXPECT_NEAR(peak(b), decibelsToGain(-6), 1e-6f);
    // The ratio 0.1 to -0.5 survives, so one gain was applied to all samples and the signs were
    // kept.
    EXPECT_NEAR(b[0] / b[1], -0.2f, 1e-6f);

    Buffer grown = {1, 1};
    // Starting at index 1 with gain 0.5, the three samples reach index 3, so the buffer grows from
    // two samples to four.
    mixInto(grown, {1, 1, 1}, 1, 0.5f);
    EXPECT_EQ(grown, (Buffer{1, 1.5f, 0.5f, 0.5f}));
    Buffer wrapped = {0, 0, 0};
    // With wrapping, the samples from index 2 on land at 2, 0, 1 and 2 again; the last slot gets 1
    // + 4 and the length stays 3.
    mixInto(wrapped, {1, 2, 3, 4}, 2, 1, true);
    EXPECT_EQ(wrapped, (Buffer{2 + 0.0f, 3, 1 + 4.0f}));
}

TEST(Sequencer, ReadsNoteNames) {
    struct Case {
        const char* name;
        std::optional<int> semitones;
    };
    // Semitones count from A4, so C4 is 9 below. A name is a capital letter from A to G, an
    // optional # or b, and a single octave digit.
    const Case cases[] = {{"A4", 0},           {"C4", -9},           {"F#3", -15},
                          {"Bb5", 13},         {"C0", -57},          {"H4", std::nullopt},
                          {"C", std::nullopt}, {"C#", std::nullopt}, {"C44", std::nullopt},
                          {"c4", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(noteSemitones(c.name), c.semitones) << c.name;
}

Song plainSong(std::string notes) {
    Song song;
    song.bpm = 120;
    Voice voice;
    // The 0.3 s release outlasts a 0.125 s step, so a note rings for about 2.4 steps after it
    // ends.
    voice.envelope = {0.001f, 0, 1, 0.3f};
    song.tracks.push_back({std::move(notes), voice, 1, 1, 1});
    // Without reverb, whatever sounds after a note is that note's own tail.
    song.reverb.wet = 0;
    song.peakDecibels = -6;
    return song;
}

TEST(Sequencer, PlacesNotesOnTheGridAndFoldsTailsIntoTheStart) {
    // The bar mark takes no step: the notes start at steps 4 and 15, counted from 0, and the dash
    // holds the first one through step 5.
    const Song song = plainSong(". . . . A4 - . . | . . . . . . . A4");
    const int step = samplesPerStep(song);
    EXPECT_EQ(step, 5513);  // a sixteenth at 120 bpm, rounded to a whole sample
    EXPECT_EQ(songSteps(song), 16);
    const Buffer loop = renderLoop(song);
    ASSERT_EQ(loop.size(), size_t(16 * step));
    // Nothing before the first note but the last note's tail, which rings on from the start.
    EXPECT_GT(peak(Buffer(loop.begin(), loop.begin() + step)), 0.01f);
    // The last note's tail has died away during step 2, so step 3 is nearly silent.
    EXPECT_LT(peak(Buffer(loop.begin() + 3 * step, loop.begin() + 4 * step)), 0.02f);
    EXPECT_GT(peak(Buffer(loop.begin() + 4 * step, loop.begin() + 4 * step + 200)), 0.1f);
}

TEST(Sequencer, RepeatsShortTracksAndRejectsWhatDoesNotFit) {
    Song song = plainSong("A4 . . . . . . . . . . . . . . .");
    song.drums.push_back({"x...", Buffer(100, 0.5f), 1});
    EXPECT_EQ(songSteps(song), 16);
    song.drums.push_back({"x.....", Buffer(100, 0.5f), 1});
    // The first drum's 4 steps repeat four times in 16, but 6 steps don't divide 16.
    EXPECT_THROW(songSteps(song), std::invalid_argument);
    EXPECT_THROW(renderLoop(plainSong("A4 . Q9 .")), std::invalid_argument);
}

TEST(Wav, WritesAndReadsBackMonoSixteenBit) {
    // The process id keeps test runs going on at the same time from writing to one file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("synth-wav-" + std::to_string(::getpid()) + ".wav"))
            .string();
    const Buffer samples = {0, 0.5f, -0.5f, 1, -1, 2, 0.001f};
    ASSERT_TRUE(writeWav(path, samples, 22050));
    const auto read = readWav(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sampleRate, 22050);
    ASSERT_EQ(read->samples.size(), samples.size());
    // Samples beyond full scale come back clipped, so 2 reads as 1. The tolerance is one step of
    // 16-bit sound.
    for (size_t i = 0; i < samples.size(); ++i)
        EXPECT_NEAR(read->samples[i], std::clamp(samples[i], -1.0f, 1.0f), 1.0f / 32767) << i;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read again.
    std::ofstream(path, std::ios::trunc) << "not a sound";
    EXPECT_FALSE(readWav(path));
    std::filesystem::remove(path);
    EXPECT_FALSE(readWav(path));
}

}  // namespace
}  // namespace synth
