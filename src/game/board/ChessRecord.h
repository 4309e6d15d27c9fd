#pragma once
// The saved board: the units on it (kind, level, tile), the reserve of units that have no tile
// yet, and the highest level reached of each kind, which drives the unlock card and the enemy
// army's strength. It is kept as JSON in the setting "chess_info"; a generated enemy army has
// the same form in "chess_enemy_pref". A record that cannot be read counts as a new one, and a
// piece that cannot be read is left out, each with a warning.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/GameKeys.h"
#include "game/flow/DataManager.h"

namespace muster {

struct ChessStats {
    ChessType type = ChessType::MELEE;
    int level = 1;
    int index = 0;
};

struct ChessManager {
    std::vector<ChessStats> chessPieces;
    std::vector<ChessStats> reinforcement;
    int highestMeleeLevel = 1;
    int highestRangerLevel = 1;
};

const char* chessTypeName(ChessType type);

// The record in `text`, read from the setting `setting`; empty text is a new record. `warn`
// hears of every part left out, by the setting's name.
ChessManager parseChessManager(const std::string& text, const std::function<void(const std::string&)>& warn,
                               std::string_view setting = game_keys::kChessInfo.name);
// Holds the highest levels to the levels the unit table has (at least 1): a stored level above
// them would make an army of units that cannot be placed.
void clampHighestLevels(ChessManager& record, int topMelee, int topRanger);
std::string writeChessManager(const ChessManager& record);

// The positions in `pieces` that can stand on a grid of `tiles` tiles: a level above 0, a
// template for it, a tile that exists and is not taken by an earlier piece. `warn` hears of
// every piece left out.
std::vector<size_t> placeablePieces(const std::vector<ChessStats>& pieces, int tiles,
                                    const std::function<bool(int level, ChessType type)>& hasTemplate,
                                    const std::function<void(const std::string&)>& warn);

}  // namespace muster
