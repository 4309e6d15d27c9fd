#pragma once
// The AppLovin MAX adapter (network 6; the step code 62, a MAX rewarded ad in an interstitial
// slot, stands for it too), switched off: it answers as every switched-off adapter does, and its
// banner show also answers its callback, as a failed load. It still takes the ids that remote
// configuration hands it (through the contract's id setters; they are stored and never loaded).

#include <string>
#include <string_view>

#include "ads/networks/off/SwitchedOffAdapter.h"

namespace muster {

class AdsMax : public SwitchedOffAdapter {
  public:
    std::string getname() override { return "max"; }
    bool showBanner(std::string, int, int, int, AdCallBack cb, float, bool) override {
        answerOnce(cb, AD_State::AD_LOAD_FAIL);
        return false;
    }

    // The network id of a network that MAX mediated, by a text its name contains; MAX's own id
    // when none matches. Nothing asks it while the network is off.
    static int getAdsType(std::string_view adsname);
    void startAds() {}
};

}  // namespace muster
