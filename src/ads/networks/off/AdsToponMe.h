#pragma once
// The TopOn adapter (network 12, "topon"), switched off: it answers as every switched-off adapter
// does (the orchestrator's banner step list keeps it only while no adapter at all is enabled), its
// banner show also answering its callback as a failed load. No network SDK is called. Its splash
// ad, which the resume app-open path asks for, is never there.

#include <string>

#include "ads/networks/off/SwitchedOffAdapter.h"
#include "platform/routine/Routine.h"

namespace muster {

class AdsToponMe : public SwitchedOffAdapter {
  public:
    std::string getname() override { return "topon"; }

    bool showBanner(std::string, int, int, int, AdCallBack cb, float, bool) override {
        answerOnce(cb, AD_State::AD_LOAD_FAIL);
        return false;
    }
    // The placement's pending load callback, then `cb`, hear AD_LOAD_FAIL.
    void loadGift(std::string placement, AdCallBack cb) override;

    void loadSplashAds() {}
    // The splash ad is never there.
    bool showSplashAds() { return false; }
    // Routines that wait half a second and end; nothing starts them.
    engine::Routine waiAutoFull();
    engine::Routine waiAutoGift();
};

}  // namespace muster
