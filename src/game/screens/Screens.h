#pragma once
// The game's lighter screens: the running screen, the loading slider, the unused SLIMEGAME
// screen and the swipe detector.

#include <functional>
#include <string>
#include <vector>

#include "game/screens/ChooseAgeScreen.h"
#include "game/screens/ChooseLanguageScreen.h"
#include "game/screens/MainMenu.h"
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
class RectTransform;
}  // namespace engine

namespace muster {

class Ingame : public ScreenUI {
  public:
    engine::Handle<engine::Text> levelText;
    // The screen's audio-ad slot.
    engine::Handle<engine::RectTransform> audioRect;
    void Initialize(UIManager* manager) override;
    void ActiveScreen() override;
};

class IngameSlime : public ScreenUI {
  public:
    engine::Handle<engine::GameObject> joystick;
    void Initialize(UIManager* manager) override;
};

// What the loading screen's title says: the next track after a win, the same one again after a
// loss, which replays the level.
std::string loadingTitle(bool afterLoss);

class LoadingScreen : public ScreenUI {
  public:
    static constexpr const char* kNextTitle = "Next track";
    static constexpr const char* kRetryTitle = "Try again";

    engine::Handle<engine::GameObject> RootDefault, RootCf, PopupRootCf;
    engine::Handle<engine::Button> CloseRootCfBtn;
    engine::Handle<engine::kit::ProgressBar> progress;
    // The title of each root.
    std::vector<engine::Handle<engine::Text>> titles;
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
