/*
 * Pays the loss reward as soon as the screen is shown, then runs a count-up that only changes the
 * label. ActiveScreen also clears `leaving_`, which Continue sets, so each showing allows one new
 * level.
 */
#include "game/screens/LoseUI.h"
#include "game/screens/UIManager.h"

#include "foundation/GameRes.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/rewards/ResultRules.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace muster {

void LoseUI::Initialize(UIManager* manager) {
    ScreenUI::Initialize(manager);
    screenName = ScreenName::ENDGAME;
    if (!canvasGroup) canvasGroup = engine::Handle<engine::CanvasGroup>(getComponent<engine::CanvasGroup>());
    // `bound_` keeps a repeated Initialize from adding a second listener to the button.
    if (auto* b = continueButton.get(); b && !bound_) {
        bound_ = true;
        b->onClick.addListener([h = engine::Handle<LoseUI>(this)] {
            if (h) h->Continue();
        });
    }
}

void LoseUI::ActiveScreen() {
    ScreenUI::ActiveScreen();
    leaving_ = false;
    fadeIn(canvasGroup.get(), kFadeSeconds);
    int levelCoin = 1;
    if (auto* data = DataManager::Instance()) levelCoin = data->GetUserData().levelCoin;
    // At 30 per coin level and 50 per normal level, coin level 2 on level 3 gives 60 + 150 = 210.
    totalCoins = rewards::loseScreenCoins(levelCoin, GameRes::GetLevel(Level_type::Normal));
    havestCoin = 0;
    // Paid before the count starts, so leaving early loses nothing.
    if (auto* data = DataManager::Instance()) data->AddCoin(totalCoins, 1, "lose");
    startRoutine(countUp());
}

engine::Routine LoseUI::countUp() {
    float elapsed = 0;
    while (true) {
        havestCoin = rewards::loseScreenShown(elapsed, totalCoins);
        if (auto* t = totalCoinsText.get()) t->text = "+" + std::to_string(havestCoin);
        // Tested after the label is written, so the frame that reaches two seconds still shows its
        // amount before the routine ends.
        if (elapsed >= kCountSeconds) break;
        co_await engine::nextFrame();
        elapsed += engine::Engine::current().frameTime().deltaTime;
    }
}

void LoseUI::Continue() {
    // One new level per show, however often Continue is tapped.
    if (leaving_) return;
    leaving_ = true;
    if (auto* g = GameManager::Instance()) g->CreateLevel();
}

}  // namespace muster
