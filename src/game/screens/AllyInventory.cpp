/*
 * Shows the reserve as a row of counted buttons and passes a press on to the board. `BattlePanel`
 * first calls `Refresh`, which zeroes and hides the buttons, then `UpdateDisplay`, which counts
 * the reserve's entries back into them and lays out those that show. A press runs from
 * `SummonAllyButton::Summon` through `AllyInventory::Summon` to the board's `SummonAlly`. A button
 * is shown exactly while `SetAmount` last gave it a count above 0.
 */
#include "game/screens/AllyInventory.h"

#include <algorithm>

#include "game/board/BattleController.h"
#include "game/screens/BattlePanel.h"
#include "game/screens/UnitPicture.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ModelView.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace muster {

// Also gives a used button a new kind, so the old listeners go first; otherwise one press would
// call `Summon` twice. The count starts at 1 because the entry that asked for the button is itself
// the first of its kind.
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
    // On a full board the press does nothing, and the unit stays in the reserve.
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
            // The count is set directly, without `SetAmount`: the text of a hidden button is not
            // seen, and `SetAmount` rewrites it before the button shows again.
            b->amount = 0;
            b->gameObject().setActive(false);
        }
}

// Adds one to a button for each entry of its kind and level, on top of the count it already has,
// so the counts must be 0 beforehand. Three equal entries make one button: `Initialize` sets it to
// 1, and two calls of `UpdateInfo` bring it to 3.
void AllyInventory::UpdateDisplay(const ChessManager& chessManager) {
    const auto& entries = chessManager.reinforcement;
    auto sameKind = [](const ChessStats& a, const ChessStats& b) {
        return a.type == b.type && a.level == b.level;
    };
    for (const ChessStats& entry : entries) {
        bool matched = false;
        // Hidden buttons match too: one that `Refresh` has just set to 0 shows again through
        // `UpdateInfo`, with its model and listener still in place.
        for (auto& h : listButton)
            if (SummonAllyButton* b = h.get(); b && sameKind(b->chessInfo, entry)) {
                b->UpdateInfo();
                matched = true;
            }
        if (matched) continue;
        // A hidden button whose kind the reserve no longer holds shows the new kind: the
        // reserve keeps as many buttons as it has shown kinds at once, not one for every kind
        // and level it ever held.
        SummonAllyButton* idle = nullptr;
        // After `Refresh` every button is hidden at 0, so those two tests alone would let a level
        // 3 entry take the button of a level 5 entry further down the list. Hence the search
        // through all entries.
        for (auto& h : listButton)
            if (SummonAllyButton* b = h.get();
                b && b->amount <= 0 && !b->gameObject().activeSelf() &&
                std::none_of(entries.begin(), entries.end(),
                             [&](const ChessStats& e) { return sameKind(e, b->chessInfo); })) {
                idle = b;
                break;
            }
        if (idle) {
            idle->Initialize(this, entry);
            continue;
        }
        engine::GameObject* parent = holder.get();
        engine::GameObject* made =
            parent ? engine::Engine::current().instantiate(buttonTemplate, parent) : nullptr;
        SummonAllyButton* button = made ? made->getComponent<SummonAllyButton>() : nullptr;
        if (!button) continue;
        button->Initialize(this, entry);
        listButton.emplace_back(button);
    }
    fitRow();
}

void AllyInventory::fitRow() {
    engine::GameObject* row = holder.get();
    auto* frame = row ? row->getComponent<engine::RectTransform>() : nullptr;
    if (!frame) return;
    std::vector<engine::RectTransform*> shown;
    for (auto& h : listButton)
        if (SummonAllyButton* b = h.get(); b && b->gameObject().activeSelf())
            if (auto* rect = b->gameObject().getComponent<engine::RectTransform>()) shown.push_back(rect);
    if (shown.empty()) return;
    // Rows of whole buttons, centred, rising from the holder's bottom; a long reserve shrinks its
    // buttons so that it keeps to kMaxRows rather than covering the board.
    const float width = std::max(frame->sizeDelta.x, buttonSize.x);
    const float step = buttonSize.x + spacing;
    // As many buttons as fit with gaps only between them, which is why one `spacing` is added to
    // the width: at width 752, (752 + 18) / 188 gives 4.
    int perRow = std::max(1, int((width + spacing) / step));
    float scale = 1;
    // Both divisions round up. With 10 buttons at 4 a row, 13 / 4 gives 3 rows, one too many; so
    // each row takes 11 / 2 = 5, and the scale becomes 770 / (5 * 188), about 0.82.
    if ((int(shown.size()) + perRow - 1) / perRow > kMaxRows) {
        perRow = (int(shown.size()) + kMaxRows - 1) / kMaxRows;
        scale = (width + spacing) / (float(perRow) * step);
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        int r = int(i) / perRow, c = int(i) % perRow;
        // The last row may be shorter and is centred by its own count: with 5 buttons at 4 a row,
        // the fifth stands alone at x = 0.
        int inRow = std::min(perRow, int(shown.size()) - r * perRow);
        engine::RectTransform& rect = *shown[i];
        rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0};
        rect.sizeDelta = buttonSize;
        rect.transform().setLocalScale({scale, scale, 1});
        // Offsets run evenly to both sides of the middle: three buttons at full scale stand at
        // -188, 0 and 188.
        float x = (float(c) - float(inRow - 1) * 0.5f) * step * scale;
        rect.setAnchoredPosition({x, float(r) * step * scale});
    }
}

void AllyInventory::Summon(ChessStats info) {
    BattlePanel* panel = battlePanel.get();
    if (BattleController* board = panel ? panel->battleController.get() : nullptr) board->SummonAlly(info);
}

}  // namespace muster
