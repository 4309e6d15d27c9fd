/*
 * Initialized ties the bar to a result screen and starts it. While active, each update loads the
 * public fields into a Sweep, steps it, writes them back and refreshes currentCoin and the label.
 * A press asks for an ad, and a granted reward stops the bar and calls the screen's GetCoin.
 */
#include "game/rewards/UIBonus.h"

#include "foundation/SdkUtil.h"
#include "game/rewards/RewardedAds.h"
#include "game/screens/EndGame.h"
#include "game/screens/UIManager.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace muster {

void UIBonus::Initialized(EndGame* screen) {
    endGame = engine::Handle<EndGame>(screen);
    if (auto* t = moneyBonusText.get())
        t->text = SdkUtil::convertMoneyToString(screen ? screen->rewardCoin : 0);
    // Initialized may run again for a later result; without bound_ each run would add a listener
    // and one press would ask for several ads.
    if (auto* b = button.get(); b && !bound_) {
        bound_ = true;
        b->onClick.addListener([h = engine::Handle<UIBonus>(this)] {
            if (h) h->GetCoinOnClick();
        });
    }
    Active(true);
}

void UIBonus::Active(bool isActive) {
    active = isActive;
    if (auto* b = button.get()) {
        b->setInteractable(isActive);
        b->gameObject().setActive(isActive);
    }
    engine::Colour tint = isActive ? activeColor : inactiveColor;
    if (auto* icon = coinImage.get()) icon->colour = tint;
    if (auto* label = moneyBonusText.get()) label->colour = tint;
}

void UIBonus::GetCoinOnClick() {
    EndGame* screen = endGame.get();
    if (!screen || !active) return;
    // The reward belongs to the result on screen when the button was pressed.
    int result = screen->resultId();
    RewardedRequest request{.placement = kPlacement};
    // The ad can answer much later, so the callback keeps a handle and the result's number and
    // checks both before paying.
    RewardedAds::offer(request, [h = engine::Handle<UIBonus>(this), result] {
        UIBonus* bar = h.get();
        EndGame* owner = bar ? bar->endGame.get() : nullptr;
        if (!owner) return;
        if (owner->resultId() != result) {
            engine::Log::warning("UIBonus: a multiplier reward for a result no longer shown is dropped");
            return;
        }
        // Stopped before GetCoin, so xPoin and currentCoin hold their last values and the button
        // takes no further press.
        bar->Active(false);
        owner->GetCoin();
    });
}

void UIBonus::update() {
    if (!active) return;
    rewards::Sweep sweep{currentPoint, isRight, {xPoin, speed}};
    sweep = rewards::sweepStep(sweep, engine::Engine::current().frameTime().deltaTime);
    currentPoint = sweep.position;
    isRight = sweep.isRight;
    xPoin = sweep.zone.multiplier;
    speed = sweep.zone.speed;
    if (auto* a = arrow.get()) {
        engine::Vec3 p = a->transform().localPosition();
        a->transform().setLocalPosition({currentPoint, p.y, 0});
    }
    showLabel();
}

void UIBonus::showLabel() {
    // Without a screen the reward counts as 0, and so does currentCoin.
    int reward = endGame ? endGame->rewardCoin : 0;
    currentCoin = rewards::multiplied(reward, xPoin);
    if (auto* t = moneyBonusText.get()) t->text = rewards::bonusLabel(reward, xPoin);
}

}  // namespace muster
