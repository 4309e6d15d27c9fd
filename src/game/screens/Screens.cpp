/*
 * Runs the level screens, the loading screen and the reader of presses and releases. Initialize
 * stores the manager, through which later calls reach the canvas, the result screen and the coin
 * display. ShowSlider takes the loading screen through its whole course, from showing it to the
 * caller's callback. InputHandle turns each release into a swipe or a tap flag, which stays set
 * until it is read or cleared.
 */
#include "game/screens/Screens.h"

#include <cmath>

#include "ads/core/AdsHelper.h"
#include "ads/ingame/AdAudioHelper.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/screens/CoinDisplay.h"
#include "game/screens/EndGame.h"
#include "game/screens/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Kit.h"
#include "platform/ui/Text.h"

namespace muster {

namespace {
std::string levelLabel() {
    return "Level " + std::to_string(GameRes::GetLevel(Level_type::Normal));
}
}  // namespace

void Ingame::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    screenName = ScreenName::INGAME;
}

void Ingame::ActiveScreen() {
    ScreenUI::ActiveScreen();
    if (auto* t = levelText.get()) t->text = levelLabel();
    if (UIManager* ui = uiManager.get()) AdAudioHelper::show(ui->canvas.get(), audioRect.get());
}

void IngameSlime::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    screenName = ScreenName::SLIMEGAME;
}

void LoadingScreen::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    if (auto* close = CloseRootCfBtn.get())
        close->onClick.addListener([h = engine::Handle<LoadingScreen>(this)] {
            if (h && h->PopupRootCf) h->PopupRootCf->setActive(false);
        });
}

void LoadingScreen::ToggleRoot(bool activeDefault) {
    if (RootDefault) RootDefault->setActive(activeDefault);
    if (RootCf) RootCf->setActive(!activeDefault);
}

std::string loadingTitle(bool afterLoss) {
    return afterLoss ? LoadingScreen::kRetryTitle : LoadingScreen::kNextTitle;
}

// Chooses the title and the root before the base call shows the object, so that it does not appear
// with those of the last show.
void LoadingScreen::ActiveScreen() {
    if (PopupRootCf) PopupRootCf->setActive(false);
    auto* ui = uiManager.get();
    auto* result = ui ? ui->GetScreen<EndGame>(ScreenName::ENDGAME) : nullptr;
    // The win flag counts only while the result screen is up, so a loss from an earlier level is
    // not taken for this one. The loading screen must therefore be shown before the result screen
    // is hidden, or the title falls back to the one for a win.
    bool afterLoss = result && result->gameObject().activeSelf() && !result->isWin;
    for (auto& t : titles)
        if (engine::Text* title = t.get()) title->text = loadingTitle(afterLoss);
    // At 1 the second root is shown and its popup follows 0.3 seconds later; other values show the
    // default root without the popup.
    if (PlayerPrefsUtil::Loadingcf() == 1) {
        ToggleRoot(false);
        invoke(
            [this] {
                if (PopupRootCf) PopupRootCf->setActive(true);
            },
            0.3);
    } else {
        ToggleRoot(true);
    }
    ScreenUI::ActiveScreen();
}

// Switches the coin display on at each hide, whatever its state was before.
void LoadingScreen::DeactiveScreen() {
    ScreenUI::DeactiveScreen();
    if (auto* ui = uiManager.get())
        if (auto* coins = ui->coinDisplay.get()) coins->SetActive(true);
}

float LoadingScreen::Progress() const {
    return progress ? progress->value() : 0;
}

void LoadingScreen::ShowSlider(float timeDelayHide, std::function<void()> callback) {
    ActiveScreen();
    if (auto* bar = progress.get()) bar->setValue(0);
    engine::Handle<LoadingScreen> self(this);
    // Hides the screen before running the callback, so a callback that shows this screen again is
    // not undone. The callback runs even if the screen has been destroyed, and it may be null.
    auto finish = [self, callback = std::move(callback)] {
        if (self) self->DeactiveScreen();
        if (callback) callback();
    };
    // With no time to fill, the callback runs before ShowSlider returns and no tween is made.
    if (timeDelayHide <= 0) {
        finish();
        return;
    }
    // Unscaled time lets the bar fill even while game time is paused or slowed.
    slider_ = engine::tweens::value(0, 1, timeDelayHide,
                                    [self](float v) {
                                        if (self && self->progress) self->progress->setValue(v);
                                    })
                  .setEase(engine::Ease::Linear)
                  .setUnscaled()
                  .onComplete(finish);
}

// Clears both flags, so a gesture made before this call is not taken for a new one.
void InputHandle::Active() {
    isActive = true;
    isSwiping = false;
    isComboing = false;
}

// Reading uses up the swipe: a second call before the next swipe returns false. GetComboInput does
// the same for the tap.
bool InputHandle::GetSwipeInput() {
    bool v = isSwiping;
    isSwiping = false;
    return v;
}

bool InputHandle::GetComboInput() {
    bool v = isComboing;
    isComboing = false;
    return v;
}

void InputHandle::onPointerDown(const engine::PointerEventData& event) {
    startPosition = event.position;
    isSwiping = false;
}

void InputHandle::onPointerUp(const engine::PointerEventData& event) {
    direction = event.position - startPosition;
    isSwiping = false;
    float length = glm::length(direction);
    // A release 30 across and 40 up from the press is exactly 50 pixels away and counts as a tap;
    // 30 and 41 give about 50.8, a swipe.
    if (length > kSwipePixels)
        isSwiping = true;
    else
        isComboing = true;
    // Reduced to unit length, so (30, 40) becomes (0.6, 0.8). A release on the spot of the press
    // gives zero instead of a division by zero.
    direction = length > 0.00001f ? direction / length : engine::Vec2(0);
}

}  // namespace muster
