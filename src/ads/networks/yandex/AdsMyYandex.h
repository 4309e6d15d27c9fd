#pragma once
// The Yandex adapter (network 9). Until its plug-in bridge is wired it serves nothing; the
// orchestrator already asks it to rebuild its placements from the policy's floor lists.

#include <string>

#include "ads/core/contract/UnservedAdapter.h"

namespace muster {

class AdsMyYandex : public UnservedAdapter {
  public:
    std::string getname() override { return "yandex"; }
    // Rebuild the banner, interstitial and rewarded placements from the policy in force.
    void initBanner();
    void initFull();
    void initGift();
};

}  // namespace muster
