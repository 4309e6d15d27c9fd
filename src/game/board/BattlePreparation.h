#pragma once
// The board from the level's creation to the start of the fight: it is built with the level
// (both grids, the saved units, the enemy army: a designed one for the first levels, else one
// generated from the player's board and kept until a battle is won); when the crowd arrives the
// runners walk onto the free tiles (the rest join the reserve), the camera swings over the
// board, and 1.5 s later the preparation opens with the battle screen and the flyers. A stored
// army that cannot be placed is generated anew, since an empty side never ends a battle.

#include <vector>

#include "foundation/GameKeys.h"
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
    // The player's record as the board can hold it: highest levels within the unit table.
    ChessManager storedBoard() const;
    // What the army generator may count of the player's board: only the pieces that can stand
    // on it, so that unplaceable stored pieces do not swell the enemy's budget.
    ChessManager generatorBudget() const;
    void walkOn();
    engine::Routine openSoon();
    BattleController& board_;
    bool prepared_ = false;
};

// The record stored in the setting `setting`, read with warnings to the log.
ChessManager readStoredRecord(const std::string& text, std::string_view setting = game_keys::kChessInfo.name);

}  // namespace muster
