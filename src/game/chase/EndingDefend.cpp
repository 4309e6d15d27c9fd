#include "game/chase/EndingDefend.h"

#include "game/board/BattleController.h"
#include "game/flow/GameManager.h"
#include "game/track/LevelController.h"

namespace muster {

void EndingDefend::StartDefend() {
    if (started_) return;
    started_ = true;
    GameManager::GameState = GameState::ENDGAME;
    if (auto* level = LevelController::Instance())
        if (auto* board = level->currentBattleController.get()) board->PrepareBattle();
}

void EndingDefend::OnUnitDie(AllyRunner* /*runner*/) {}

}  // namespace muster
