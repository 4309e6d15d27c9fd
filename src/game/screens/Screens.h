#pragma once
// The game's lighter screens: the menu with its Play button, the running screen, the loading
// slider, the language and age screens of the first play, the unused SLIMEGAME screen and the
// swipe detector.

#include <functional>
#include <string>
#include <vector>

#include "game/screens/ScreenUI.h"
#include "platform/core/Handle.h"
#include "platform/math/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiEvent.h"

namespace engine {
namespace kit {
class ProgressBar;
}
class Text;
class Button;
class CanvasGroup;
class Image;
}  // namespace engine

namespace muster {

// Raises `onDown` as the pointer goes down on it, before any release.
class PressTrigger : public engine::Component, public engine::PointerDownHandler {
  public:
    engine::UiEvent<> onDown;
    void onPointerDown(const engine::PointerEventData&) override { onDown.invoke("PressTrigger"); }
};

class MainMenu : public ScreenUI {
  public:
    engine::Handle<engine::Text> levelText;
    engine::Handle<PressTrigger> playButton;
    void Initialize(UIManager* manager) override;
    void ActiveScreen() override;
};

class Ingame : public ScreenUI {
  public:
    engine::Handle<engine::Text> levelText;
    std::string audioRect = "Ingame";
    void Initialize(UIManager* manager) override;
    void ActiveScreen() override;
};

class IngameSlime : public ScreenUI {
  public:
    engine::Handle<engine::GameObject> joystick;
    void Initialize(UIManager* manager) override;
};

class LoadingScreen : public ScreenUI {
  public:
    engine::Handle<engine::GameObject> RootDefault, RootCf, PopupRootCf;
    engine::Handle<engine::Button> CloseRootCfBtn;
    engine::Handle<engine::kit::ProgressBar> progress;
    void Initialize(UIManager* manager) override;
    void ActiveScreen() override;
    void DeactiveScreen() override;
    void ToggleRoot(bool activeDefault);
    // Shows the screen and fills its slider over `timeDelayHide` real seconds, then hides it and
    // runs `callback`.
    void ShowSlider(float timeDelayHide, std::function<void()> callback);
    float Progress() const;

  private:
    engine::Tween slider_;
};

class ChooseLanguageScreen : public ScreenUI {
  public:
    static constexpr float kContinueDelay = 3;
    engine::Handle<engine::Button> DoneBtn, ContinueBtn;
    void Initialize(UIManager* manager) override;
    void ActiveScreen() override;
    void ActiveDonBtn(bool active);
    void DoneAction();
    void DisplayMenu();
};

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

// A swipe or a tap over a UI area: a release more than 50 pixels from its press is a swipe.
class InputHandle : public engine::Component,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler {
  public:
    static constexpr float kSwipePixels = 50;
    engine::Vec2 startPosition{0}, direction{0};
    bool isActive = false, isSwiping = false, isComboing = false;
    void Active();
    bool GetSwipeInput();
    bool GetComboInput();
    void onPointerDown(const engine::PointerEventData& event) override;
    void onPointerUp(const engine::PointerEventData& event) override;
};

}  // namespace muster
