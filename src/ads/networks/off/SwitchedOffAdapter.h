#pragma once
// What the adapters of the switched-off networks (MAX, its in-house adapter, Facebook, TopOn)
// answer alike. They never become enabled (the contract clears the mark at creation and they never
// set it), so the orchestrator never picks them; should a walk reach one all the same, a load
// fails at once, inside the call (a pending load callback is cleared before it hears
// AD_LOAD_FAIL), and a show answers false without a callback, an interstitial show still noting
// whether it was asked as a second ad. Hides, clears and the set-ups do nothing; nothing is ever
// loaded. Each adapter adds what differs.

#include <string>

#include "ads/core/AdsBase.h"

namespace muster {

class SwitchedOffAdapter : public AdsBase {
  public:
    void tryLoadBanner(AdPlacementBanner& adpl) override { answerOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL); }
    void loadBanner(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    bool showBanner(std::string, int, int, int, AdCallBack, float, bool) override { return false; }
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
};

}  // namespace muster
