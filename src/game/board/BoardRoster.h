#pragma once
// The player's units on the board: which tile each stands on, the merge hints between equal
// units, the drop rule that moves or merges a dragged unit, the highest levels reached, and the
// saved record. Every change of the board is saved at once, so that a kill loses nothing paid.

#include "game/flow/DataManager.h"
#include "platform/math/Math.h"

namespace muster {

class AICharacter;
class BattleController;
class ChessContainerSO;
class Tiled;

class BoardRoster {
  public:
    explicit BoardRoster(BattleController& board) : board_(board) {}

    void SpawnAlly();
    void AddAlly(Tiled* slot, AICharacter* character);
    void RemoveAlly(AICharacter* character);
    Tiled* GetEmptySlot() const;
    Tiled* EmptySlotNear(engine::Vec3 point) const;
    engine::Vec3 StandingPoint(const AICharacter* unit) const;
    // Full when every tile holds a unit, the support unit's too.
    bool IsFullChess() const;
    bool Check4Merge(bool turnOn);
    void CheckUnlockChess(AICharacter* chess);
    void SaveInfoChess();
    bool DropOnTile(Tiled& target, AICharacter* chess);
    AICharacter* SpawnUnit(const ChessContainerSO* table, int level, ChessType type);
    // Back to the pool "Character", with no tween of its last life left running.
    static void Pool(AICharacter* unit);

  private:
    BattleController& board_;
};

}  // namespace muster
