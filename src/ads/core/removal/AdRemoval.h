#pragma once
// The remove-ads state of the orchestrator: the purchased removal kept as a bit mask in the
// settings store, its time-limited form with the expiry check every 5 s of running game time, the
// no-ads window after a marked start, and the removal for some hours measured on server time,
// whose server clock is fetched with up to four tries a minute apart. The rules themselves are in
// RemovalRules.h; this keeps the state they need and tells the plug-in's own app-open ads when
// the removal starts and ends. Device times are whole seconds or minutes since 1970 (the device
// clock); stored writes reach the disk with the frame's commit, all of one grant together.

#include <cstdint>
#include <functional>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace muster {

class AdRemoval {
  public:
    // `host` runs the server-time retries as its own delayed calls (game time; they end with it).
    explicit AdRemoval(engine::Component& host) : host_(host) {}

    // Whether the stored mask removes ads (see removal::removes). The registered orchestrator's
    // state `live` (when there is one) is kept in step with the mask's bit 8: cleared without it,
    // reloaded from the store with it.
    static bool isRemoveAds(AdRemoval* live, int flagCheckGift);

    // Grants removal: for `timeRemoveHours` above 0 a time-limited one (bit 8) from `timeBuy`
    // (device seconds; 9999 or less means now), else the mask's bits of `flag`; the plug-in's
    // app-open ads are removed too. False, with nothing changed, when `flag` is 0 or less.
    static bool grant(AdRemoval* live, int flag, int timeRemoveHours, int timeBuy);
    // Ends the time-limited removal.
    void ResetAdsTime();
    // Clears the subscription's removal (bit 4).
    static void resetAdsSub();
    // The start of a stored removal in ms (0 when nothing is removed).
    static int64_t timePurchaseRemoveAdWithTime();

    // One frame of game time: every 5 s of it, a time-limited removal that has run out ends.
    void step(float scaledDeltaSeconds);

    // The no-ads window of four hours from the marked start.
    static bool isNoAdsTime();
    static void setStartTimeNoAds();

    // Removal for `hours` from the server's present time; `result` hears whether the server time
    // could be read.
    void removeAdsWithTimeInterval(int hours, std::function<void(bool)> result);
    // While a server-time removal is stored, fetches the server time, retrying a minute later
    // after a failure until four fetches were made.
    void checkRemoveAdsInterval();
    bool isRemoveAdsInterval() const;

    // ---- state (the orchestrator shows these by their names) ----
    int countTryCheckRemoveInterval = 0;  // server-time fetches made by the check
    int flagTimeRmAd = 0;                 // start of the time-limited removal, device seconds; 0 none
    int timeRmAd = 0;                     // its length, seconds
    float time4CheckTimeRm = 0;           // game seconds towards the next expiry check
    int cfStatusRemoveAdsInterval = 0;    // 1 from the orchestrator's creation: server-time removal applies

  private:
    // Stores the server time of a successful fetch with the device time of that moment.
    static void noteServerTime(int64_t serverMillis);
    engine::Component& host_;
};

}  // namespace muster
