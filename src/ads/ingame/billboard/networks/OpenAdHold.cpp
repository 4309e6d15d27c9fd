/*
 * Turns app-open ads off on a tap and back on from one of two timers, with clicking and stateClick
 * telling which one applies.
 */
#include "ads/ingame/billboard/networks/OpenAdHold.h"

#include "foundation/GameHelper.h"

namespace muster::billboard {

namespace {
void allowOpenAds(bool allowed) {
    if (GameHelper* helper = GameHelper::Instance()) {
        helper->setAllowShowOpenAd(allowed);
        helper->isAlowShowOpen = allowed;
    }
}
}  // namespace

void OpenAdHold::begin(engine::Component& owner) {
    if (!GameHelper::Instance()) return;
    clicking = true;
    stateClick = 1;
    allowOpenAds(false);
    owner.invoke(
        [this] {
            if (stateClick != 1) return;
            stateClick = 0;
            clicking = false;
            allowOpenAds(true);
        },
        kHoldSeconds);
}

void OpenAdHold::onPause(engine::Component& owner, bool paused) {
    if (paused) {
        // State 0 makes the pending 3.5 s check do nothing, while clicking stays true so that the
        // resume starts the 0.35 s timer.
        if (stateClick == 1 && clicking) stateClick = 0;
        return;
    }
    if (!clicking) return;
    clicking = false;
    stateClick = 0;
    owner.invoke([] { allowOpenAds(true); }, kReturnSeconds);
}

}  // namespace muster::billboard
