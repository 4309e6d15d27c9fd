#pragma once
// The myTarget adapter (network 8). Until its plug-in bridge is wired it serves nothing; the
// orchestrator already asks it to rebuild its placements from the policy's floor lists.

#include <string>

#include "ads/core/contract/UnservedAdapter.h"

namespace muster {

class AdsMyTarget : public UnservedAdapter {
  public:
    std::string getname() override { return "mytarget"; }
    // Rebuild the banner, interstitial and rewarded placements from the policy in force.
    void initBanner();
    void initFull();
    void initGift();
};

}  // namespace muster
