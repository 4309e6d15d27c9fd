/*
 * An offer passes the connection check, then wraps the caller's reward in an answer that ignores
 * every state but kRewardOk. That answer goes to the shower stored for the running engine or, when
 * none is set, to the ads layer.
 */
#include "game/rewards/RewardedAds.h"

#include "ads/core/AdsHelper.h"
#include "foundation/GameRes.h"
#include "foundation/PerEngine.h"
#include "game/flow/GameManager.h"

namespace muster {

namespace {

struct ShowerSlot {
    RewardedAds::Shower shower;
};

int showThroughAdsLayer(const RewardedRequest& request, int level, RewardedAds::Answer answer) {
    AdsHelper* ads = AdsHelper::Instance();
    if (!ads) return -2;
    return ads->showGift(request.placement, level, request.isShowWait, std::move(answer), request.hideClose,
                         request.allowSecond, request.autoCloseOnClick);
}

}  // namespace

void RewardedAds::setShower(Shower shower) {
    perEngine<ShowerSlot>().shower = std::move(shower);
}

void RewardedAds::offer(const RewardedRequest& request, std::function<void()> onReward) {
    GameManager* game = GameManager::Instance();
    if (!game) return;
    game->CheckConnect([request, onReward = std::move(onReward)] {
        Answer answer = [onReward](int state) {
            // Answers are not counted: if the OK state arrives twice, onReward runs twice, so the
            // caller must cope with a repeat.
            if (state == kRewardOk && onReward) onReward();
        };
        Shower replaced = perEngine<ShowerSlot>().shower;  // a copy: it may replace itself
        if (replaced)
            replaced(request, GameRes::LevelCommon(), std::move(answer));
        else
            showThroughAdsLayer(request, GameRes::LevelCommon(), std::move(answer));
    });
}

}  // namespace muster
