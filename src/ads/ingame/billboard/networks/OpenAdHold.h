#pragma once
// The hold on app-open ads after a billboard tap: app-open ads stay off while the advertiser's
// link may be opening, released 3.5 s (game time) later when the app stayed in front, or 0.35 s
// after the app comes back from the link.

#include "platform/scene/Component.h"

namespace muster::billboard {

class OpenAdHold {
  public:
    static constexpr double kHoldSeconds = 3.5;
    static constexpr double kReturnSeconds = 0.35;

    // A tap went through and app-open ads are held back.
    bool clicking = false;
    // 1 from a tap until the app pauses or the 3.5 s check runs.
    int stateClick = 0;

    // Holds app-open ads, when the device facade exists; timed on `owner`.
    void begin(engine::Component& owner);
    void onPause(engine::Component& owner, bool paused);
};

}  // namespace muster::billboard
