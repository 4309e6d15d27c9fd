#pragma once
// Loops written as text. A song has a tempo and tracks; a note track is a line of tokens, one
// per step ("C4", "F#3", "Bb5", chords as "C4+E4+G4", "-" holding the note before for one more
// step, "." silent; "|" marks bars for the reader and counts nothing); a drum lane is a line of
// characters, one per sixteenth ("x" a hit, "o" a soft hit, "." nothing, "|" ignored). A track
// shorter than the song repeats.
//
// The loop is exactly `steps × samplesPerStep` samples long, and everything that rings past its
// end (note tails, echoes, the room) is folded back into its start, so the loop joins itself
// without a seam.

#include <optional>
#include <string>
#include <vector>

#include "Synth.h"
#include "Voice.h"

namespace synth {

struct NoteTrack {
    std::string notes;
    Voice voice;
    float gain = 1;
    // Sixteenths per token: 1, or 2 for a line written in eighths, 4 in quarters.
    int stepLength = 1;
    // The note sounds for this fraction of its steps before its release (staccato below 1).
    float gate = 0.9f;
    std::optional<Echo> echo;
};

struct DrumLane {
    std::string hits;
    Buffer sound;
    float gain = 1;
};

struct Song {
    float bpm = 120;
    std::vector<NoteTrack> tracks;
    std::vector<DrumLane> drums;
    Reverb reverb;
    float peakDecibels = -4;
};

// Semitones from A4 of a note name such as "C4", "F#3" or "Bb5"; nothing for anything else.
std::optional<int> noteSemitones(const std::string& name);

// One sixteenth at the song's tempo, rounded to a whole sample so that bars add up exactly.
int samplesPerStep(const Song& song);
// The song's length in sixteenths: that of its longest track, which every other divides.
// Throws std::invalid_argument naming the track that does not fit or the token not understood.
int songSteps(const Song& song);

Buffer renderLoop(const Song& song);

}  // namespace synth
