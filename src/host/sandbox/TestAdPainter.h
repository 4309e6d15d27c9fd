#pragma once
// Draws one test ad by its layout: the network's colour, the "Test ad" tag, the network, kind
// and placement, and the controls the ad offers now. Full-screen ads read at arm's length (a big
// "Test ad", the network above its kind); banners fit their 50 dp.

#include "host/sandbox/TestAdLayout.h"

namespace engine {
class ImmediateGui;
}

namespace host {

void paintTestAd(engine::ImmediateGui& gui, const TestAdView& view, const TestAdRects& rects);

}  // namespace host
