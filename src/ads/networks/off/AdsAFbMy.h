#pragma once
// The Facebook audience-network adapter (network 1; the step codes 70 and 71 stand for it), for
// its native full-screen and native icon full-screen ads through the maker's Facebook plug-in,
// switched off: it never becomes enabled, so the orchestrator never picks it. It answers every
// operation itself: loads fail at once, inside the call (a pending load callback is cleared
// before it hears AD_LOAD_FAIL), so a walk that ever reaches one moves on; shows answer false and
// leave their callback unanswered, the native ones still noting that they were asked as a second
// ad. Remote configuration's click area and exclusion grid are accepted and not used.
//
// Its set-up runs once per engine, on whichever adapter object comes first: it builds the two
// native tables' default records from the scene's native full-screen ids, which nothing loads.

#include <string>

#include "ads/core/AdsBase.h"

namespace muster {

class AdsAFbMy : public AdsBase {
  public:
    std::string getname() override { return "adsFbMy"; }

    void tryLoadBanner(AdPlacementBanner& adpl) override { answerOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL); }
    void loadBanner(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    bool showBanner(std::string, int, int, int, AdCallBack, float, bool) override { return false; }
    void hideBanner() override {}
    void destroyBanner() override {}
    void tryLoadNativeFull(AdPlacementFull& adpl) override {
        answerOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL);
    }
    void loadNativeFull(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    bool showNativeFull(std::string, float, int, bool, bool isShow2, int, bool, AdCallBack) override {
        isFullNt2 = isShow2;
        return false;
    }
    void tryLoadNativeIcFull(AdPlacementFull& adpl) override {
        answerOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL);
    }
    void loadNativeIcFull(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    bool showNativeIcFull(std::string, float, int, bool, bool isShow2, int, bool, AdCallBack) override {
        isFullNt2 = isShow2;
        return false;
    }
    void clearCurrFull(std::string) override {}
    void tryLoadFull(AdPlacementFull& adpl) override { answerOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL); }
    void loadFull(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    bool showFull(std::string, float, bool, AdCallBack) override { return false; }
    void clearCurrGift(std::string) override {}
    void tryloadGift(AdPlacementFull& adpl) override { answerOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL); }
    void loadGift(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    bool showGift(std::string, float, AdCallBack) override { return false; }
    void InitAds() override;
    void AdsAwake() override {}
    int getNativeFullLoaded(std::string) override { return 0; }
    int getNativeIcFullLoaded(std::string) override { return 0; }

    // Whether the set-up is still to run in this engine.
    static bool isdoinit();
    // The set-up's table builders; a failure is logged and the set-up goes on.
    void initNativeFull();
    void initNativeIcFull();
    // Remote configuration's click area ("cf_ntfbfull_click") and exclusion grid
    // ("cf_ntfull_fb_excluse"): accepted, not used.
    void setCfNtFull(const std::string&) {}
    void setCfNtFullFbExcluse(const std::string&) {}
    void checkFloorInitRemote() {}
    static void reCountNtFull() {}
};

}  // namespace muster
