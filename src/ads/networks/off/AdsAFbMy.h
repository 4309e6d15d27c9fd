#pragma once
// The Facebook audience-network adapter (network 1; the step codes 70 and 71 stand for it), for
// its native full-screen and native icon full-screen ads through the maker's Facebook plug-in,
// switched off: it answers as every switched-off adapter does, its two native kinds too (their
// shows still note whether they were asked as a second ad), so a walk that ever reaches one of
// its loads moves on. Remote configuration's click area and exclusion grid are accepted and not
// used.
//
// Its set-up runs once per engine, on whichever adapter object comes first: it builds the two
// native tables' default records from the scene's native full-screen ids, which nothing loads.

#include <string>

#include "ads/networks/off/SwitchedOffAdapter.h"

namespace muster {

class AdsAFbMy : public SwitchedOffAdapter {
  public:
    std::string getname() override { return "adsFbMy"; }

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
    // Its interstitial show keeps no second-ad mark.
    bool showFull(std::string, float, bool, AdCallBack) override { return false; }
    void InitAds() override;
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
