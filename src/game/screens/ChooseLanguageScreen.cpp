/*
 * Keeps one language entry framed and leads on from the language screen. A tap passes from the
 * entry's button through HandleClick to SelectElement, which takes the frame off the entry held in
 * Element and gives it to the new one. Done and Continue share DoneAction, which opens the age
 * screen if its setting is not 0, and otherwise tries for the menu.
 */
#include "game/screens/ChooseLanguageScreen.h"

#include "ads/core/AdsHelper.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/flow/GameManager.h"
#include "game/screens/UIManager.h"
#include "platform/graphics/Palette.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace muster {

void LanguageElement::Initialize(ChooseLanguageScreen* screen) {
    chooseLanguageScreen = engine::Handle<ChooseLanguageScreen>(screen);
    if (!wired_ && ClickBtn) {
        wired_ = true;
        ClickBtn->onClick.addListener([self = engine::Handle<LanguageElement>(this)] {
            if (self) self->HandleClick();
        });
    }
    // Every entry starts unframed, so the screen has to select its first entry after this has run
    // for all of them.
    ChangeOutline(false);
}

void LanguageElement::HandleClick() {
    ChangeOutline(true);
    if (auto* screen = chooseLanguageScreen.get()) screen->SelectElement(this);
}

void LanguageElement::ChangeOutline(bool isChoose) {
    selected_ = isChoose;
    auto* frame = ObjImg.get();
    auto* screen = chooseLanguageScreen.get();
    if (!frame) return;
    // Picture 0 is the chosen frame and picture 1 the other. With fewer than two pictures, or no
    // path in the one picked, the frame is drawn with colours and a border instead.
    const std::string picture = screen && screen->sprites.size() > 1 ? screen->sprites[isChoose ? 0 : 1] : "";
    if (!picture.empty()) {
        frame->setSprite(picture);
        return;
    }
    // Drawn frames: a bright outline and a light face for the chosen entry.
    frame->borderColour = isChoose ? engine::palette::buttonGreen : engine::palette::panelBorder;
    frame->borderWidth = isChoose ? 10.0f : 5.0f;
    frame->colour = isChoose ? engine::palette::panel : engine::palette::panelBottom;
}

void ChooseLanguageScreen::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    if (ContinueBtn) ContinueBtn->gameObject().setActive(false);
    ActiveDonBtn(true);
    for (auto& element : LanguageElements)
        if (element) element->Initialize(this);
    if (!LanguageElements.empty()) SelectElement(LanguageElements.front().get());
    for (auto* b : {DoneBtn.get(), ContinueBtn.get()})
        if (b)
            b->onClick.addListener([h = engine::Handle<ChooseLanguageScreen>(this)] {
                if (h) h->DoneAction();
            });
}

void ChooseLanguageScreen::ActiveScreen() {
    ScreenUI::ActiveScreen();
    if (auto* ads = AdsHelper::Instance()) ads->hideBanner(0, false);
    // The handle lets the delayed call do nothing if the screen is gone by then.
    invoke(
        [h = engine::Handle<ChooseLanguageScreen>(this)] {
            if (h && h->ContinueBtn) h->ContinueBtn->gameObject().setActive(true);
        },
        kContinueDelay);
}

void ChooseLanguageScreen::ActiveDonBtn(bool active) {
    if (DoneBtn) DoneBtn->gameObject().setActive(active);
}

void ChooseLanguageScreen::SelectElement(LanguageElement* element) {
    // Choosing the framed entry again skips this step. A null element just clears the selection.
    if (auto* previous = Element.get(); previous && previous != element) previous->ChangeOutline(false);
    Element = engine::Handle<LanguageElement>(element);
    if (element) element->ChangeOutline(true);
}

void ChooseLanguageScreen::DoneAction() {
    DeactiveScreen();
    if (PlayerPrefsUtil::ActiveChooseAgecf() != 0) {
        if (auto* ui = uiManager.get()) ui->ShowScreen(ScreenName::CHOOSEAGE, nullptr);
        return;
    }
    DisplayMenu();
}

void ChooseLanguageScreen::DisplayMenu() {
    auto* g = GameManager::Instance();
    auto* ui = uiManager.get();
    if (!g || !ui) return;
    bool passed = false;
    // The lambda writes to locals by reference and passed is read straight after the call, so this
    // relies on CheckConnect running it before returning, or not at all.
    g->CheckConnect([&] {
        passed = true;
        ui->ShowScreen(ScreenName::MENU, nullptr);
        g->ShowAdsFull("startgamelanguage", 99, false, false, false, nullptr, 3);
    });
    // Offline, the language screen comes back so that Done can be pressed again.
    if (!passed) ActiveScreen();
}

}  // namespace muster
