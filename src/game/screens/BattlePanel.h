#pragma once
// The battle screen, the heads-up display of the merge board while a battle is prepared and
// fought: the start button, the buy buttons for melee and ranged units, the catalogue button,
// the reserve of units that found no tile, the supply-coin offer, the air-support offer, the two
// army health bars, the unlock card and the merge and buy tutorials. The board drives it.

#include <string>
#include <vector>

#include "game/board/ChessRecord.h"
#include "game/screens/ScreenUI.h"
#include "game/screens/UIManager.h"
#include "game/screens/Watched.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace muster {

class AICharacter;
class AllyInventory;
class Attention;
class BattleController;
class BattleTutorial;
class BuyAllyButton;
class BuyAllyTutorial;
class ChessInfoCtrl;
class FillBar;
class Reinforcements;
class UnlockCard;

class BattlePanel : public ScreenUI {
  public:
    static constexpr float kUnlockDelay = 0.5f;
    static constexpr float kAheadOfUnit = 8;
    // The supply pays the dearer unit's price and one to three times it again.
    static constexpr float kSupplyLowest = 1, kSupplyHighest = 3;

    engine::Handle<BattleController> battleController;
    engine::Handle<ChessInfoCtrl> chessInfoCtrl;
    engine::Handle<engine::Button> cardInfoButton;
    engine::Handle<UnlockCard> unlockCard;
    engine::Handle<Reinforcements> reinforcements;
    engine::Handle<AllyInventory> allyInventory;
    engine::Handle<engine::GameObject> levelText;
    engine::Handle<engine::Button> startButton;
    engine::Handle<FillBar> healthBarEnemy, healthBarAlly;
    std::vector<engine::Handle<BuyAllyButton>> buyMeleeBtn;
    engine::Handle<BuyAllyButton> buyRangerBtn;
    engine::Handle<engine::GameObject> controlPanel;
    engine::Handle<BattleTutorial> battleTutorial;
    engine::Handle<BuyAllyTutorial> buyAllyTutorial;
    bool isOpenChessInfo = false;
    bool isShowTutorial = false;
    int stepTutorial = 0;
    int rewardSupplyCoin = 0;
    engine::Handle<engine::GameObject> supplyPanel;
    engine::Handle<engine::Text> coinSupplyTxt;
    engine::Handle<engine::Button> collectSupplyBtn, closeSupplyBtn;
    // The screen's audio-ad slot.
    engine::Handle<engine::RectTransform> audioRect;

    void Initialize(UIManager* manager) override;
    void ActiveScreen() override;
    // Coins that arrive later (the supply's, counted in after a moment) redraw the buy buttons.
    void update() override;
    void InitBattle(BattleController* board);
    // Every buy button, and the reserve as the board's record holds it.
    void UpdateDisplay();
    // `ready`: no two units on the board can merge.
    void ShowButtonAnim(bool ready);
    void OnTutorial(engine::Vec3 pos1, engine::Vec3 pos2);
    void OffTutorial();
    void UnlockNewChess(AICharacter* chess);
    void OpenSupply();
    void CollectSupply();
    void StartBattle();
    void OpenChessInfo();
    void HideUnlockCard();

    // What the board asks of the air-support offer.
    void OpenReinforcements(BattleController* board, int level);
    void CloseReinforcements();
    bool isSupportOfferOpen() const;
    // The fight has begun: the preparation's controls and offers go.
    void OnFightStarted();
    void UpdateAllyHealth(float share);
    void UpdateEnemyHealth(float share);

  private:
    // Shows the unlock card shortly after the unit that earned it, never over a running fight.
    engine::Routine unlockSoon(ChessType type, int level, float health, float damage);
    std::vector<BuyAllyButton*> buyButtons() const;
    bool wired_ = false;
    Watched<int> shownGold_;
};

}  // namespace muster
