#pragma once
// One slot of the lucky wheel: a coin prize or a unit prize, its weight in the draw and what
// must have happened today before it can be won. The wheel's slots come from a table under
// assets/; their coin amounts and one unit slot are worked out again after every spin.

#include <cstdint>
#include <string>

#include "game/flow/DataManager.h"

namespace muster {

enum class RewardType { COIN = 0, CHARACTER = 1 };

struct WheelPiece {
    int32_t index = 0;
    std::string icon;  // the picture of a coin slot (an asset path)
    RewardType rewardType = RewardType::COIN;
    ChessType chessType = ChessType::MELEE;
    int32_t level = 1;
    int32_t amount = 0;
    int32_t chanceRate = 0;
    int32_t requreAdCount = 0;
    int32_t requreSpinCount = 0;
};

}  // namespace muster
