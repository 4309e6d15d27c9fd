// The game's sounds, judged by measurement: every name the game asks for has a clip of its
// kind; effects are short, quiet and start and end at rest; music loops are whole bars long,
// join without a click and have a tune, a bass and a beat; nothing reaches full scale; no two
// clips are the same sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "synth/Clips.h"

namespace synth {
namespace {

// The loudest a clip may be: 1 dB below full scale.
const float kCeiling = decibelsToGain(-1);

struct Rendered {
    std::string name;
    Buffer samples;
};

// Rendering takes a moment; every test shares one set.
const std::vector<Rendered>& effects() {
    static const std::vector<Rendered> all = [] {
        std::vector<Rendered> out;
        for (const EffectClip& clip : effectClips()) out.push_back({clip.name, clip.render()});
        return out;
    }();
    return all;
}

const std::vector<Rendered>& music() {
    static const std::vector<Rendered> all = [] {
        std::vector<Rendered> out;
        for (const MusicClip& clip : musicClips()) out.push_back({clip.name, renderLoop(clip.song())});
        return out;
    }();
    return all;
}

float seconds(const Buffer& b) {
    return float(b.size()) / kSampleRate;
}

TEST(Clips, EveryNameTheGamePlaysHasAClipOfItsKind) {
    const std::set<std::string> expectedEffects = {
        "upgrade_chess", "collect_chess", "Ready", "Fight", "WinBattle", "LoseBattle", "unlock_new_chess",
        "button_click", "collect_coin", "OpenChest", "coin_add", "IconUIfly", "TickSpin", "collect_item_14",
        "ConnectAllies", "death", "chess_level_up", "jump", "explosion", "TrapSound", "ButtonTrigger",
        "impact",
        // the road enemies' own attack sounds
        "zombie_attack", "creeper_fuse",
        // the units' and weapons' own
        "blade_swing", "hand_stretch", "spell_cast", "bow_release", "arrow_hit", "magic_hit",
        "thunder_strike", "beam_zap", "rocket_launch",
        // the sandbox's test audio ads
        "audio_ad"};
    const std::set<std::string> expectedMusic = {"music_menu", "running", "music_battle", "Vevizi"};
    std::multiset<std::string> effectNames, musicNames;
    for (const EffectClip& clip : effectClips()) effectNames.insert(clip.name);
    for (const MusicClip& clip : musicClips()) musicNames.insert(clip.name);
    EXPECT_EQ(std::set<std::string>(effectNames.begin(), effectNames.end()), expectedEffects);
    EXPECT_EQ(effectNames.size(), expectedEffects.size()) << "a name given twice";
    EXPECT_EQ(std::set<std::string>(musicNames.begin(), musicNames.end()), expectedMusic);
    EXPECT_EQ(musicNames.size(), expectedMusic.size()) << "a name given twice";
}

TEST(Clips, EffectsAreShortQuietAndStartAndEndAtRest) {
    for (const Rendered& clip : effects()) {
        SCOPED_TRACE(clip.name);
        EXPECT_GE(seconds(clip.samples), 0.02f);
        EXPECT_LE(seconds(clip.samples), 2.5f);
        EXPECT_LT(peak(clip.samples), kCeiling);
        EXPECT_GT(peak(clip.samples), decibelsToGain(-20)) << "too quiet to hear over the music";
        EXPECT_GT(rms(clip.samples), decibelsToGain(-35));
        EXPECT_LT(std::abs(clip.samples.front()), 0.01f);
        EXPECT_LT(std::abs(clip.samples.back()), 0.01f);
    }
}

TEST(Clips, MusicLoopsAreWholeBarsAndJoinWithoutAClick) {
    for (size_t i = 0; i < music().size(); ++i) {
        const Rendered& clip = music()[i];
        SCOPED_TRACE(clip.name);
        const Song song = musicClips()[i].song();
        const Buffer& s = clip.samples;
        const int bar = 16 * samplesPerStep(song);
        EXPECT_EQ(s.size(), size_t(songSteps(song)) * size_t(samplesPerStep(song)));
        EXPECT_EQ(s.size() % size_t(bar), 0u) << "not a whole number of bars";
        EXPECT_GE(seconds(s), 8);
        EXPECT_LE(seconds(s), 40);
        EXPECT_LT(peak(s), kCeiling);
        // The step from the last sample to the first stays below -40 dBFS: a tail cut at the
        // end or a room that starts empty leaves several times that.
        EXPECT_LT(std::abs(s.front() - s.back()), 0.01f);
    }
}

TEST(Clips, MusicHasAMelodyABassAndABeat) {
    for (const MusicClip& clip : musicClips()) {
        SCOPED_TRACE(clip.name);
        const Song song = clip.song();
        int lowest = 99, highest = -99;
        for (const NoteTrack& track : song.tracks) {
            std::string token;
            for (char c : track.notes + " ") {
                if (c != ' ' && c != '+') {
                    token += c;
                    continue;
                }
                if (auto semitones = noteSemitones(token)) {
                    lowest = std::min(lowest, *semitones);
                    highest = std::max(highest, *semitones);
                }
                token.clear();
            }
        }
        EXPECT_LE(lowest, *noteSemitones("C3")) << "no bass";
        EXPECT_GE(highest, *noteSemitones("C5")) << "no melody";
        EXPECT_GE(song.drums.size(), 2u) << "no beat";
    }
}

// How alike two sounds are: their correlation at the start, against their energies (1 for the
// same sound at any level, near 0 for unrelated ones).
float likeness(const Buffer& a, const Buffer& b) {
    const size_t n = std::min(a.size(), b.size());
    double cross = 0, ea = 0, eb = 0;
    for (size_t i = 0; i < n; ++i) cross += double(a[i]) * b[i];
    for (float x : a) ea += double(x) * x;
    for (float x : b) eb += double(x) * x;
    return ea > 0 && eb > 0 ? float(std::abs(cross) / std::sqrt(ea * eb)) : 1;
}

TEST(Clips, NoTwoClipsAreTheSameSound) {
    std::vector<const Rendered*> all;
    for (const Rendered& clip : effects()) all.push_back(&clip);
    for (const Rendered& clip : music()) all.push_back(&clip);
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            EXPECT_LT(likeness(all[i]->samples, all[j]->samples), 0.8f)
                << all[i]->name << " and " << all[j]->name;
}

TEST(Clips, RenderTheSameEveryTime) {
    for (const EffectClip& clip : effectClips())
        EXPECT_EQ(clip.render(), effects()[&clip - &effectClips()[0]].samples) << clip.name;
}

}  // namespace
}  // namespace synth
