#pragma once
// The unit catalogue of the battle screen: one card per ally unit of the table, melee levels on
// one tab and ranged levels on the other. A card shows its unit's own model with level, health
// and damage once that level has been reached, and a dark silhouette marked "LOCKED" before.

#include <array>
#include <string>
#include <vector>

#include "game/board/ChessRecord.h"
#include "platform/core/Handle.h"
#include "platform/graphics/DrawList.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ModelView;
class Text;
}  // namespace engine

namespace muster {

class BattlePanel;
class ChessContainerSO;

class Card : public engine::Component {
  public:
    engine::Handle<engine::Image> cardImg;
    engine::Handle<engine::ModelView> iconImg;
    engine::Handle<engine::Text> statusTxt, healthTxt, damageTxt;
    engine::Handle<engine::GameObject> unlockDisplay, lockDisplay;
    // The frame's face colours: [0] unlocked, [1] locked.
    std::array<engine::Colour, 2> boards{};
    std::string cardName;  // the unit picture's name, "Melee01" to "Ranger11"

    void UpdateDisplay(bool unlock, int level, float health, float damage);
};

class ChessInfoCtrl : public engine::Component {
  public:
    static constexpr int kMeleeEntries = 11;
    static constexpr engine::Colour kShownTab{1, 1, 1, 1};
    static constexpr engine::Colour kOtherTab{0.5f, 0.5f, 0.5f, 1};

    engine::Handle<ChessContainerSO> allyContainer;
    std::vector<engine::Handle<Card>> cards;  // parallel to the table's entries
    engine::Handle<engine::Button> closeButton, meleeButton, rangerButton;
    engine::Handle<engine::GameObject> meleeDisplay, rangerDisplay;
    engine::Handle<BattlePanel> battlePanel;

    void Initialize(BattlePanel* panel);
    void UpdateInfoChess();
    void UnlockChess(ChessType type, int level, float health, float damage);
    void CloseOnClick();
    void ShowMeleeInfo();
    void ShowRangerInfo();
    void onEnable() override;

  private:
    void showTab(bool melee);
    bool wired_ = false;
};

}  // namespace muster
