#pragma once
// The treasure hunt's content: a tilted top view of a tiled garden with hedge walls, potions and
// red monsters with their numbers, a chest, a start pad and a blue explorer; the board template
// with its own camera and back button; its levels (assets/treasure/levels.json, checked when
// read); the debug corner's button that opens it; and its entries of the `stats` record.

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace muster::content {

constexpr const char* kTreasureLevelFile = "treasure/levels.json";
// The board's side, in cells: every level is a square of this size.
constexpr int kTreasureBoardSize = 7;

void registerTreasure(engine::Engine& engine);
// The mistakes found in the treasure levels when they were last read.
const std::vector<std::string>& treasureErrors();

}  // namespace muster::content
