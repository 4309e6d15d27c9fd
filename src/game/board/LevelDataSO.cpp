/*
 * Updates the level list in place: a replaced entry keeps its position, and a new level goes last.
 */
#include "game/board/LevelDataSO.h"

namespace muster {

void LevelDataSO::AddLevel(const LevelData& levelData) {
    bool found = false;
    for (LevelData& l : levels)
        if (l.level == levelData.level) {
            l = levelData;
            found = true;
        }
    if (!found) levels.push_back(levelData);
}

}  // namespace muster
