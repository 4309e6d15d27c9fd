#pragma once
// The switched-off AdMob package adapter ("adsmob"): it serves no ads and is never registered as
// a network itself. The orchestrator's reference to it decides that the main AdMob slot is
// registered as network 0. Every load fails, a banner show fails as a load would (and answers
// false), and full-screen shows answer false without a callback.

#include <string>

#include "ads/core/contract/UnservedAdapter.h"

namespace muster {

class AdsAdmob : public UnservedAdapter {
  public:
    std::string getname() override { return "adsmob"; }

    // A load attempt fails the record's stored load callback.
    void tryLoadBanner(AdPlacementBanner& record) override {
        answerOnce(record.cbLoad, AD_State::AD_LOAD_FAIL);
    }
    void tryLoadFull(AdPlacementFull& record) override { answerOnce(record.cbLoad, AD_State::AD_LOAD_FAIL); }
    void tryloadGift(AdPlacementFull& record) override { answerOnce(record.cbLoad, AD_State::AD_LOAD_FAIL); }
    bool showBanner(std::string, int, int, int, AdCallBack cb, float, bool) override;
    bool showFull(std::string, float, bool isShow2, AdCallBack) override;
};

}  // namespace muster
