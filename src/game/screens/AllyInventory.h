#pragma once
// The reserve of the battle screen: one button for each kind and level of unit kept in
// `ChessManager.reinforcement` (surplus runners, spin prizes, rewards that found no tile), with
// how many there are. A press puts one on the first free tile. Buttons are made from a template
// when no hidden one is free, and hidden, never destroyed, when their count runs out; a hidden
// button shows the next new kind and level.

#include <string>
#include <vector>

#include "game/board/ChessRecord.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class ModelView;
class Text;
}  // namespace engine

namespace muster {

class AllyInventory;
class BattlePanel;

class SummonAllyButton : public engine::Component {
  public:
    engine::Handle<engine::Text> amountText;
    engine::Handle<engine::ModelView> icon;
    ChessStats chessInfo;
    engine::Handle<engine::Button> button;
    engine::Handle<AllyInventory> inventory;
    int amount = 0;

    void Initialize(AllyInventory* owner, ChessStats info);
    // One more of its kind.
    void UpdateInfo();
    void Summon();
    void SetAmount(int value);
};

class AllyInventory : public engine::Component {
  public:
    std::string buttonTemplate = "UI/SummonAllyButton";
    engine::Handle<engine::GameObject> holder;
    static constexpr int kMaxRows = 2;
    engine::Vec2 buttonSize{170, 170};  // a button's own size, while the row has room
    float spacing = 18;
    std::vector<engine::Handle<SummonAllyButton>> listButton;
    engine::Handle<BattlePanel> battlePanel;

    void Initialize(BattlePanel* panel);
    // Every button to 0 and hidden.
    void Refresh();
    void UpdateDisplay(const ChessManager& chessManager);
    void Summon(ChessStats info);
    // A board with no free tile, or none at all.
    bool boardFull() const;

  private:
    void fitRow();
};

}  // namespace muster
