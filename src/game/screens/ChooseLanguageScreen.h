#pragma once
// The game's own language screen of the first play (screen CHOOSELANGUAGE), apart from the
// start-up gates of the services layer: a list of languages, each with its flag and its name in
// its own script; tapping one moves the selected frame to it. Done (at once) or Continue (after
// 3 s) leads on to the age screen, or to the menu with an interstitial. The language picked is
// shown only, never stored or applied.

#include <string>
#include <vector>

#include "game/screens/ScreenUI.h"
#include "platform/core/Handle.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace muster {

class ChooseLanguageScreen;

class LanguageElement : public engine::Component {
  public:
    engine::Handle<engine::Button> ClickBtn;
    engine::Handle<engine::Image> ObjImg;
    engine::Handle<ChooseLanguageScreen> chooseLanguageScreen;

    void Initialize(ChooseLanguageScreen* screen);
    void HandleClick();
    void ChangeOutline(bool isChoose);
    bool selected() const { return selected_; }

  private:
    bool wired_ = false;
    bool selected_ = false;
};

class ChooseLanguageScreen : public ScreenUI {
  public:
    static constexpr float kContinueDelay = 3;
    engine::Handle<engine::Button> DoneBtn, ContinueBtn;
    // The selected entry's frame, then an unselected one's (asset paths, or panel colours when
    // empty: see LanguageElement::ChangeOutline).
    std::vector<std::string> sprites{"", ""};
    std::vector<engine::Handle<LanguageElement>> LanguageElements;
    engine::Handle<LanguageElement> Element;

    void Initialize(UIManager* manager) override;
    void ActiveScreen() override;
    void ActiveDonBtn(bool active);
    void SelectElement(LanguageElement* element);
    void DoneAction();
    void DisplayMenu();
};

}  // namespace muster
