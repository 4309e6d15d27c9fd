#include "game/board/ChessContainerSO.h"

namespace muster {

const ChessInfo* ChessContainerSO::GetChess(int level, ChessType type) const {
    for (const ChessInfo& c : chesses)
        if (c.level == level && c.type == type) return &c;
    return nullptr;
}

}  // namespace muster
