/*
 * Turns load reports into one status with its times, then lets a periodic pass age that status and
 * decide on a rebuild.
 */
#include "ads/core/banner/BannerHealth.h"

namespace muster::banner {

void noteLoadOk(BannerState& state, int64_t now) {
    state.tbnLoadOk = now;
    state.tbnLoadFail = now;
    state.statusLoadBanner = kHealthLoaded;
    state.isLoadBannerok = true;
}

void noteLoadFail(BannerState& state, int64_t now) {
    // Repeated failures keep the time of the first, so the failure's age can grow.
    if (state.statusLoadBanner == kHealthFailed) return;
    state.tbnLoadFail = now;
    state.statusLoadBanner = kHealthFailed;
}

bool healthPassRebuilds(BannerState& state, bool reachable, int64_t now) {
    if (!reachable) return false;
    if (state.statusLoadBanner == kHealthLoaded && now - state.tbnLoadOk > kLoadedStaleMs) {
        state.statusLoadBanner = kHealthUnknown;
        state.tbnLoadOk = now;
        state.tbnLoadFail = now;
        return false;
    }
    // An age of 20,000 ms passes this test, 19,999 does not.
    if (state.statusLoadBanner == kHealthFailed && now - state.tbnLoadFail > kFailureStandsMs &&
        !state.isLoadBannerok) {
        state.statusLoadBanner = kHealthUnknown;
        state.tbnLoadFail = now;
        // The failure is cleared even when no banner is wanted.
        return state.isShowBanner;
    }
    return false;
}

}  // namespace muster::banner
