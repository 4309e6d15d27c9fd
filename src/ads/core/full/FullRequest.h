#pragma once
// The interstitial request in progress: the caller's callback, what the request asked for (its
// ends need it), and the mark that watches for a report that never comes. Each started request gets a new
// number; an adapter's answer carries the number of the request it belongs to, so that an answer for a
// request that is over or was replaced is dropped, and a request ends once.

#include <cstdint>
#include <string>

#include "ads/core/AdState.h"

namespace muster {

// What the request asked for, as its ends read it.
struct FullRequestArgs {
    std::string placement;
    int typeShowOnPlaying = 0;
    bool isWaitAd = false;
    bool isHideBtClose = false;
    bool ischecknumover = false;
    bool isAllowShow2 = false;
    bool isReplaceimgtime = false;  // an image replacement: only the image clock moves
};

struct FullRequest {
    AdCallBack _cbFullShow;
    FullRequestArgs args;
    uint64_t id = 0;  // 0: none started yet
    // The interstitial of the request has ended (its own end, or the close watch's).
    bool firstEnded = false;
    // 1 from a shown interstitial until its show callback ends it.
    int statuschekAdsFullOpenErr = 0;

    // A new request: its callback and arguments, under a new number.
    uint64_t begin(AdCallBack cb, FullRequestArgs a) {
        _cbFullShow = std::move(cb);
        args = std::move(a);
        firstEnded = false;
        return ++id;
    }
    bool isCurrent(uint64_t requestId) const { return requestId == id && !firstEnded; }
    // Passes a state to the caller through the callback held now; an end state also clears it
    // first, so that a caller who asks for the next ad keeps that request.
    void forward(AD_State state, bool isEnd) {
        if (isEnd) {
            answerOnce(_cbFullShow, state);
            return;
        }
        if (AdCallBack cb = _cbFullShow) cb(state);
    }
};

// The close watch: an interstitial on screen when the app is paused may never report its close
// (the app was left through the ad). 1 while one is on screen, 2 once the app was paused with it.
struct FullCloseWatch {
    int statuschekAdsFullCloseErr = 0;

    void onApplicationPause(bool paused) {
        if (paused && statuschekAdsFullCloseErr == 1) statuschekAdsFullCloseErr = 2;
        if (!paused && statuschekAdsFullCloseErr == 2) statuschekAdsFullCloseErr = 0;
    }
    // True once when the app came back without the resume call having cleared the mark.
    bool takeMissedClose() {
        if (statuschekAdsFullCloseErr != 2) return false;
        statuschekAdsFullCloseErr = 0;
        return true;
    }
};

}  // namespace muster
