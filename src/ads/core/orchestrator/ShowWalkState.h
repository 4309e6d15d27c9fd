#pragma once
// Where the show and load walks of each ad kind stand, the levels of the last full-screen
// requests, and the banner requests held until the orchestrator is ready. The walks themselves
// read and move these; the start-up chain resets the positions at the first frame, the list
// builders bring a rotation index back into its list, and readiness replays the held banners.

#include <string>

namespace muster {

// One kind's walk over its step lists.
struct KindWalk {
    int rotation = 0;   // the position in the rotation list where the next show starts
    int loadIdx = 0;    // the position of the load walk
    int loadStep = 0;   // 0 in the rotation list, 1 in the fallback list
    int loadCount = 0;  // loads started in the current walk

    void reset() { *this = KindWalk{}; }
    // A rotation index past the end of a rebuilt list starts again at its head.
    void fitRotation(size_t listSize) {
        if (rotation < 0 || size_t(rotation) >= listSize) rotation = 0;
    }
};

// A banner request remembered while the orchestrator was not ready.
struct HeldBanner {
    std::string placement;
    int pos = 1;  // AD_BANNER_POS: bottom
    int orien = 0;
    int flagCollapse = 0;
    int width = 0;
    int maxH = 0;
    float dxCenter = 0;
};

struct ShowWalkState {
    KindWalk banner, full, full2, gift;
    // The levels of the last interstitial and rewarded requests, for the loads after a close.
    int levelCurr4Full = 0;
    int levelCurr4Gift = 0;
    // A banner or collapsible banner was asked for before readiness, and with what.
    bool isWaitShowBanner = false;
    bool isWaitShowCollapseBanner = false;
    HeldBanner heldBanner;
    HeldBanner heldCollapse;

    void resetPositions() {
        banner.reset();
        full.reset();
        full2.reset();
        gift.reset();
    }
};

}  // namespace muster
