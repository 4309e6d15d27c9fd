#pragma once
// Every sound the game plays by name: the effects, each rendered by a recipe of its own, and
// the music loops, each a song for the sequencer. The names are the ones the game asks for.

#include <string>
#include <vector>

#include "Sequencer.h"
#include "Synth.h"

namespace synth {

struct EffectClip {
    std::string name;
    Buffer (*render)();
};

struct MusicClip {
    std::string name;
    Song (*song)();
};

const std::vector<EffectClip>& effectClips();
const std::vector<MusicClip>& musicClips();

}  // namespace synth
