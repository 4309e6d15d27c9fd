#pragma once
// The rewarded load-ahead of the ads orchestrator: a request walks the rewarded rotation list
// from the show position and then the fallback list, one network at a time, moving on when a
// network answers AD_LOAD_FAIL or AD_LOAD_OK_WAIT, and answers its caller once: AD_LOAD_OK when a
// network loaded, AD_LOAD_FAIL when the walk ended without. Removal of ads does not stop it, as
// rewarded ads stay available then. Main thread only.

#include <string>

#include "ads/core/AdState.h"

namespace muster {

class AdsHelper;

class RewardedLoads {
  public:
    explicit RewardedLoads(AdsHelper& ads) : ads_(ads) {}

    void loadGift4ThisTurn(const std::string& placement, int lv, AdCallBack cb);
    // One step of the walk.
    void loadGiftCircle(const std::string& placement, int lv);

    // The caller of the walk in progress; answered once, then cleared.
    AdCallBack _cbGiftLoad;

  private:
    AdsHelper& ads_;
};

}  // namespace muster
