#pragma once
// Where the show and load walks of each ad kind stand, the levels of the last full-screen
// requests, and the banner requests held until the orchestrator is ready. The walks themselves
// read and move these; the start-up chain resets the positions at the first frame, the list
// builders bring a rotation index back into its list, and readiness replays the banners held
// (with what the banner requests remembered).

#include <cstdint>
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

struct ShowWalkState {
    KindWalk banner, full, full2, gift;
    // The levels of the last interstitial and rewarded requests, for the loads after a close.
    int levelCurr4Full = 0;
    int levelCurr4Gift = 0;
    // A banner or collapsible banner was asked for before readiness, and with what.
    bool isWaitShowBanner = false;
    bool isWaitShowCollapseBanner = false;

    // The full-screen clocks (device-clock ms): last rewarded, second-ad and interstitial show or
    // close, and the start of the ad now on screen, which bounds a refusal for it to 30 s.
    int64_t tGiftShow = 0;
    int64_t tFull2Show = 0;
    int64_t tFullShow = 0;
    int64_t tFullImgShow = 0;
    int64_t tShowAdsCheckContinue = 0;
    // Full-screen ads of the request in progress still open: its first ad and a second one.
    // Shared by interstitial and rewarded requests; only the end that brings it to 0 is heard.
    int statusAds2 = 0;
    // The network of the full-screen ad about to be or last shown.
    std::string nameShowFullGift;
    // The kind of the full-screen ad last shown: 0 interstitial, 1 rewarded.
    int typeFullGift = 0;
    // The current interstitial (or second ad) has reported its end, or was given up.
    bool isFullCallMissCB = false;
    // Interstitial requests since the last shown one; the first of a run passes any count rule
    // up to 101.
    int deltaloverCountFull = 100;

    void resetPositions() {
        banner.reset();
        full.reset();
        full2.reset();
        gift.reset();
    }
};

}  // namespace muster
