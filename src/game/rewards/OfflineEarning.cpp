/*
 * Check stores the current local time and, when at least one whole hour lies between it and the
 * stored one, sets the reward and opens the popup. It also connects the buttons, so it must run
 * before a press can do anything. Both buttons end in payUpTo, which counts against paid_, so one
 * offer pays twice rewardCoin at most, whichever order the answers come in.
 */
#include "game/rewards/OfflineEarning.h"

#include <algorithm>
#include <climits>

#include "ads/core/AdsHelper.h"
#include "foundation/GameKeys.h"
#include "foundation/GameRes.h"
#include "foundation/PlayerPrefsBase.h"
#include "foundation/SdkUtil.h"
#include "game/flow/AudioManager.h"
#include "game/flow/DataManager.h"
#include "game/flow/GameManager.h"
#include "game/rewards/LocalTimeText.h"
#include "game/rewards/OfflineRules.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace muster {

std::string OfflineEarning::lastTimePref() {
    return PlayerPrefsBase::Instance().get(game_keys::kLoggedTime);
}

void OfflineEarning::lastTimePref(const std::string& value) {
    PlayerPrefsBase::Instance().set(game_keys::kLoggedTime, value);
}

void OfflineEarning::Check() {
    engine::Handle<OfflineEarning> self(this);
    if (!wired_) {
        wired_ = true;
        if (claimBtn)
            claimBtn->onClick.addListener([self] {
                if (self) self->Claim();
            });
        if (claimDoubleBtn)
            claimDoubleBtn->onClick.addListener([self] {
                if (self) self->DoubleReward();
            });
    }
    const int64_t now = localNowMillis();
    // Read before the next line overwrites it; the other way round the time away would always be
    // under an hour.
    const std::string stored = lastTimePref();
    lastTimePref(formatLocalTime(now));  // the next start measures from this one
    // A text that does not read back counts as missing.
    auto then = parseLocalTime(stored);
    if (!then) return;
    const int64_t hours = offline::wholeHours(now - *then);
    if (hours < 1) return;
    rewardCoin = offline::reward(hours, GameRes::GetLevel(Level_type::Normal));
    // A new offer starts unpaid, or the coins of an earlier one would be deducted from it.
    paid_ = 0;
    gameObject().setActive(true);
    if (auto* inner = popup.get()) {
        inner->transform().setLocalScale(engine::Vec3(0));
        engine::tweens::scale(inner->transform(), 1.0f, kPopSeconds).setEase(engine::Ease::OutCubic);
    }
    if (auto* t = txtCoin.get()) t->text = SdkUtil::convertMoneyToString(rewardCoin);
}

void OfflineEarning::payUpTo(int total) {
    gameObject().setActive(false);
    // With rewardCoin 900, Claim pays 900 and a late ad reward asks for 1800 and pays the other
    // 900. If the ad comes first, Claim gets 900 - 1800, raised to 0, and pays nothing.
    const int due = std::max(0, total - paid_);
    if (due == 0) return;
    paid_ = total;
    if (auto* audio = AudioManager::Instance()) audio->PlayOneShot("collect_coin", 1);
    if (auto* data = DataManager::Instance()) data->AddCoin(due, kCountUpDelay, "offline_reward");
}

void OfflineEarning::Claim() {
    payUpTo(rewardCoin);
}

void OfflineEarning::DoubleReward() {
    engine::Handle<OfflineEarning> self(this);
    auto* game = GameManager::Instance();
    if (!game) return;
    game->CheckConnect([self] {
        auto* ads = AdsHelper::Instance();
        if (!self || !ads) return;
        ads->showGift(
            "rewardcoin", GameRes::LevelCommon(), false,
            [self](int state) {
                if (state != int(AD_State::AD_REWARD_OK) || !self) return;
                // Doubled in 64 bits, since twice an int above 1,073,741,823 would overflow, then
                // capped at INT_MAX.
                int64_t doubled = int64_t(self->rewardCoin) * 2;
                self->payUpTo(int(std::min<int64_t>(doubled, INT_MAX)));
            },
            false, true, true);
    });
}

}  // namespace muster
