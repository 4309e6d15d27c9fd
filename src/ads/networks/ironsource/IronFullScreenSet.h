#pragma once
// ironSource's interstitials and rewarded ads: one SDK ad object per ad-unit id, all idle ids of
// a placement loaded at once, the request answered by the first result (a failure fails it unless
// some id is loaded), later results kept for the next show, which takes the first loaded id in
// list order. Each ad's events become the caller's answers through the ads' queue, and the
// orchestrator's show, click and close hooks. A rewarded ad's reward and close may come in either
// order; one closed without its reward ends its request 1 s later, as unrewarded.

#include <cstdint>
#include <string>

#include "ads/core/AdState.h"
#include "platform/ironsource/IronSourceSdk.h"

namespace muster {

class AdsIron;
class AdPlacementFull;

class IronFullScreenSet {
  public:
    explicit IronFullScreenSet(AdsIron& owner) : owner_(owner) {}

    // The two kinds, as their operations name them.
    enum class Kind { Interstitial, Rewarded };

    void load(Kind kind, const std::string& placement, AdCallBack cb);
    // The parallel pass over the record's ids.
    void tryLoad(Kind kind, AdPlacementFull& adpl);
    bool showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb);
    bool showGift(const std::string& placement, float timeDelay, AdCallBack cb);
    // 1 when an id of the kind's record for `placement` is loaded (naming its network), else 0.
    int loaded(Kind kind, const std::string& placement);
    void clear(Kind kind, const std::string& placement);
    void onEvent(Kind kind, engine::ironsource::AdObjectId object, const std::string& unit,
                 const engine::ironsource::AdEvent& event);

    engine::ironsource::AdObject interstitialAd;  // made last by a load, then the one shown
    engine::ironsource::AdObject rewardedAd;      // the one shown
    std::string plFullShow, plGiftShow;           // placements last put on screen, for revenue

  private:
    AdPlacementFull* recordFor(Kind kind, const std::string& placement, bool is4Show);
    AdPlacementFull* defaultRecord(Kind kind);
    void onLoaded(Kind kind, AdPlacementFull& adpl, engine::ironsource::AdObjectId object,
                  const engine::ironsource::AdInfo& info);
    void onLoadFailed(Kind kind, AdPlacementFull& adpl, engine::ironsource::AdObjectId object,
                      const std::string& unit);
    void onInterstitialShowEvent(AdPlacementFull& adpl, const std::string& unit,
                                 const engine::ironsource::AdEvent& event);
    void onRewardedShowEvent(AdPlacementFull& adpl, const std::string& unit,
                             const engine::ironsource::AdEvent& event);
    void onRewardedClosed(AdPlacementFull& adpl);
    // Marks the unit's ad used up: not loading, not loaded, no network.
    static void markIdle(AdPlacementFull& adpl, const std::string& unit);
    void runShowStep(Kind kind, const std::string& placement);

    AdsIron& owner_;
    uint64_t rewardedShows_ = 0;  // tells a late close check whether its show is still the one
};

}  // namespace muster
