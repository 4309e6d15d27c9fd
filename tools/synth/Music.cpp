// The music loops: eight bars each, with a melody, a bass line, chords and a beat. Leads are
// written in eighths, bass in eighths, chords one a bar; the drum lanes are one bar of
// sixteenths, repeated.

#include "Clips.h"
#include "Drums.h"

namespace synth {

namespace {

// The shared band. Gains in the songs balance them against each other.
Voice leadPluck() {
    Voice v;
    v.wave = Wave::Square;
    v.pulseWidth = 0.3f;
    v.envelope = {0.004f, 0.18f, 0.35f, 0.1f};
    v.lowpassHz = 900;
    v.lowpassOpenHz = 2800;
    return v;
}

Voice leadBell() {
    Voice v;
    v.envelope = {0.002f, 0.4f, 0.2f, 0.2f};
    v.fmRatio = 2;
    v.fmIndex = 1.4f;
    return v;
}

Voice leadBrass() {
    Voice v;
    v.wave = Wave::Saw;
    v.detuneCents = 8;
    v.envelope = {0.02f, 0.2f, 0.6f, 0.1f};
    v.lowpassHz = 700;
    v.lowpassOpenHz = 2200;
    v.vibratoHz = 5.5f;
    v.vibratoSemitones = 0.06f;
    return v;
}

Voice bass() {
    Voice v;
    v.wave = Wave::Triangle;
    v.envelope = {0.004f, 0.15f, 0.7f, 0.05f};
    return v;
}

Voice sawBass() {
    Voice v;
    v.wave = Wave::Saw;
    v.envelope = {0.003f, 0.12f, 0.5f, 0.04f};
    v.lowpassHz = 250;
    v.lowpassOpenHz = 900;
    return v;
}

Voice pad() {
    Voice v;
    v.wave = Wave::Saw;
    v.detuneCents = 14;
    v.envelope = {0.25f, 0.5f, 0.6f, 0.4f};
    v.lowpassHz = 900;
    return v;
}

Song musicMenu() {
    // Sunny and unhurried, in C major: C, Am, F, G, twice.
    Song song;
    song.bpm = 112;
    song.tracks.push_back(
        {"E5 . G5 E5 C5 . D5 E5 | C5 - A4 - . . C5 E5 | F5 . A5 F5 C5 . D5 F5 | "
         "D5 - B4 - G4 - . . | E5 . G5 E5 C6 - B5 A5 | A5 - E5 - . . C5 E5 | "
         "F5 . E5 D5 C5 . A4 C5 | D5 - - - B4 - G4 .",
         leadBell(), 0.5f, 2, 0.9f, Echo{0.4018f, 0.3f, 0.25f}});
    song.tracks.push_back(
        {"C2 . C3 . G2 . C3 . | A1 . A2 . E2 . A2 . | F1 . F2 . C2 . F2 . | "
         "G1 . G2 . D2 . G2 .",
         bass(), 0.6f, 2, 0.8f});
    song.tracks.push_back({"C4+E4+G4 A3+C4+E4 F3+A3+C4 G3+B3+D4", pad(), 0.1f, 16, 0.95f});
    song.drums.push_back({"x.......x..x....", kick(), 0.7f});
    song.drums.push_back({"....x.......x...", clap(), 0.3f});
    song.drums.push_back({"x.x.x.x.x.x.x.x.", closedHat(), 0.12f});
    song.reverb = {1, 0.75f, 0.15f, 0.35f};
    song.peakDecibels = -5;
    return song;
}

Song running() {
    // Bright and driving, in G major: G, D, Em, C under an arpeggio and a high tune.
    Song song;
    song.bpm = 140;
    song.tracks.push_back(
        {"G4 B4 D5 B4 G5 D5 B4 D5 | F#4 A4 D5 A4 F#5 D5 A4 D5 | "
         "G4 B4 E5 B4 G5 E5 B4 E5 | G4 C5 E5 C5 G5 E5 C5 E5",
         leadPluck(), 0.22f, 2, 0.6f});
    song.tracks.push_back(
        {"D6 - B5 - G5 - A5 B5 | A5 - - - F#5 - - - | G5 - B5 - E6 - D6 - | "
         "C6 - - - B5 - A5 - | B5 - D6 - G6 - D6 - | F#6 - E6 - D6 - A5 - | "
         "B5 - - - G5 - E5 - | E5 - G5 - A5 - B5 -",
         leadBell(), 0.35f, 2, 0.9f, Echo{0.3214f, 0.25f, 0.2f}});
    song.tracks.push_back(
        {"G2 G3 G2 G3 G2 G3 G2 G3 | D2 D3 D2 D3 D2 D3 D2 D3 | "
         "E2 E3 E2 E3 E2 E3 E2 E3 | C2 C3 C2 C3 C2 C3 C2 C3",
         bass(), 0.55f, 2, 0.7f});
    song.drums.push_back({"x...x...x...x...", kick(), 0.75f});
    song.drums.push_back({"....x.......x...", snare(), 0.35f});
    song.drums.push_back({"..x...x...x...x.", openHat(), 0.1f});
    song.drums.push_back({"oooooooooooooooo", closedHat(), 0.1f});
    song.reverb = {0.8f, 0.7f, 0.12f, 0.35f};
    song.peakDecibels = -5;
    return song;
}

Song musicBattle() {
    // Tense and pushing, in A minor: Am, F, C, G, then Am, F and a long E that pulls home.
    Song song;
    song.bpm = 128;
    song.tracks.push_back(
        {"A4 - C5 - E5 - A5 - | G5 - F5 - C5 - A4 - | G4 - C5 - E5 - G5 - | "
         "F5 - D5 - B4 - G4 - | A5 - - E5 A5 - C6 - | B5 - A5 - F5 - C5 - | "
         "B4 - E5 - G#5 - B5 - | G#5 - E5 - D5 - B4 -",
         leadBrass(), 0.3f, 2, 0.85f});
    song.tracks.push_back(
        {"A1 A2 A1 A2 A1 A2 A1 A2 | F1 F2 F1 F2 F1 F2 F1 F2 | C2 C3 C2 C3 C2 C3 C2 C3 | "
         "G1 G2 G1 G2 G1 G2 G1 G2 | A1 A2 A1 A2 A1 A2 A1 A2 | F1 F2 F1 F2 F1 F2 F1 F2 | "
         "E1 E2 E1 E2 E1 E2 E1 E2 | E1 E2 E1 E2 E1 E2 E1 E2",
         sawBass(), 0.6f, 2, 0.6f});
    song.tracks.push_back({"A3+C4+E4 F3+A3+C4 G3+C4+E4 G3+B3+D4 A3+C4+E4 F3+A3+C4 G#3+B3+E4 G#3+B3+E4", pad(),
                           0.1f, 16, 0.95f});
    song.drums.push_back({"x.....x.x.....x.", kick(1.2f), 0.8f});
    song.drums.push_back({"....x.......x...", snare(), 0.4f});
    song.drums.push_back({"x.x.x.x.x.x.x.x.", closedHat(), 0.12f});
    // A fill of toms in the last bar leads back to the top.
    song.drums.push_back({std::string(7 * 16, '.') + "........x.x.x...", tom(140), 0.35f});
    song.drums.push_back({std::string(7 * 16, '.') + "..........x.x.x.", tom(95), 0.35f});
    song.reverb = {1, 0.72f, 0.14f, 0.3f};
    song.peakDecibels = -5;
    return song;
}

Song vevizi() {
    // Playful and bouncy, in D dorian, for getting the first armies ready.
    Song song;
    song.bpm = 118;
    Voice hop = leadPluck();
    hop.pulseWidth = 0.22f;
    song.tracks.push_back(
        {"D5 F5 A5 F5 D5 . C5 D5 | B4 D5 G5 D5 B4 . A4 B4 | D5 F5 A5 C6 A5 . F5 A5 | "
         "G5 - F5 - E5 - D5 - | C5 F5 A5 F5 C6 - A5 - | C5 E5 G5 E5 C6 - G5 - | "
         "B4 D5 G5 B5 A5 - G5 - | A5 - E5 - C#5 - A4 -",
         hop, 0.3f, 2, 0.55f, Echo{0.3814f, 0.2f, 0.18f}});
    song.tracks.push_back(
        {"D2 . A2 . D3 . A2 . | G1 . D2 . G2 . D2 . | D2 . A2 . D3 . A2 . | "
         "G1 . D2 . G2 . D2 . | F1 . C2 . F2 . C2 . | C2 . G2 . C3 . G2 . | "
         "G1 . D2 . G2 . D2 . | A1 . E2 . A2 . E2 .",
         bass(), 0.6f, 2, 0.5f});
    song.tracks.push_back({"D4+F4+A4 B3+D4+G4 D4+F4+A4 B3+D4+G4 C4+F4+A4 C4+E4+G4 B3+D4+G4 A3+C#4+E4", pad(),
                           0.08f, 16, 0.95f});
    song.drums.push_back({"x.....x...x.....", kick(), 0.7f});
    song.drums.push_back({"....x.......x...", clap(), 0.3f});
    song.drums.push_back({"x.xxx.xxx.xxx.xx", shaker(), 0.12f});
    song.reverb = {0.9f, 0.72f, 0.15f, 0.35f};
    song.peakDecibels = -5;
    return song;
}

}  // namespace

const std::vector<MusicClip>& musicClips() {
    static const std::vector<MusicClip> clips = {
        {"music_menu", musicMenu},
        {"running", running},
        {"music_battle", musicBattle},
        {"Vevizi", vevizi},
    };
    return clips;
}

}  // namespace synth
