#pragma once
// An adapter whose network serves nothing here yet: the operations every adapter must provide
// answer as with nothing loaded (loads fail at once, shows refuse, hides do nothing), and the
// rest of the contract keeps its default bodies. Adapters that stand in for a network until it
// is wired derive from it and add only the operations the orchestrator calls on them.

#include <string>

#include "ads/core/AdsBase.h"

namespace muster {

class UnservedAdapter : public AdsBase {
  public:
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
    void AdsAwake() override {}
};

}  // namespace muster
