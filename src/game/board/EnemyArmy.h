#pragma once
// The enemy army of a level past the designed ones, generated from the strength of the player's
// saved board: a budget a little above the sum of the board's levels is shared between ranged
// and melee pieces; each side first copies the player's top-level pieces (at least level 2)
// while its budget lasts, then spends the rest on pieces from half the top level up to one
// below it. The pattern counter (0, 1, 2 in turn) picks the tile order: fixed front rows (0 and
// 2, which also adds 1 to 3 to the budget) or tiles drawn at random (1). Enemy tiles 0 to 9 are
// the front (melee), 10 to 19 behind (ranged).

#include <functional>

#include "game/board/ChessRecord.h"

namespace muster {

// The game's integer range R(a, b) (see GameRandom.h), from a source the caller chooses.
using IntRange = std::function<int(int a, int b)>;

struct GeneratedArmy {
    ChessManager army;
    int nextPattern = 0;
};

GeneratedArmy generateEnemyArmy(const ChessManager& player, int pattern, const IntRange& R);

}  // namespace muster
