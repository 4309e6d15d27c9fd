#pragma once
// The table of unit templates by level and kind. The board's own units come with the board;
// until then it holds the crowd's runners, the level-1 melee and ranged allies.

#include <string>
#include <vector>

#include "game/flow/DataManager.h"

namespace muster {

struct ChessInfo {
    int level = 1;
    ChessType type = ChessType::MELEE;
    std::string templatePath;
};

class ChessContainerSO : public engine::Component {
  public:
    std::vector<ChessInfo> chesses;
    // The first entry of that level and kind, or none.
    const ChessInfo* GetChess(int level, ChessType type) const;
};

}  // namespace muster
