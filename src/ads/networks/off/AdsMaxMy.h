#pragma once
// The in-house MAX adapter (network 60; the step codes 60 and 61 stand for it), meant for app-open
// and native full-screen ads through the maker's MAX plug-in, switched off: it answers as every
// switched-off adapter does, its app-open and native full-screen kinds too (their shows still
// note whether they were asked as a second ad).
//
// Its set-up runs once per engine (the flag starts afresh with every engine): it builds the
// app-open and native full-screen default records from the scene's ids, which nothing loads, and
// posts the bridge's start 2 s later (wall clock).

#include <string>

#include "ads/networks/off/SwitchedOffAdapter.h"

namespace muster {

class AdsMaxMy : public SwitchedOffAdapter {
  public:
    // The bridge start's delay after the set-up, in seconds of wall clock.
    static constexpr float kBridgeStartDelay = 2.0f;

    std::string getname() override { return "adsmaxMy"; }

    void tryLoadOpenAd(AdPlacementFull& adpl) override { answerOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL); }
    void loadOpenAd(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    bool showOpenAd(std::string, float, bool isShow2, bool, AdCallBack) override {
        isOpenAd2 = isShow2;
        return false;
    }
    void tryLoadNativeFull(AdPlacementFull& adpl) override {
        answerOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL);
    }
    void loadNativeFull(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    bool showNativeFull(std::string, float, int, bool, bool isShow2, int, bool, AdCallBack) override {
        isFullNt2 = isShow2;
        return false;
    }
    void InitAds() override;
    // getOpenAdLoaded keeps the contract's answer: its record is never loaded.
    int getNativeFullLoaded(std::string) override { return 0; }

    // Whether the set-up is still to run in this engine.
    static bool isdoinit();
    void checkFloorInitRemote() {}
    static void reCountNtFull() {}
    // The native full-screen click area from remote configuration: accepted, not used.
    void setCfNtFull(const std::string&) {}
};

}  // namespace muster
