#pragma once
// The card that pops up when a merge makes a unit level for the first time: it grows in with the
// new unit's model, level, health and damage; after a moment a collect button shows, and a press
// sends the card flying into the catalogue button. A press before the card has grown is ignored.

#include "game/board/ChessRecord.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace engine {
class Button;
class ModelView;
class RectTransform;
class Text;
class GameObject;
}  // namespace engine

namespace muster {

class BattlePanel;

class UnlockCard : public engine::Component {
  public:
    static constexpr float kCollectAfter = 1.5f;
    static constexpr float kGrowSeconds = 0.5f;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kFlownScale = 0.1f;
    static constexpr engine::Vec2 kStart{0, -100};
    // The new unit turns from side to side to show itself off.
    static constexpr float kSwayFrom = 160, kSwayTo = 240, kSwaySeconds = 1.8f;

    engine::Handle<engine::Button> collectButton;
    engine::Handle<engine::GameObject> cardButton;  // where the card flies when collected
    engine::Handle<engine::ModelView> iconImg;
    engine::Handle<engine::Text> statusTxt, healthTxt, damageTxt;
    engine::Handle<engine::RectTransform> rectHolder;
    engine::Handle<BattlePanel> battlePanel;
    bool isOpen = false;

    void Initialize(BattlePanel* panel);
    void Show();
    void UpdateDisplay(ChessType type, int level, float health, float damage);
    void Close();

  private:
    bool wired_ = false;
    engine::Tween sway_;
};

}  // namespace muster
