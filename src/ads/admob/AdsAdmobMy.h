#pragma once
// The in-house AdMob adapter (network 0). Until its plug-in bridge is wired it serves nothing;
// the orchestrator already asks it to re-read its floor lists after remote configuration.

#include <string>

#include "ads/core/contract/UnservedAdapter.h"

namespace muster {

class AdsAdmobMy : public UnservedAdapter {
  public:
    std::string getname() override { return "admob"; }
    // Remote configuration delivered new floor lists and ids: rebuild the placements from them.
    void checkFloorInitRemote();
};

}  // namespace muster
