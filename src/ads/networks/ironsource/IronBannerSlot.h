#pragma once
// ironSource's banner: one SDK banner object at a time, made for the id at the placement's
// cursor, standard or adaptive (a requested width of -2 or less), at the top centre for the
// TOP position and the bottom centre for every other, never shown on load. A failed load tries
// the next id at once; after the last the request fails and the next starts at the first id. A
// loaded banner goes on screen only while a show is asked for, and is hidden otherwise. A show at
// another position destroys the banner and loads a new one there 0.25 s (game time) later.
// The object is destroyed before another is made, and events of an object no longer current
// are ignored.

#include <string>

#include "ads/core/AdState.h"
#include "platform/ironsource/IronSourceSdk.h"
#include "platform/routine/Routine.h"

namespace muster {

class AdsIron;
class AdPlacementBanner;

class IronBannerSlot {
  public:
    explicit IronBannerSlot(AdsIron& owner) : owner_(owner) {}

    void tryLoadBanner(AdPlacementBanner& adpl);
    void loadBanner(const std::string& placement, AdCallBack cb);
    bool showBanner(const std::string& placement, int pos, int width, AdCallBack cb);
    void hideBanner();
    void destroyBanner();
    // An event of the banner object `object`.
    void onEvent(engine::ironsource::AdObjectId object, const engine::ironsource::AdEvent& event);

    engine::ironsource::AdObject bannerAd;  // the latest load attempt's object
    int posBnCurr = -1;                     // its position (an AD_BANNER_POS value); -1 none

  private:
    void onLoaded(AdPlacementBanner& adpl, const engine::ironsource::AdInfo& info);
    void onLoadFailed(AdPlacementBanner& adpl, const engine::ironsource::AdInfo& info);
    // The request ends without a banner: the callback, then the banner health check.
    void failRequest(AdPlacementBanner& adpl);
    engine::Routine loadAtNewPosition(std::string placement, AdCallBack cb);

    AdsIron& owner_;
};

}  // namespace muster
