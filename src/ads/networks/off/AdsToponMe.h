#pragma once
// The TopOn adapter (network 12, "topon"), switched off: it never becomes enabled, so the
// orchestrator's lookups never pick it, and its banner step list keeps it only while no adapter
// at all is enabled. No network SDK is called. Its loads fail at once, inside the call (a pending
// load callback is cleared before it hears AD_LOAD_FAIL); its shows answer false, the banner show
// also answering its callback as a failed load. Its splash ad, which the resume app-open path
// asks for, is never there.

#include <string>

#include "ads/core/AdsBase.h"
#include "platform/routine/Routine.h"

namespace muster {

class AdsToponMe : public AdsBase {
  public:
    std::string getname() override { return "topon"; }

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
    // The placement's pending load callback, then `cb`, hear AD_LOAD_FAIL.
    void loadGift(std::string placement, AdCallBack cb) override;
    bool showGift(std::string, float, AdCallBack) override { return false; }
    void InitAds() override {}
    void AdsAwake() override {}
    int getFullLoaded(std::string) override { return 0; }
    int getGiftLoaded(std::string) override { return 0; }

    void loadSplashAds() {}
    // The splash ad is never there.
    bool showSplashAds() { return false; }
    // Routines that wait half a second and end; nothing starts them.
    engine::Routine waiAutoFull();
    engine::Routine waiAutoGift();
};

}  // namespace muster
