#pragma once
// The rewarded formats of the ads orchestrator: an interstitial turn may show an AdMob rewarded
// interstitial or a rewarded ad shown as an interstitial instead of a plain interstitial, under
// counts per run and since install and clocks of their own (`cfFullRw`). This decides when a
// turn goes to them and loads them ahead, 30 s before their rules would let one show; the
// interstitial waterfall shows them and calls `onShown`. Device-clock rules, UTC show time.

#include <cstdint>
#include <string>

#include "ads/core/AdState.h"

namespace muster {

class AdsHelper;

class RewardedFormats {
  public:
    explicit RewardedFormats(AdsHelper& ads) : ads_(ads) {}

    // Reads the counts and the last show time kept since install.
    void load();
    // Whether the current interstitial turn goes to a rewarded format.
    bool checkShowLogicFullRw(const std::string& placement) const;
    // Starts the load ahead of time when the rules will soon allow a show.
    void checkLoadLogicFullRw(const std::string& placement);
    // Loads a rewarded format on the AdMob adapter; types 2, 3 and 4 fall over to the other
    // format once.
    void loadFullRwCircle(const std::string& placement, int typeAds);
    void loadFullRw4ThisTurn(const std::string& placement, int level, AdCallBack cb);
    // A rewarded format started in an interstitial turn: its clock and counts, stored.
    void onShown();

    int fullRwNumTotal = 0;      // since install
    int fullRwNumSession = 0;    // in this run
    int64_t fullRwTimeShow = 0;  // UTC ms; stored in seconds

  private:
    // The counts allow one more, and each time rule holds with `earlierSeconds` taken off.
    bool allowed(int earlierSeconds) const;

    AdsHelper& ads_;
};

}  // namespace muster
