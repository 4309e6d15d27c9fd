#pragma once
// The game's rewarded-ad offers (the multiplier, more keys): the connection check first (offline
// the no-connection popup shows and nothing else), then a rewarded ad at the common level, and
// the reward only on AD_REWARD_OK; every other answer changes nothing. With ads removed by
// purchase the reward arrives inside the call, so an offer must be ready for that. The ads layer
// may be missing or go away mid-run: then nothing is asked and nothing happens.
//
// Who shows the ad is replaceable for the running engine, so that a test can answer the way a
// real network does, frames later or twice.

#include <functional>
#include <string>

namespace muster {

struct RewardedRequest {
    std::string placement;
    bool isShowWait = false;
    bool hideClose = false;
    bool allowSecond = true;
    bool autoCloseOnClick = true;
};

class RewardedAds {
  public:
    static constexpr int kRewardOk = 8;
    using Answer = std::function<void(int state)>;
    // Shows a rewarded ad for the request at the level; answers on `answer`; returns the ads
    // layer's show code (0 shown, negative refused).
    using Shower = std::function<int(const RewardedRequest& request, int level, Answer answer)>;

    static void offer(const RewardedRequest& request, std::function<void()> onReward);
    // Replaces the ads layer for the running engine; an empty one puts it back.
    static void setShower(Shower shower);
};

}  // namespace muster
