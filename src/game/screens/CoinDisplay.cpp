/*
 * Keeps a gold label in step with the player's coins. Initialize subscribes to the add-coin event
 * and writes the present amount; each event then goes through SetCoinText to CountUp, and
 * onDestroy ends the subscription.
 */
#include "game/screens/CoinDisplay.h"

#include "foundation/GameRes.h"
#include "foundation/SdkUtil.h"
#include "game/flow/DataManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace muster {

void CountUp::run(engine::Text* label, int startValue, int endValue, float delayTime, std::string prefix) {
    // This precedes the null test, so even a call without a label finishes the running count,
    // leaving the earlier label on its end value.
    if (tween_) tween_.kill(true);
    if (!label) return;
    engine::Handle<engine::Text> h(label);
    tween_ = engine::tweens::value(float(startValue), float(endValue), kSeconds,
                                   [h, prefix = std::move(prefix)](float v) {
                                       if (h) h->text = prefix + SdkUtil::convertMoneyToString(int64_t(v));
                                   })
                 .setEase(engine::Ease::Linear)
                 .setDelay(delayTime);
}

void CoinDisplay::Initialize() {
    // An id of 0 means not subscribed. A repeated Initialize therefore adds no second listener and
    // only refreshes the label.
    if (!subscription_)
        subscription_ = DataManager::OnAddCoin().subscribe(
            [h = engine::Handle<CoinDisplay>(this)](int from, int to, float delay) {
                if (h) h->SetCoinText(from, to, delay);
            });
    UpdateDisplay();
}

void CoinDisplay::onDestroy() {
    if (subscription_) DataManager::OnAddCoin().unsubscribe(subscription_);
    subscription_ = 0;
}

void CoinDisplay::UpdateDisplay() {
    if (auto* t = coinText.get()) t->text = SdkUtil::convertMoneyToString(GameRes::getRes(RES_type::GOLD, 0));
}

void CoinDisplay::SetCoinText(int startValue, int endValue, float delayTime) {
    tween.run(coinText.get(), startValue, endValue, delayTime);
}

}  // namespace muster
