#include "game/screens/AllyInventory.h"

#include "game/board/BattleController.h"
#include "game/screens/BattlePanel.h"
#include "game/screens/UnitPicture.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/Text.h"

namespace muster {

void SummonAllyButton::Initialize(AllyInventory* owner, ChessStats info) {
    inventory = engine::Handle<AllyInventory>(owner);
    chessInfo = info;
    if (engine::ModelView* view = icon.get()) showUnitModel(*view, info.type, info.level);
    SetAmount(1);
    if (engine::Button* b = button.get()) {
        b->onClick.removeAllListeners();
        engine::Handle<SummonAllyButton> self(this);
        b->onClick.addListener([self] {
            if (self) self->Summon();
        });
    }
}

void SummonAllyButton::SetAmount(int value) {
    amount = value;
    if (engine::Text* t = amountText.get()) t->text = "x" + std::to_string(amount);
    gameObject().setActive(amount > 0);
}

void SummonAllyButton::UpdateInfo() {
    SetAmount(amount + 1);
}

void SummonAllyButton::Summon() {
    AllyInventory* owner = inventory.get();
    if (!owner || owner->boardFull() || amount <= 0) return;
    ChessStats info = chessInfo;
    // The count shows first: the board's refresh may rebuild the whole reserve.
    SetAmount(amount - 1);
    owner->Summon(info);
}

void AllyInventory::Initialize(BattlePanel* panel) {
    battlePanel = engine::Handle<BattlePanel>(panel);
}

bool AllyInventory::boardFull() const {
    BattlePanel* panel = battlePanel.get();
    BattleController* board = panel ? panel->battleController.get() : nullptr;
    return !board || board->IsFullChess() || !board->GetEmptySlot();
}

void AllyInventory::Refresh() {
    for (auto& h : listButton)
        if (SummonAllyButton* b = h.get()) {
            b->amount = 0;
            b->gameObject().setActive(false);
        }
}

void AllyInventory::UpdateDisplay(const ChessManager& chessManager) {
    for (const ChessStats& entry : chessManager.reinforcement) {
        bool matched = false;
        for (auto& h : listButton)
            if (SummonAllyButton* b = h.get();
                b && b->chessInfo.type == entry.type && b->chessInfo.level == entry.level) {
                b->UpdateInfo();
                matched = true;
            }
        if (matched) continue;
        engine::GameObject* parent = holder.get();
        engine::GameObject* made =
            parent ? engine::Engine::current().instantiate(buttonTemplate, parent) : nullptr;
        SummonAllyButton* button = made ? made->getComponent<SummonAllyButton>() : nullptr;
        if (!button) continue;
        button->Initialize(this, entry);
        listButton.emplace_back(button);
    }
}

void AllyInventory::Summon(ChessStats info) {
    BattlePanel* panel = battlePanel.get();
    if (BattleController* board = panel ? panel->battleController.get() : nullptr) board->SummonAlly(info);
}

}  // namespace muster
