#pragma once
// The AppLovin MAX adapter (network 6; the step code 62, a MAX rewarded ad in an interstitial
// slot, stands for it too), switched off: it never becomes enabled, so the orchestrator never
// picks it from a step list. It still takes the ids that remote configuration hands it (through
// the contract's id setters; they are stored and never loaded) and the hides and clears of the
// orchestrator's loops. Every load fails at once, inside the call; every show answers false, and
// only the banner show also answers its callback (as a failed load).

#include <string>

#include "ads/core/AdsBase.h"

namespace muster {

class AdsMax : public AdsBase {
  public:
    std::string getname() override { return "max"; }

    void tryLoadBanner(AdPlacementBanner& adpl) override { answerOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL); }
    void loadBanner(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    bool showBanner(std::string, int, int, int, AdCallBack cb, float, bool) override {
        answerOnce(cb, AD_State::AD_LOAD_FAIL);
        return false;
    }
    void hideBanner() override {}
    void destroyBanner() override {}
    void clearCurrFull(std::string) override {}
    void tryLoadFull(AdPlacementFull& adpl) override { answerOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL); }
    void loadFull(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    bool showFull(std::string, float, bool isShow2, AdCallBack) override {
        isFull2 = isShow2;
        return false;
    }
    void clearCurrGift(std::string) override {}
    void tryloadGift(AdPlacementFull& adpl) override { answerOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL); }
    void loadGift(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    bool showGift(std::string, float, AdCallBack) override { return false; }
    void InitAds() override {}
    void AdsAwake() override {}  // the adapter stays disabled
    int getFullLoaded(std::string) override { return 0; }
    int getGiftLoaded(std::string) override { return 0; }

    // The network id of a network that MAX mediated, by a text its name contains; MAX's own id
    // when none matches. Nothing asks it while the network is off.
    static int getAdsType(std::string_view adsname);
    void startAds() {}
};

}  // namespace muster
