#pragma once
// The fight's bookkeeping: it starts the fight (the flyers leave, the camera swings to the fight
// view, every unit acts and the health sums are taken), keeps both health bars up to date with
// the full damage of every hit, removes the dead, and ends the battle exactly once when a side
// is empty: the winners celebrate, the board is saved, and the result screen opens 2 s later
// with the share of enemy health left.

#include "game/units/DamageInfo.h"
#include "platform/routine/Routine.h"

namespace muster {

class AICharacter;
class BattleController;

// The share of enemy health left that the result pays by: the sums can run below zero with
// overkill and a zero total would give no number, so it is held to [0, 1], and no number counts
// as 1.
float enemyHealthShare(float current, float total);

class FightBook {
  public:
    static constexpr float kCameraSeconds = 0.75f;
    static constexpr float kResultDelay = 2;
    static constexpr float kCheerDelay = 0.5f;

    explicit FightBook(BattleController& board) : board_(board) {}

    void StartBattle();
    void OnAllyTakeDamage(const DamageInfo& damageInfo);
    void OnEnemyTakeDamage(const DamageInfo& damageInfo);
    void OnAllyDie(AICharacter* character);
    void RemoveEnemy(AICharacter* character);
    void FinishBattle(bool isWin);

  private:
    void faceAndCheer(AICharacter& unit);
    engine::Routine cheerSoon();
    // The battle is won: the fighters stand still and cheer a moment later.
    void won();
    BattleController& board_;
};

}  // namespace muster
