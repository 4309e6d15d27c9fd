#pragma once
// A buy button of the battle screen for one unit kind: the level-1 unit's model, its price on a
// tag, and a free-unit ad mode when the coins fall short and the network is there. A full board
// fades the whole button and switches it off. Its colours are in its pictures, since every
// refresh paints its images white.

#include "game/board/ChessRecord.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class ModelView;
class Text;
}  // namespace engine

namespace muster {

class BattleController;
class BattlePanel;

class BuyAllyButton : public engine::Component {
  public:
    static constexpr float kFaded = 0.5f;
    enum class Mode { None, Buy, Ad };

    engine::Handle<engine::Button> button;
    engine::Handle<engine::Text> textPrice;
    engine::Handle<engine::CanvasGroup> buyDisplay;
    engine::Handle<engine::GameObject> summonDisplay, adsDisplay;
    engine::Handle<engine::ModelView> unitView;
    engine::Handle<BattleController> battleCtrl;
    engine::Handle<BattlePanel> battlePanel;
    ChessType chessType = ChessType::MELEE;

    void Initialize(BattlePanel* panel, ChessType type);
    void InitBattle(BattleController* board);
    void UpdateDisplay();
    void BuyChessOnClick();
    void WatchAdsOnClick();
    Mode mode() const { return mode_; }

  private:
    void setPress(Mode mode);
    Mode mode_ = Mode::None;
};

}  // namespace muster
