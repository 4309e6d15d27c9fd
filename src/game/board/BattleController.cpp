#include "game/board/BattleController.h"

#include "game/Helper.h"
#include "game/crowd/AllyRunner.h"
#include "game/crowd/CrowdController.h"
#include "game/flow/AudioManager.h"
#include "game/flow/GameManager.h"
#include "game/screens/EndGame.h"
#include "game/screens/UIManager.h"
#include "game/units/AnimatorHandle.h"

namespace muster {

void BattleController::Initialize() {
    GameManager::BattleState = BattleState::NONE;
}

void BattleController::PrepareBattle() {
    if (prepared_) return;
    prepared_ = true;
    GameManager::GameState = GameState::ENDGAME;
    if (auto* crowd = CrowdController::Instance())
        for (auto& r : *crowd->crowd)
            if (AllyRunner* runner = r.get()) {
                runner->hasSlot = false;
                if (auto* a = runner->animatorHandle.get()) a->SetFloat("MoveAmount", 0);
            }
    if (auto* audio = AudioManager::Instance()) audio->Stop();
    Helper::Delay(kResultDelay, [] {
        if (auto* ui = UIManager::Instance())
            if (auto* result = ui->ShowScreen<EndGame>(ScreenName::ENDGAME, nullptr))
                result->DisplayResult(true, 0, false);
    });
}

}  // namespace muster
