#include "game/screens/Screens.h"

#include <cmath>

#include "ads/core/AdsHelper.h"
#include "ads/ingame/AdCanvasHelper.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsUtil.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/screens/CoinDisplay.h"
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
void hideBanner() {
    if (auto* ads = AdsHelper::Instance()) ads->hideBanner(0, false);
}
GameManager* game() {
    return GameManager::Instance();
}
}  // namespace

void MainMenu::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    screenName = ScreenName::MENU;
    if (auto* play = playButton.get())
        play->onDown.addListener([] {
            if (auto* g = game()) g->CheckConnect([g] { g->StartLevel(); });
        });
}

void MainMenu::ActiveScreen() {
    ScreenUI::ActiveScreen();
    if (auto* g = game()) g->ShowAdsCollapse("menu", "tt", 2);
    if (auto* t = levelText.get()) t->text = levelLabel();
}

void Ingame::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    screenName = ScreenName::INGAME;
}

void Ingame::ActiveScreen() {
    ScreenUI::ActiveScreen();
    if (auto* t = levelText.get()) t->text = levelLabel();
    AdAudioHelper::show(audioRect);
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

void LoadingScreen::ActiveScreen() {
    if (PopupRootCf) PopupRootCf->setActive(false);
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
    auto finish = [self, callback = std::move(callback)] {
        if (self) self->DeactiveScreen();
        if (callback) callback();
    };
    if (timeDelayHide <= 0) {
        finish();
        return;
    }
    slider_ = engine::tweens::value(0, 1, timeDelayHide,
                                    [self](float v) {
                                        if (self && self->progress) self->progress->setValue(v);
                                    })
                  .setEase(engine::Ease::Linear)
                  .setUnscaled()
                  .onComplete(finish);
}

void ChooseLanguageScreen::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    if (ContinueBtn) ContinueBtn->gameObject().setActive(false);
    ActiveDonBtn(true);
    for (auto* b : {DoneBtn.get(), ContinueBtn.get()})
        if (b)
            b->onClick.addListener([h = engine::Handle<ChooseLanguageScreen>(this)] {
                if (h) h->DoneAction();
            });
}

void ChooseLanguageScreen::ActiveScreen() {
    ScreenUI::ActiveScreen();
    hideBanner();
    invoke(
        [this] {
            if (ContinueBtn) ContinueBtn->gameObject().setActive(true);
        },
        kContinueDelay);
}

void ChooseLanguageScreen::ActiveDonBtn(bool active) {
    if (DoneBtn) DoneBtn->gameObject().setActive(active);
}

void ChooseLanguageScreen::DoneAction() {
    DeactiveScreen();
    auto* ui = uiManager.get();
    if (PlayerPrefsUtil::ActiveChooseAgecf() != 0) {
        if (ui) ui->ShowScreen(ScreenName::CHOOSEAGE, nullptr);
        return;
    }
    DisplayMenu();
}

void ChooseLanguageScreen::DisplayMenu() {
    auto* g = game();
    auto* ui = uiManager.get();
    if (!g || !ui) return;
    bool passed = false;
    g->CheckConnect([&] {
        passed = true;
        ui->ShowScreen(ScreenName::MENU, nullptr);
        g->ShowAdsFull("startgamelanguage", 99, false, false, false, nullptr, 3);
    });
    // Offline, the language screen comes back so that Done can be pressed again.
    if (!passed) ActiveScreen();
}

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
    currentTime = float(totalTime);
}

void ChooseAgeScreen::showAge() {
    if (auto* t = Agetxt.get()) t->text = std::to_string(currValue);
}

void ChooseAgeScreen::ActiveScreen() {
    ScreenUI::ActiveScreen();
    hideBanner();
    countdownStarted = true;
}

void ChooseAgeScreen::update() {
    if (!countdownStarted) return;
    currentTime -= engine::Engine::current().frameTime().deltaTime;
    int s = int(std::floor(std::fmod(currentTime, 60.0f)));
    if (s <= 0) {
        if (auto* t = TimeCountDowntxt.get()) t->text = "0";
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
    if (auto* g = game()) g->ShowAdsFull("startgame", 90, false, false, false, nullptr, 3);
}

void InputHandle::Active() {
    isActive = true;
    isSwiping = false;
    isComboing = false;
}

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
    if (length > kSwipePixels)
        isSwiping = true;
    else
        isComboing = true;
    direction = length > 0.00001f ? direction / length : engine::Vec2(0);
}

}  // namespace muster
