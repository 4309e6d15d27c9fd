#pragma once
// The orchestrator's start-up chain: the first-open and session times taken at creation, the
// adapters' one initialisation, the first full-screen loads and the readiness that replays the
// banners asked for before it. The waits of the first loads and of readiness are game time
// (they stand still while the game clock is stopped); the low-floor splash preload waits on the
// callback queue's clock. Times of first open and session are device-local milliseconds.

#include <cstdint>

#include "platform/routine/Routine.h"

namespace muster {

class AdsHelper;
class AdsRegistry;

class AdsStartup {
  public:
    // Delays of the chain, in seconds.
    static constexpr double kSplashPreloadDelay = 0.2;  // the low-floor "full_splash", queue clock
    static constexpr double kFirstOpenAdLoad = 0.2;     // then the first app-open showing's load
    static constexpr double kFirstFullLoad = 2.1;       // then the normal "full_splash" preload
    static constexpr double kFirstGiftLoad = 6.0;       // then "gift_default"
    static constexpr double kReadyAfter = 7.0;          // readiness when no adapter reports first
    static constexpr double kTrackingWait = 10.0;       // after a tracking-permission request

    // Creation: the first-open time from "mem_topen_game" (seconds; stored as now when missing or
    // later than now) and the session's start.
    void takeOpenTimes();

    // Starts the adapters, at once or after the tracking-permission request, and queues the
    // low-floor adapter's splash preload when app-open ads are due.
    void wrapperInitAds(AdsHelper& ads);
    // Calls every registered adapter's InitAds once, in registration order, then starts the
    // first loads. An adapter that throws is logged with its network id; the rest still start.
    void initAds(AdsHelper& ads);
    // Marks the orchestrator ready and replays the banner requests that waited for it.
    void onAdsInitSuc(AdsHelper& ads);

    // The routines the orchestrator starts on itself.
    engine::Routine readinessTimer(AdsHelper& ads);
    engine::Routine firstLoads(AdsHelper& ads);
    engine::Routine initAfterTracking(AdsHelper& ads);

    bool isinitCall = false;
    bool isInitSuc = false;
    int64_t timeOpenGame = 0;
    int64_t timeOpenSession = 0;
};

}  // namespace muster
