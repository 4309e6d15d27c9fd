#pragma once
// The switched-off AdMob package adapter ("adsmob"): it serves no ads and is never registered as
// a network itself. The orchestrator's reference to it decides that the main AdMob slot is
// registered as network 0, and it is the banner walk's last fallback. Every load fails at once
// (a stored load callback hears AD_LOAD_FAIL), a banner, rectangle or native show fails as a
// load would (and answers false), full-screen shows answer false without a callback, and the
// hides, frees and clears do nothing. Its set-up only builds its placement tables.

#include <string>

#include "ads/core/AdsBase.h"

namespace muster {

class AdsAdmob : public AdsBase {
  public:
    std::string getname() override { return "adsmob"; }

    void tryLoadBanner(AdPlacementBanner& record) override {
        answerOnce(record.cbLoad, AD_State::AD_LOAD_FAIL);
    }
    void tryLoadCollapseBanner(AdPlacementBanner& record) override {
        answerOnce(record.cbLoad, AD_State::AD_LOAD_FAIL);
    }
    void tryLoadRectBanner(AdPlacementBanner& record) override {
        answerOnce(record.cbLoad, AD_State::AD_LOAD_FAIL);
    }
    void tryLoadFull(AdPlacementFull& record) override { answerOnce(record.cbLoad, AD_State::AD_LOAD_FAIL); }
    void tryloadGift(AdPlacementFull& record) override { answerOnce(record.cbLoad, AD_State::AD_LOAD_FAIL); }

    void loadBanner(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    void loadCollapseBanner(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    void loadRectBanner(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    void loadFull(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    void loadGift(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }

    bool showBanner(std::string, int, int, int, AdCallBack cb, float, bool) override;
    bool showCollapseBanner(std::string, int, int, int, float, AdCallBack cb) override;
    bool showRectBanner(std::string, int, float, int, float, float, AdCallBack cb) override;
    bool showNative(std::string, AdsNativeObject*, bool, AdCallBack cb) override;
    bool showFull(std::string, float, bool isShow2, AdCallBack) override;
    bool showGift(std::string, float, AdCallBack) override { return false; }
    int getFullLoaded(std::string) override { return 0; }
    int getGiftLoaded(std::string) override { return 0; }

    void hideBanner() override {}
    void destroyBanner() override {}
    void hideCollapseBanner() override {}
    void destroyCollapseBanner() override {}
    void hideRectBanner() override {}
    void destroyRectBanner() override {}
    void tryLoadNative(AdPlacementNative&, int, AdsNativeObject*, AdCallBack) override {}
    void loadNative(std::string, AdsNativeObject*, AdCallBack) override {}
    void freeNative(AdsNativeObject*) override {}
    void freeAllNative() override {}
    void clearCurrFull(std::string) override {}
    void clearCurrGift(std::string) override {}
    void AdsAwake() override {}

    // Builds the banner, collapsible, rectangle, interstitial and rewarded tables from the
    // policy in force and the built-in ids, and logs the client library's version. The
    // orchestrator's set-up, which reaches registered networks only, never calls it.
    void InitAds() override;
};

}  // namespace muster
