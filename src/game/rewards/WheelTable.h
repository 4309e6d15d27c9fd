#pragma once
// The lucky wheel's slots as a designer writes them (assets/wheel/pieces.json): a list of coin
// slots (with their picture) and unit slots (kind, level, count, weight and today's
// requirements), in wheel order, clockwise from the pointer. Checked when read: the wheel needs
// a coin slot, at most five of them (the sixth would weigh nothing), and a third unit slot,
// which is rolled anew after every spin. Each mistake names the file and the entry, and stops
// the game's load (see `content::contentErrors`).
//
//   {"pieces": [{"reward": "coin", "icon": "ui/coins-small.svg"},
//               {"reward": "unit", "type": "MELEE", "level": 3, "amount": 2, "chance": 20,
//                "ads": 0, "spins": 3}, ...]}

#include <string>
#include <vector>

#include "game/rewards/WheelPiece.h"

namespace engine {
class Engine;
}

namespace muster {

inline constexpr const char* kWheelTableFile = "wheel/pieces.json";

struct WheelTable {
    std::vector<WheelPiece> pieces;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

// A table with errors keeps no slots: the wheel then offers no spin.
WheelTable parseWheelTable(const std::string& json, const std::string& file);
// Reads and checks the shipped table, logging each mistake as an error.
WheelTable loadWheelTable(engine::Engine& engine);

}  // namespace muster
