#include "game/screens/EndGame.h"

#include <cmath>
#include "game/screens/SubcribePopup.h"

#include "ads/core/AdsHelper.h"
#include "foundation/GameRes.h"
#include "foundation/SdkUtil.h"
#include "game/flow/AudioManager.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/rewards/FXConnection.h"
#include "game/screens/Screens.h"
#include "game/screens/SubcribePopup.h"
#include "game/screens/UIManager.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace muster {

int EndGame::rewardFor(bool win, float healthLeft, bool deathOnRoad, int level) {
    if (win) return 200 * level + 100;
    if (deathOnRoad) return 100;
    return int((1 - healthLeft) * float(100 * level + 100));
}

void EndGame::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    screenName = ScreenName::ENDGAME;
    if (auto* b = continueBtn.get()) {
        b->gameObject().setActive(false);
        b->onClick.addListener([h = engine::Handle<EndGame>(this)] {
            auto* g = GameManager::Instance();
            if (!h || !g) return;
            g->CheckConnect([h, g] {
                if (!h) return;
                bool win = h->isWin;
                if (h->continueBtn) h->continueBtn->setInteractable(false);
                h->Continue();
                g->ShowAdsFull(win ? "continue_win" : "continue_lose", GameRes::GetLevel(Level_type::Normal),
                               true, true, true, nullptr, 1);
            });
        });
    }
    if (auto* t = coinText.get()) t->text = SdkUtil::convertMoneyToString(GameRes::getRes(RES_type::GOLD, 0));
    if (!subscription_)
        subscription_ =
            DataManager::OnAddCoin().subscribe([h = engine::Handle<EndGame>(this)](int a, int b, float d) {
                if (h) h->SetCoinText(a, b, d);
            });
    if (auto* popup = gameObject().getComponentInChildren<SubcribePopup>(true)) popup->Initialize(this);
}

void EndGame::onDestroy() {
    if (subscription_) DataManager::OnAddCoin().unsubscribe(subscription_);
    subscription_ = 0;
}

void EndGame::SetCoinText(int startValue, int endValue, float delayTime) {
    tween1.run(coinText.get(), startValue, endValue, delayTime);
}

void EndGame::ActiveWinLose(bool active) {
    if (card) card->setActive(active);
}

void EndGame::ActiveScreen() {
    ScreenUI::ActiveScreen();
    if (auto* ui = uiManager.get())
        if (auto* coins = ui->coinDisplay.get()) coins->SetActive(false);
    if (auto* t = levelText.get()) t->text = "Level " + std::to_string(GameRes::GetLevel(Level_type::Normal));
    if (auto* t = coinText.get()) t->text = SdkUtil::convertMoneyToString(GameRes::getRes(RES_type::GOLD, 0));
    if (auto* group = canvasGroup.get()) {
        group->alpha = 0;
        engine::Handle<engine::CanvasGroup> h(group);
        engine::tweens::to(
            *group, [h] { return h ? h->alpha : 1.0f; },
            [h](float a) {
                if (h) h->alpha = a;
            },
            1.0f, kFadeSeconds);
    }
}

void EndGame::DisplayResult(bool win, float healthLeft, bool deathOnRoad) {
    int level = GameRes::GetLevel(Level_type::Normal);
    isWin = win;
    leaving_ = false;
    rewardCoin = rewardFor(win, healthLeft, deathOnRoad, level);
    if (auto* t = titleText.get()) t->text = win ? "Track complete" : "Crowd lost";
    if (auto* t = rewardText.get()) t->text = "X" + std::to_string(rewardCoin);
    if (auto* panel = card.get()) {
        engine::Vec3 p = panel->transform().localPosition();
        panel->transform().setLocalPosition({p.x, p.y - 900, p.z});
        engine::tweens::localMoveY(panel->transform(), p.y, 0.7f).setEase(engine::Ease::OutQuart);
    }
    if (auto* b = continueBtn.get()) {
        b->gameObject().setActive(true);
        b->setInteractable(true);
    }
    if (!win) return;
    // The mode switch to backward levels comes with them; a win here only raises the level.
    GameRes::IncreaseLevel(Level_type::Normal);
    // A won level lets the road key show again.
    DataManager::checkKeyAte(0);
}

void EndGame::Continue() {
    if (leaving_) return;
    leaving_ = true;
    if (auto* ads = AdsHelper::Instance()) ads->hideBannerRect();
    float wait = 0;
    if (rewardCoin > 0) {
        if (auto* data = DataManager::Instance()) data->AddCoin(rewardCoin, kPayDelay, "reward");
        wait = kReturnSeconds;
        if (auto* fx = FXConnection::Instance(); fx && iconCoin && endCoinAnchor)
            fx->PlayFx3End(fx->uiPoint(iconCoin.get()), fx->uiPoint(endCoinAnchor.get()));
        if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("collect_coin", 1, 0);
    }
    startRoutine(playAgain(wait));
}

engine::Routine EndGame::playAgain(float wait) {
    if (wait > 0)
        co_await engine::seconds(wait);
    else
        co_await engine::nextFrame();
    UIManager* ui = uiManager.get();
    if (auto* loading = ui ? ui->GetScreen<LoadingScreen>(ScreenName::LOADING) : nullptr) {
        if (card) card->setActive(false);
        loading->ShowSlider(wait, nullptr);
    }
    if (wait > 0)
        co_await engine::seconds(wait);
    else
        co_await engine::nextFrame();
    if (card) card->setActive(true);
    if (ui)
        if (auto* coins = ui->coinDisplay.get()) coins->SetActive(true);
    if (auto* g = GameManager::Instance()) g->CreateLevel();
}

}  // namespace muster
