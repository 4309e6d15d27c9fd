#pragma once
// The result of a level: the win display or the loss display with the coins it pays. A win
// advances the level counters and the game mode (every third normal win is followed by a
// backward level), sends the attribution milestones, clears the road key's mark and may ask for
// the rate prompt. Continue pays the reward and either opens the key chest (three keys held) or
// returns through the loading slider to a new level. The multiplier bar can raise the reward
// after a rewarded ad.
//
// Every result reaches the screen through `ShowResult`, whoever ends the level (the battle, the
// crowd lost on the road, a lost defence). A later result for the level on screen changes the
// card in place (a lost defence follows the crowd's road death by about half a second); once
// Continue has run or the win is booked, it is ignored: it would hide the chest or stop the way
// back, and pay again.

#include "game/screens/CoinDisplay.h"
#include "game/screens/ScreenUI.h"
#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"

namespace engine {
class Text;
class CanvasGroup;
}  // namespace engine

namespace muster {

class ChestRewardPanel;
class ResultDisplay;
class WinDisplay;
class LoseDisplay;

class EndGame : public ScreenUI {
  public:
    static constexpr float kPayDelay = 1.6f;
    static constexpr float kReturnSeconds = 2.6f;
    static constexpr float kSkipSliderSeconds = 3;
    static constexpr float kFadeSeconds = 1;
    static constexpr float kRatePromptDelay = 1;
    static constexpr int kKeysForChest = 3;

    engine::Handle<ChestRewardPanel> chestRewardPanel;
    engine::Handle<engine::Text> levelText, coinText;
    engine::Handle<engine::GameObject> iconCoin, endCoinAnchor;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<WinDisplay> winDisplay;
    engine::Handle<LoseDisplay> loseDisplay;
    int rewardCoin = 0;
    bool isWin = false;
    CountUp tween1, tween;

    // The one way a level's result is shown: shows the screen and the result, unless Continue
    // already ran for this level.
    static void ShowResult(bool win, float healthLeft, bool deathOnRoad);

    void Initialize(UIManager* manager) override;
    void ActiveScreen() override;
    void DisplayResult(bool win, float healthLeft, bool deathOnRoad);
    // A later result for the level whose card is up: amount, labels and kind change in place.
    void UpdateResult(bool win, float healthLeft, bool deathOnRoad);
    void Continue();
    void Skip();
    void GetCoin();
    int RewardCoin() const { return rewardCoin; }
    void ActiveBoxNative(bool active);
    void ActiveWinLose(bool active);
    bool CheckOpenChest();
    // Gives the chest three keys and opens it.
    void chesttes();
    void ShowCollaspEndGame() {}
    void SetCoinText(int startValue, int endValue, float delayTime);
    void UpdateCoinText(engine::Text* label, int startValue, int endValue, float delayTime);
    void onDestroy() override;

    // Which result is on screen: it changes with every result shown.
    int resultId() const { return resultId_; }
    // Whether Continue (or Skip) has run for the result on screen.
    bool hasContinued() const { return continued_; }
    // The display of the result on screen, or null before the first.
    ResultDisplay* shownDisplay() const;

  private:
    // Stops both multiplier bars, so that a reward arriving later pays only what it adds.
    void stopBars();
    void bookWin(int level);
    engine::Routine playAgain(float wait);
    engine::Routine skipAway();
    engine::Routine ratePrompt();
    int subscription_ = 0;
    int resultId_ = 0;
    // The level (by the manager's count of levels built) whose result is on screen, and whether
    // its win has been booked or its Continue has run.
    int resultLevel_ = -1;
    bool winBooked_ = false;
    bool continued_ = false;
    bool bonusTaken_ = false;
    int paid_ = 0;
};

}  // namespace muster
