#pragma once
// The simpler loss screen. It carries the result screen's id but lies before it in the screen
// list, so the full result screen is the one shown; it stays for scenes that leave the result
// screen out. Shown, it pays 30 coins per coin-upgrade level and 50 per normal level at once and
// counts them up over two seconds; Continue builds the next level.

#include "game/screens/ScreenUI.h"
#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"

namespace engine {
class Button;
class CanvasGroup;
class Text;
}  // namespace engine

namespace muster {

class LoseUI : public ScreenUI {
  public:
    static constexpr float kFadeSeconds = 1;
    static constexpr float kCountSeconds = 2;

    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Button> continueButton;
    engine::Handle<engine::Text> totalCoinsText;
    int havestCoin = 0;
    int totalCoins = 0;

    void Initialize(UIManager* manager) override;
    void ActiveScreen() override;
    void Continue();

  private:
    engine::Routine countUp();
    bool bound_ = false;
    bool leaving_ = false;
};

}  // namespace muster
