#pragma once
// The switch between the game's screens: showing one hides every other, the target too first,
// so that its show step runs again. It also owns the coin counter and the key display that sit
// over all screens.

#include <functional>
#include <vector>

#include "game/Singleton.h"
#include "game/screens/ScreenUI.h"
#include "platform/core/Handle.h"

namespace engine {
class CanvasScaler;
class Canvas;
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
    void ShowAdAudio(const std::string& rect);

  private:
    ScreenUI* find(ScreenName name) const;
};

}  // namespace muster
