#pragma once
// An adapter that serves no kind of its own: the operations every adapter must provide answer as
// with nothing loaded (loads fail at once, shows refuse), so that a test adapter overrides only
// what it scripts and the rest of the contract keeps its default bodies.

#include <string>

#include "ads/core/AdsBase.h"

namespace muster::adtest {

class QuietAdapter : public AdsBase {
  public:
    std::string getname() override { return "quiet"; }
    void tryLoadBanner(AdPlacementBanner&) override {}
    void loadBanner(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    bool showBanner(std::string, int, int, int, AdCallBack, float, bool) override { return false; }
    void hideBanner() override {}
    void destroyBanner() override {}
    void clearCurrFull(std::string) override {}
    void tryLoadFull(AdPlacementFull&) override {}
    void loadFull(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    bool showFull(std::string, float, bool, AdCallBack) override { return false; }
    void clearCurrGift(std::string) override {}
    void tryloadGift(AdPlacementFull&) override {}
    void loadGift(std::string, AdCallBack cb) override { answerOnce(cb, AD_State::AD_LOAD_FAIL); }
    bool showGift(std::string, float, AdCallBack) override { return false; }
    void InitAds() override {}
    void AdsAwake() override { ++awakened; }

    int awakened = 0;
};

}  // namespace muster::adtest
