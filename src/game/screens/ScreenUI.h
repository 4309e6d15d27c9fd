#pragma once
// The base of every game screen: it knows its id and the manager that set it up, and shows or
// hides its own object.

#include "game/screens/ScreenName.h"
#include "platform/core/Handle.h"
#include "platform/scene/GameObject.h"

namespace engine {
class CanvasGroup;
}

namespace muster {

class UIManager;

class ScreenUI : public engine::Component {
  public:
    engine::Handle<UIManager> uiManager;
    ScreenName screenName = ScreenName::MENU;

    virtual void Initialize(UIManager* manager) { uiManager = engine::Handle<UIManager>(manager); }
    virtual void ActiveScreen() { gameObject().setActive(true); }
    virtual void DeactiveScreen() { gameObject().setActive(false); }

  protected:
    // Shows the screen's group from clear to whole over `seconds` of game time, as a result
    // screen comes in; nothing without a group.
    static void fadeIn(engine::CanvasGroup* group, float seconds);
};

}  // namespace muster
