#pragma once
// The Yandex adapter (network 9): the slot waterfall over Yandex's plug-in bridge, its policy
// lists "yandex_*_floor_ecpm" and its built-in floor lists. Its name is "myYandex" while its
// hooks and events name the network "yandex"; an accepted show marks its placement not loaded
// at once, so a new load may start while the ad is on screen.

#include "ads/networks/waterfall/WaterfallAdapter.h"

namespace muster {

class AdsMyYandex : public WaterfallAdapter {
  public:
    static const WaterfallTraits kTraits;
    AdsMyYandex() : WaterfallAdapter(kTraits) {}
};

}  // namespace muster
