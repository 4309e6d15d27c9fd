#pragma once
// ironSource's start gate: the user's age and consent go to the SDK as privacy metadata and a
// consent flag, then the SDK is started once per process, with the app key, the device's
// identifier and the three ad formats. The start waits for the consent: at once when consent is
// stored or the consent form was shown before, on a consent answer, or 30 s (game time) after
// the adapter's start when neither comes. A consent answer that comes before the adapter's start
// waits for it, testing again every 0.5 s, so the SDK is started once, after the adapter's start
// has set its metadata. A start failure leaves the adapter unstarted for the process.

#include <string>

#include "platform/ironsource/IronSourceSdk.h"
#include "platform/routine/Routine.h"

namespace muster {

class AdsIron;

class IronStartGate {
  public:
    explicit IronStartGate(AdsIron& owner) : owner_(owner) {}

    // The adapter's start: true when this is the process's first, whose caller builds the
    // placements.
    bool initAds();
    // The consent event's handler.
    void onShowCmp(int state, const std::string& des);
    // Starts the SDK unless that was asked before in this process.
    void checkInit();
    // The SDK's start-completed and start-failed events.
    void onSdkEvent(const engine::ironsource::SdkEvent& event);

    // One per process, reset with the engine.
    static bool& isInitAds();
    static bool& isCallInit();
    bool isAdsInited = false;  // the SDK reported its start completed
    bool isAllowInit = false;  // the adapter's start ran: a consent answer may start the SDK

  private:
    // The consent answer's start: now, or once the adapter's start has run.
    void startWhenAllowed();
    engine::Routine startAfterFallback();
    engine::Routine startOnceAllowed();

    AdsIron& owner_;
    bool waitingForAllow_ = false;
};

}  // namespace muster
