#pragma once
// The backward mode's content: the crowd's three guns and their shots, the gun pickups, the
// four red chaser levels with their low-end models and their bursts of parts, the backward
// start road, the ending defence, and the backward tracks read from their table. The table is
// JSON and is checked when loaded; a mistake names the file and the entry, and stops the
// game's load (see `contentErrors`).

#include <string>
#include <vector>

#include "game/chase/FactoryConfigSO.h"
#include "game/track/ModuleInfo.h"

namespace engine {
class Engine;
}

namespace muster::content {

constexpr const char* kBackwardFile = "tracks/backward.json";
constexpr const char* kBackwardPath = "Modules/BackwardPath";
constexpr const char* kEndingDefend = "EndingDefend";
constexpr const char* kDefaultGun = "Weapons/AK47";
constexpr int kBackwardTrackCount = 8;
// A chaser must outrun the crowd, which runs at half its speed of 17 backwards.
constexpr float kChaserMinSpeed = 8.5f;
// The last corner of a track lies at least this far before its end, so that chasers caught in
// a turn have straightened before the defence.
constexpr float kLastTurnClearance = 60;
constexpr float kCornerRadius = 10;

struct BackwardTable {
    std::vector<ModuleInfo> modules;
    FactoryConfigSO chasers;
    std::vector<std::string> errors;
};

// Reads the table and registers the guns, shots, pickups, chasers, bursts, the start road,
// the ending and one template per track ("Modules/Backward01" ...).
BackwardTable registerBackward(engine::Engine& engine, const std::string& json, const std::string& file);

}  // namespace muster::content
