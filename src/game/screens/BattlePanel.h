#pragma once
// The battle screen of the preparation and the fight: the start button, one buy button per unit
// kind with its price (off while the board is full or the coins fall short), the two health bars
// of the fight, the support offer of the plane, and the notes the board raises (a merge hint, a
// new highest unit).

#include <string>

#include "game/board/ChessRecord.h"
#include "game/screens/ScreenUI.h"
#include "game/screens/UIManager.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"

namespace engine {
class Button;
class Text;
namespace kit {
class ProgressBar;
}
}  // namespace engine

namespace muster {

class AICharacter;
class BattleController;

class BattlePanel : public ScreenUI {
  public:
    static constexpr float kNoteSeconds = 1.5f;

    engine::Handle<engine::Button> fightBtn, buyMeleeBtn, buyRangerBtn;
    engine::Handle<engine::Text> meleePrice, rangerPrice, note;
    engine::Handle<engine::kit::ProgressBar> allyBar, enemyBar;
    // The buttons of the preparation, and the bars of the fight.
    engine::Handle<engine::GameObject> controlPanel, healthPanel;
    engine::Handle<engine::GameObject> supportOffer;
    engine::Handle<engine::Button> supportAccept, supportClose;
    engine::Handle<engine::Text> supportLevel;
    engine::Handle<BattleController> battleController;
    bool isOpenChessInfo = false;
    bool isShowTutorial = false;

    void Initialize(UIManager* manager) override;
    void InitBattle(BattleController* board);
    // Prices and which buy buttons respond.
    void UpdateDisplay();
    // Draws the eye to the start button when no merge is left to make.
    void ShowButtonAnim(bool status);
    void OnTutorial(engine::Vec3 from, engine::Vec3 to);
    void OffTutorial();
    void UnlockNewChess(AICharacter* chess);
    void OpenSupply();
    void OpenReinforcements(BattleController* board, int level);
    void CloseReinforcements();
    bool isSupportOfferOpen() const;
    void OnFightStarted();
    // The bars show the share as it stands, below empty too.
    void UpdateAllyHealth(float share);
    void UpdateEnemyHealth(float share);

  private:
    void wire();
    void showNote(const std::string& text);
    void acceptSupport();
    bool wired_ = false;
};

}  // namespace muster
