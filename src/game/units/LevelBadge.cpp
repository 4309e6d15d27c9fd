#include "game/units/LevelBadge.h"

#include <string>

#include "game/flow/GameManager.h"
#include "game/units/AICharacter.h"
#include "platform/graphics/TextMesh.h"

namespace muster {

bool badgeShown(int gameState, int battleState, int level) {
    return gameState == int(GameState::ENDGAME) && battleState == int(BattleState::PREPARE) && level > 0;
}

void LevelBadge::update() {
    engine::TextMesh* label = text.get();
    AICharacter* u = unit.get();
    if (!label || !u) return;
    bool shown = badgeShown(int(GameManager::GameState), int(GameManager::BattleState), u->level);
    if (shown) label->text = std::to_string(u->level);
    if (label->enabled() != shown) label->setEnabled(shown);
}

}  // namespace muster
