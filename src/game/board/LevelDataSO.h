#pragma once
// The designed enemy armies, one per normal level from the first, used by their place in the
// list: each names the enemy tiles and the kind and level of the unit on each.

#include <vector>

#include "game/flow/DataManager.h"
#include "platform/scene/Component.h"

namespace muster {

struct Slots {
    int index = 0;
    int level = 1;
    ChessType chessType = ChessType::MELEE;
};

struct LevelData {
    int level = 0;
    std::vector<Slots> slots;
};

class LevelDataSO : public engine::Component {
  public:
    std::vector<LevelData> levels;

    // Replaces every entry of the same level by this one, or appends it when there is none.
    void AddLevel(const LevelData& levelData);
};

}  // namespace muster
