#pragma once
// A table of unit templates by level and kind: the board's allies, the enemy army, the support
// unit, and the table that decides whether a merge is possible and gives the merged unit.

#include <string>
#include <vector>

#include "game/flow/DataManager.h"

namespace muster {

struct ChessInfo {
    int level = 1;
    ChessType type = ChessType::MELEE;
    // The unit template; its root carries an `AICharacter`.
    std::string templatePath;
};

class ChessContainerSO : public engine::Component {
  public:
    std::vector<ChessInfo> chesses;
    // The first entry of that level and kind, or none.
    const ChessInfo* GetChess(int level, ChessType type) const;
    // The highest level of that kind in the table, 0 when it has none.
    int HighestLevel(ChessType type) const;
};

}  // namespace muster
