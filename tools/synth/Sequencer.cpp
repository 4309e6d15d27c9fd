/*
 * Turns a song written as text into one loop of audio. renderLoop first calls songSteps, which
 * refuses tracks that do not fit the loop, then places each track's notes, renders them through
 * its voice and mixes them with the drum lanes into one buffer. Positions are counted in
 * sixteenths and become samples only by multiplying with samplesPerStep. Mixing wraps at the
 * buffer's end and the effects run circular, so tails land at the start.
 */
#include "Sequencer.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace synth {

namespace {
// Splits on whitespace alone, so a bar mark needs space on both sides: "C4|" stays one token and
// placeNotes rejects it.
std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string token;
    while (in >> token)
        if (token != "|") out.push_back(token);
    return out;
}

// Any other character takes up a sixteenth, even one renderLoop does not know, which plays as
// silence.
std::string laneSteps(const std::string& hits) {
    std::string out;
    for (char c : hits)
        if (c != '|' && c != ' ') out += c;
    return out;
}

std::vector<std::string> split(const std::string& chord, char by) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(chord);
    while (std::getline(in, part, by)) out.push_back(part);
    return out;
}

// A note as it falls on the grid: its start step, its length in steps and its pitches.
struct PlacedNote {
    int step = 0;
    int steps = 0;
    std::vector<int> semitones;
};

// With a stepLength of 2, "C5 - A4 - . ." gives C5 at step 0 and A4 at step 4, each 4 steps long.
std::vector<PlacedNote> placeNotes(const NoteTrack& track, size_t index) {
    std::vector<PlacedNote> notes;
    bool holding = false;
    int step = 0;
    for (const std::string& token : tokens(track.notes)) {
        if (token == "-") {
            // Holding is true only once a note has been pushed, so back() exists; a hold after a
            // rest just passes time.
            if (holding) notes.back().steps += track.stepLength;
        } else if (token == ".") {
            holding = false;
        } else {
            PlacedNote note{step, track.stepLength, {}};
            for (const std::string& name : split(token, '+')) {
                auto semitones = noteSemitones(name);
                if (!semitones)
                    throw std::invalid_argument("track " + std::to_string(index) + ": not a note: " + token);
                note.semitones.push_back(*semitones);
            }
            notes.push_back(note);
            holding = true;
        }
        step += track.stepLength;
    }
    return notes;
}

int trackSteps(const NoteTrack& track) {
    return int(tokens(track.notes).size()) * track.stepLength;
}
}  // namespace

// Octaves start at C but the count starts at A4, hence the negative offsets: "F#3" is -4 + 1 - 12
// = -15, "Bb5" is 2 - 1 + 12 = 13.
std::optional<int> noteSemitones(const std::string& name) {
    static const std::map<char, int> kFromA = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                               {'G', -2}, {'A', 0},  {'B', 2}};
    if (name.size() < 2) return std::nullopt;
    auto letter = kFromA.find(name[0]);
    if (letter == kFromA.end()) return std::nullopt;
    size_t at = 1;
    int shift = 0;
    if (name[at] == '#')
        shift = 1, ++at;
    else if (name[at] == 'b')
        shift = -1, ++at;
    // One octave digit must end the name. The length is tested first, so "C#" is refused before a
    // digit is looked for.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return std::nullopt;
    const int octave = name[at] - '0';
    return letter->second + shift + (octave - 4) * 12;
}

int samplesPerStep(const Song& song) {
    return int(std::lround(kSampleRate * 60.0 / double(song.bpm) / 4));
}

int songSteps(const Song& song) {
    int longest = 0;
    for (const NoteTrack& track : song.tracks) longest = std::max(longest, trackSteps(track));
    for (const DrumLane& lane : song.drums) longest = std::max(longest, int(laneSteps(lane.hits).size()));
    for (size_t i = 0; i < song.tracks.size(); ++i) {
        const int steps = trackSteps(song.tracks[i]);
        // Zero is tested first because it cannot be a divisor. In musicMenu the melody has 128
        // steps and the bass 64, so the bass plays twice.
        if (steps == 0 || longest % steps != 0)
            throw std::invalid_argument("track " + std::to_string(i) + " has " + std::to_string(steps) +
                                        " steps, which do not divide " + std::to_string(longest));
    }
    for (size_t i = 0; i < song.drums.size(); ++i) {
        const int steps = int(laneSteps(song.drums[i].hits).size());
        if (steps == 0 || longest % steps != 0)
            throw std::invalid_argument("drum lane " + std::to_string(i) + " has " + std::to_string(steps) +
                                        " steps, which do not divide " + std::to_string(longest));
    }
    return longest;
}

Buffer renderLoop(const Song& song) {
    const int steps = songSteps(song);
    const int stepSamples = samplesPerStep(song);
    const float stepSeconds = float(stepSamples) / kSampleRate;
    Buffer mix(size_t(steps) * size_t(stepSamples), 0);

    for (size_t index = 0; index < song.tracks.size(); ++index) {
        const NoteTrack& track = song.tracks[index];
        Buffer part(mix.size(), 0);
        const int length = trackSteps(track);
        const std::vector<PlacedNote> notes = placeNotes(track, index);
        for (int repeat = 0; repeat < steps / length; ++repeat)
            for (const PlacedNote& note : notes)
                for (int semitones : note.semitones) {
                    const Buffer sound = renderNote(track.voice, semitonesToHz(float(semitones)),
                                                    float(note.steps) * stepSeconds * track.gate);
                    mixInto(part, sound, (repeat * length + note.step) * stepSamples, 1, true);
                }
        // Echo runs once all repeats are placed, so it can ring across them, and before the
        // track's gain, which then scales notes and echoes alike.
        if (track.echo) applyEcho(part, *track.echo, true);
        mixInto(mix, part, 0, track.gain, true);
    }
    for (const DrumLane& lane : song.drums) {
        const std::string hits = laneSteps(lane.hits);
        const int length = int(hits.size());
        for (int step = 0; step < steps; ++step) {
            const char hit = hits[size_t(step % length)];
            if (hit == 'x' || hit == 'o')
                mixInto(mix, lane.sound, step * stepSamples, lane.gain * (hit == 'o' ? 0.5f : 1.0f), true);
        }
    }
    applyReverb(mix, song.reverb, true);
    // The room can leave a slight offset; music sits centred on zero.
    double mean = 0;
    for (float s : mix) mean += s;
    mean /= double(mix.size());
    for (float& s : mix) s -= float(mean);
    // This comes last because removing the mean shifts the peak that the level is set by.
    normalise(mix, song.peakDecibels);
    return mix;
}

}  // namespace synth
