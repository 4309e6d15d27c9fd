/*
 * Both lookups scan the whole table in order, so an empty table gives none or 0 and gaps between
 * levels do no harm.
 */
#include "game/board/ChessContainerSO.h"

#include <algorithm>

namespace muster {

const ChessInfo* ChessContainerSO::GetChess(int level, ChessType type) const {
    for (const ChessInfo& c : chesses)
        if (c.level == level && c.type == type) return &c;
    return nullptr;
}

int ChessContainerSO::HighestLevel(ChessType type) const {
    int top = 0;
    for (const ChessInfo& c : chesses)
        if (c.type == type) top = std::max(top, c.level);
    return top;
}

}  // namespace muster
