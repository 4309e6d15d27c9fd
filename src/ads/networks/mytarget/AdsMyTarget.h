#pragma once
// The myTarget adapter (network 8): the slot waterfall over myTarget's plug-in bridge, its
// policy lists "mytarget_*_floor_ecpm" and its built-in floor lists. An accepted show keeps its
// placement loaded until the plug-in reports the ad's end.

#include "ads/networks/waterfall/WaterfallAdapter.h"

namespace muster {

class AdsMyTarget : public WaterfallAdapter {
  public:
    static const WaterfallTraits kTraits;
    AdsMyTarget() : WaterfallAdapter(kTraits) {}
};

}  // namespace muster
