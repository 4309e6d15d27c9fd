#include "game/units/LevelBadge.h"

#include <string>

#include "game/board/BattleController.h"
#include "game/flow/GameManager.h"
#include "game/track/LevelController.h"
#include "game/units/AICharacter.h"
#include "platform/graphics/TextMesh.h"

namespace muster {

bool badgeShown(int gameState, int battleState, int level) {
    return gameState == int(GameState::ENDGAME) && battleState == int(BattleState::PREPARE) && level > 0;
}

namespace {
// Whether the unit is one of the board's own: the defenders of a backward level's stand are
// runners too, in a state that reads like the board's.
bool onTheBoard(const AICharacter& unit) {
    auto* level = LevelController::Instance();
    BattleController* board = level ? level->currentBattleController.get() : nullptr;
    if (!board) return false;
    for (auto& h : board->allyCrowd)
        if (h.get() == &unit) return true;
    return false;
}
}  // namespace

void LevelBadge::update() {
    engine::TextMesh* label = text.get();
    AICharacter* u = unit.get();
    if (!label || !u) return;
    bool shown =
        badgeShown(int(GameManager::GameState), int(GameManager::BattleState), u->level) && onTheBoard(*u);
    if (shown) label->text = std::to_string(u->level);
    if (label->enabled() != shown) label->setEnabled(shown);
}

}  // namespace muster
