#pragma once
// The result of a level, as a card over the track: "Track complete" or "Crowd lost", and the
// coins it pays. A win raises the normal level (and clears the road key's mark); Continue pays
// the reward with the coin fly, runs the loading slider and builds the next level.

#include "game/screens/CoinDisplay.h"
#include "game/screens/ScreenUI.h"
#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"

namespace engine {
class Text;
class Button;
class CanvasGroup;
}  // namespace engine

namespace muster {

class EndGame : public ScreenUI {
  public:
    static constexpr float kPayDelay = 1.6f;
    static constexpr float kReturnSeconds = 2.6f;
    static constexpr float kFadeSeconds = 1;

    engine::Handle<engine::Text> levelText, coinText, titleText, rewardText;
    engine::Handle<engine::GameObject> iconCoin, endCoinAnchor, card;
    engine::Handle<engine::Button> continueBtn;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    int rewardCoin = 0;
    bool isWin = false;
    CountUp tween1, tween;

    // The coins a result pays, for the normal level before the result.
    static int rewardFor(bool isWin, float healthLeft, bool deathOnRoad, int level);

    void Initialize(UIManager* manager) override;
    void ActiveScreen() override;
    void DisplayResult(bool win, float healthLeft, bool deathOnRoad);
    void Continue();
    int RewardCoin() const { return rewardCoin; }
    void SetCoinText(int startValue, int endValue, float delayTime);
    // Whether the native-ad boxes of the result displays take taps (there are none yet).
    void ActiveBoxNative(bool active) { nativeClickable_ = active; }
    bool nativeBoxesClickable() const { return nativeClickable_; }
    // Shows or hides the result displays.
    void ActiveWinLose(bool active);
    void onDestroy() override;

  private:
    engine::Routine playAgain(float wait);
    int subscription_ = 0;
    bool leaving_ = false;
    bool nativeClickable_ = true;
};

}  // namespace muster
