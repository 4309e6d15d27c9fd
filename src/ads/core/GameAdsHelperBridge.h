#pragma once
// The receiver of the plug-in's ad messages and the owner of the consent event. This holds the
// report that no consent form is shown, which the device facade's consent prompt calls; the
// plug-in's messages join it with the ads.

#include <string>

#include "foundation/StaticEvent.h"
#include "platform/scene/Component.h"

namespace muster {

class GameAdsHelperBridge : public engine::Component {
  public:
    // (state, text): 0 the form is shown (or "0": it will not be), 1 the consent string.
    static StaticEvent<int, std::string>& CBRequestGDPR();
    // The consent form was shown before: raises CBRequestGDPR(0, "0") when anyone listens.
    static void onCMPNotShown();
};

}  // namespace muster
