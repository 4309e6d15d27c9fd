/*
 * Waits for a collider whose object carries an AllyRunner, then hands over to the board or the
 * defence and switches its own object off.
 */
#include "game/flow/BattleTrigger.h"

#include "game/board/BattleController.h"
#include "game/chase/EndingDefend.h"
#include "game/crowd/AllyRunner.h"
#include "game/flow/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace muster {

void BattleTrigger::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().getComponent<AllyRunner>()) return;
    if (auto* board = battleController.get(); board && GameManager::GameMode == GAMEMODE::NORMAL)
        board->PrepareBattle();
    // Unlike the board, the defence does not depend on the mode.
    if (auto* defence = endingDefend.get()) defence->StartDefend();
    gameObject().setActive(false);
}

}  // namespace muster
