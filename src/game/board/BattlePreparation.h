#pragma once
// The board from the level's creation to the start of the fight: it is built with the level
// (both grids, the saved units, the enemy army: a designed one for the first levels, else one
// generated from the player's board and kept until a battle is won); when the crowd arrives the
// runners walk onto the free tiles (the rest join the reserve), the camera swings over the
// board, and 1.5 s later the preparation opens with the battle screen and the flyers. A stored
// army that cannot be placed is generated anew, since an empty side never ends a battle.

#include <vector>

#include "game/board/ChessRecord.h"
#include "platform/routine/Routine.h"

namespace muster {

class BattleController;

class BattlePreparation {
  public:
    static constexpr float kCameraSeconds = 1.5f;
    static constexpr float kOpenDelay = 1.5f;

    explicit BattlePreparation(BattleController& board) : board_(board) {}

    void Initialize();
    void SpawnEnemy();
    void GenerateEnemyLevel();
    void PrepareBattle();

  private:
    // Places the army's pieces that can stand on the enemy grid; how many it placed.
    int placeEnemies(const std::vector<ChessStats>& pieces);
    void walkOn();
    engine::Routine openSoon();
    BattleController& board_;
    bool prepared_ = false;
};

// The record stored in a setting, read with warnings to the log.
ChessManager readStoredRecord(const std::string& text);

}  // namespace muster
