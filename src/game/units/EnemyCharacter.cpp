/*
 * Runs the shared `AICharacter` step first and then tells the board, if there is one; hits and
 * deaths of an inactive unit reach neither.
 */
#include "game/units/EnemyCharacter.h"

#include "game/board/BattleController.h"

namespace muster {

void EnemyCharacter::Initialize() {
    AICharacter::Initialize();
    makeStates();
}

void EnemyCharacter::OnTakeDamage(DamageInfo hit) {
    if (!isActive) return;
    AICharacter::OnTakeDamage(hit);
    // The base call took its own copy of the hit, so the board gets the damage as it was dealt.
    if (BattleController* board = battleController.get()) board->OnEnemyTakeDamage(hit);
}

void EnemyCharacter::Die(bool deactiveCharacter) {
    if (!isActive) return;
    AICharacter::Die(deactiveCharacter);
    if (BattleController* board = battleController.get()) board->RemoveEnemy(this);
}

std::vector<AICharacter*> EnemyCharacter::GetTargets() {
    BattleController* board = battleController.get();
    return board ? alive(board->allyFighter) : std::vector<AICharacter*>{};
}

void EnemyCharacter::Celebration() {
    AICharacter::Celebration();
    SetMoveAmount(0);
}

}  // namespace muster
