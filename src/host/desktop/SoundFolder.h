#pragma once
// The game's sounds on disk: one file per clip, `NAME.wav`, made by the build into a folder
// beside the programs. The host registers each under its name; the game plays them by name.

#include <filesystem>

#include "platform/audio/Audio.h"

namespace host {

// Registers every `.wav` file of the folder under its name without the extension, and returns
// how many. A folder that is missing or holds no sound is logged as a warning: the game then
// plays on in silence.
int registerSoundFolder(engine::Audio& audio, const std::filesystem::path& folder);

// Where the sounds are: the `sounds` folder beside the program, else the build's.
std::filesystem::path findSoundDir();

}  // namespace host
