#pragma once
// The contract every ad-network adapter implements. This holds the interstitial show that the
// device facade's first ad of a launch asks of the low-floor adapter; the rest of the contract
// joins it with the adapters. An adapter that does not override an operation answers as one
// with nothing loaded.

#include <string>

#include "ads/core/AdState.h"
#include "platform/scene/Component.h"

namespace muster {

class AdsBase : public engine::Component {
  public:
    // True when the show started, or was queued for `timeDelay` seconds above 0; then `cb` hears
    // the ad's states. False, without calling `cb`, when nothing is loaded for the placement.
    virtual bool showFull(std::string placement, float timeDelay, bool isShow2, AdCallBack cb);
};

}  // namespace muster
