/*
 * Steps a displayed age between two limits and holds the confirm button back until a countdown has
 * run out. Initialize hides the button and loads the time, ActiveScreen starts the count, and
 * update runs it down and reveals the button. Confirming closes the screen, sets the first-play
 * mark and opens the menu with an ad.
 */
#include "game/screens/ChooseAgeScreen.h"

#include <cmath>

#include "ads/core/AdsHelper.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/screens/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace muster {

void ChooseAgeScreen::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    engine::Handle<ChooseAgeScreen> self(this);
    if (ConfirmBtn)
        ConfirmBtn->onClick.addListener([self] {
            if (self) self->DoneAction();
        });
    if (LeftBtn)
        LeftBtn->onClick.addListener([self] {
            if (self) self->PreClick();
        });
    if (RightBtn)
        RightBtn->onClick.addListener([self] {
            if (self) self->NextClick();
        });
    showAge();
    if (ConfirmBtn) ConfirmBtn->gameObject().setActive(false);
    countdownStarted = false;
    // The time is loaded here and not in ActiveScreen, so showing the screen again goes on from
    // what is left.
    currentTime = float(totalTime);
}

void ChooseAgeScreen::showAge() {
    if (auto* t = Agetxt.get()) t->text = std::to_string(currValue);
}

void ChooseAgeScreen::ActiveScreen() {
    ScreenUI::ActiveScreen();
    if (auto* ads = AdsHelper::Instance()) ads->hideBanner(0, false);
    countdownStarted = true;
}

void ChooseAgeScreen::update() {
    if (!countdownStarted) return;
    currentTime -= engine::Engine::current().frameTime().deltaTime;
    // Whole seconds, rounded down: from 3 the label reads 2, then 1, and the button comes after a
    // little over 2 seconds. The remainder by 60 means totalTime must stay below 60; 61 would run
    // out after about one second.
    int s = int(std::floor(std::fmod(currentTime, 60.0f)));
    if (s <= 0) {
        // Run out: the confirm button takes the countdown's place, and no bare "0" stays.
        if (auto* t = TimeCountDowntxt.get()) {
            t->text = std::to_string(0);
            t->gameObject().setActive(false);
        }
        countdownStarted = false;
        if (ConfirmBtn) ConfirmBtn->gameObject().setActive(true);
    } else if (auto* t = TimeCountDowntxt.get()) {
        t->text = std::to_string(s);
    }
}

void ChooseAgeScreen::PreClick() {
    if (currValue > minValue) --currValue;
    showAge();
}

void ChooseAgeScreen::NextClick() {
    if (currValue < maxValue) ++currValue;
    showAge();
}

void ChooseAgeScreen::DoneAction() {
    DeactiveScreen();
    DataManager::CheckFirstPlay(1);
    DisplayMenu();
}

void ChooseAgeScreen::DisplayMenu() {
    if (auto* ui = uiManager.get()) ui->ShowScreen(ScreenName::MENU, nullptr);
    if (auto* g = GameManager::Instance()) g->ShowAdsFull("startgame", 90, false, false, false, nullptr, 3);
}

}  // namespace muster
