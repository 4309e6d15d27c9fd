#pragma once
// The game's own age screen of the first play (screen CHOOSEAGE): an age between its limits,
// stepped with minus and plus, and a confirm button that shows once a short countdown has run
// out. Confirming sets the first-play mark and leads to the menu with an interstitial. The age
// is shown only, never stored.

#include "game/screens/ScreenUI.h"
#include "platform/core/Handle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace muster {

class ChooseAgeScreen : public ScreenUI {
  public:
    engine::Handle<engine::Text> Agetxt, TimeCountDowntxt;
    engine::Handle<engine::Button> ConfirmBtn, LeftBtn, RightBtn;
    int minValue = 6, maxValue = 99;
    int currValue = 18;
    int totalTime = 3;
    float currentTime = 0;
    bool countdownStarted = false;

    void Initialize(UIManager* manager) override;
    void ActiveScreen() override;
    void PreClick();
    void NextClick();
    void DoneAction();
    void DisplayMenu();
    void update() override;

  private:
    void showAge();
};

}  // namespace muster
