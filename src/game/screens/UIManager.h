#pragma once
// The switch between the game's screens: showing one hides every other, the target too first,
// so that its show step runs again. It also owns the coin counter and the key display that sit
// over all screens.
//
// Popups come in two kinds. A popup of the game, which only the game's screens open (the chest,
// spin, supply and offline panels, the subscribe popup), is a game component on its screen's
// canvas: built with the screen, shown by switching its object on, gone with the game scene. A
// popup the app shell or a service opens over whatever screen is up, which must outlive the scene
// switch and stack with the others (own ads, and the shell's next ones), is a shell `BasePopup`
// under the persistent `PopupManager`; the start-up controller's four small popups (connection,
// rate, update, purchases) are kept by `ShellPopups` the same way, outside the game scene.

#include <functional>
#include <vector>

#include "game/Singleton.h"
#include "game/screens/ScreenUI.h"
#include "platform/core/Handle.h"

namespace engine {
class CanvasScaler;
class Canvas;
class RectTransform;
}  // namespace engine

namespace muster {

class CoinDisplay;
class GiftUI;

class UIManager : public Singleton<UIManager> {
  public:
    engine::Handle<CoinDisplay> coinDisplay;
    engine::Handle<GiftUI> giftUI;
    std::vector<engine::Handle<ScreenUI>> screens;
    engine::Handle<engine::CanvasScaler> canvasScaler;
    engine::Handle<engine::Canvas> canvas;

    void Initialize();
    // Hides every screen, then shows the last one with the id and runs `action`; an id no
    // screen carries shows nothing and runs nothing. Returns the screen shown.
    ScreenUI* ShowScreen(ScreenName name, const std::function<void()>& action);
    template <class T>
    T* ShowScreen(ScreenName name, const std::function<void()>& action) {
        ScreenUI* shown = ShowScreen(name, action);
        return shown ? shown->getComponent<T>() : nullptr;
    }
    template <class T>
    T* GetScreen(ScreenName name) const {
        ScreenUI* found = find(name);
        return found ? found->getComponent<T>() : nullptr;
    }
    void GetAllScreen();
    // An audio ad on the rectangle, over the manager's canvas.
    void ShowAdAudio(engine::RectTransform* rect);

  private:
    ScreenUI* find(ScreenName name) const;
};

}  // namespace muster
