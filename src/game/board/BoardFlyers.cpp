/*
 * Runs the support unit from its creation to its drop, and opens the supply panel.
 * ReinforcementPatrol makes the unit and gives it to the plane, CallSuport shows the offer, and
 * AcceptSupport assigns a tile and sends the plane there. characterSupport and hasCallSupport on
 * the board link these steps.
 */
#include "game/board/BoardFlyers.h"

#include <algorithm>

#include "foundation/PlayerPrefsUtil.h"
#include "game/board/AirSupport.h"
#include "game/board/BattleController.h"
#include "game/board/ChessContainerSO.h"
#include "game/board/SupplyCoin.h"
#include "game/board/Tiled.h"
#include "game/screens/BattlePanel.h"
#include "game/units/AICharacter.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"

namespace muster {

// Level 3 gives 5, level 7 stays 7, and level 12 gives 9.
int supportLevel(int highestMeleeLevel) {
    return std::clamp(highestMeleeLevel, BoardFlyers::kSupportLowest, BoardFlyers::kSupportHighest);
}

void BoardFlyers::ReinforcementPatrol() {
    // Leaves before the loss count is cleared, so with a full board the player keeps the claim to
    // help.
    if (!board_.GetEmptySlot()) return;
    PlayerPrefsUtil::countLose(0);
    int level = supportLevel(board_.chessManager.highestMeleeLevel);
    const ChessContainerSO* table = board_.specialContainer.get();
    const ChessInfo* info = table ? table->GetChess(level, ChessType::MELEE) : nullptr;
    // Instantiated under the board rather than taken from the character pool, and not entered in
    // allyCrowd here.
    engine::GameObject* made =
        info ? engine::Engine::current().instantiate(info->templatePath, &board_.gameObject()) : nullptr;
    AICharacter* unit = made ? made->getComponent<AICharacter>() : nullptr;
    if (!unit) return;
    unit->level = level;
    unit->chessType = ChessType::MELEE;
    board_.characterSupport = engine::Handle<AICharacter>(unit);
    unit->Initialize();
    unit->PrepareBattle(&board_);
    if (AirSupport* plane = board_.airSupport.get()) plane->Partrol(unit, &board_);
}

void BoardFlyers::CallSupply() {
    if (BattlePanel* panel = board_.BattlePanel()) panel->OpenSupply();
    if (SupplyCoin* flyer = board_.supplyCoin.get()) flyer->Deactive();
}

bool BoardFlyers::canOffer() const {
    return !board_.hasCallSupport && board_.characterSupport && board_.GetEmptySlot() &&
           GameManager::BattleState == BattleState::PREPARE;
}

void BoardFlyers::CallSuport() {
    BattlePanel* panel = board_.BattlePanel();
    if (!panel || !canOffer() || panel->isSupportOfferOpen()) return;
    panel->OpenReinforcements(&board_, board_.characterSupport->level);
}

void BoardFlyers::AcceptSupport() {
    if (BattlePanel* panel = board_.BattlePanel()) panel->CloseReinforcements();
    // Checked again, since the last free tile or the preparation may have gone while the offer was
    // open.
    if (!canOffer()) return;
    AICharacter* unit = board_.characterSupport.get();
    Tiled* tile = board_.GetEmptySlot();
    board_.hasCallSupport = true;
    // SaveInfoChess records only levels above 0, so -1 keeps the borrowed unit out of the saved
    // board. It also equals no ordinary level, so the unit finds no merge partner among them.
    unit->level = -1;
    tile->SetCharacter(unit, &board_);
    if (AirSupport* plane = board_.airSupport.get()) plane->SendSupport(tile->transform().position());
}

}  // namespace muster
