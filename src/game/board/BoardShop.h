#pragma once
// Units that join the board during the preparation: bought with coins, given for a rewarded ad
// or summoned from the reserve, each onto the first free tile. With no free tile (the support
// unit may hold the last one) nothing is spent, counted or taken from the reserve, and a reward
// that arrives then is kept as a level-1 unit in the reserve. When the preparation opens and when
// the fight starts, free tiles are filled from the reserve. Every change is saved at once.

#include "game/board/ChessRecord.h"

namespace muster {

class AICharacter;
class BattleController;

class BoardShop {
  public:
    explicit BoardShop(BattleController& board) : board_(board) {}

    void BuyAlly(ChessType type);
    void TakeAllyFromReward(ChessType type);
    void SummonAlly(ChessStats type);
    // Free tiles take units from the reserve, the highest levels first, so that a reserve
    // never waits while the board has room; entries without a template stay. Returns how many
    // came on.
    int FillFromReserve();

  private:
    // A level-1 or reserve unit onto the first free tile; false when there is none.
    bool place(int level, ChessType type, bool withEffect);
    BattleController& board_;
};

}  // namespace muster
