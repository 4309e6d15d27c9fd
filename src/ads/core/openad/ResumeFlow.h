#pragma once
// The orchestrator's answer when the plug-in asks for an app-open ad as the app comes back: no
// dedicated app-open ad, but the interstitial "full_resume" (or, by the policy's app-open type,
// the switched-off TopOn splash ad first, or the plug-in's own app-open ad when the interstitial is
// refused). Refused while a full-screen ad is on screen, once right after an ad click, and while
// the app-open rule says no. The game stays paused (time scale 0) from the moment a resume ad
// shows until its callback reports close or failure. Main thread only.

#include "ads/core/AdState.h"

namespace muster {

class AdsHelper;

class ResumeFlow {
  public:
    // The policy's app-open types (`OpenAdShowtype`) the flow reads.
    static constexpr int kSplashFirstType = 0;     // the TopOn splash ad first
    static constexpr int kOnRequestType = 2;       // also on "showOpenAdsRe"; the splash ad first
    static constexpr int kPluginFallbackType = 3;  // a refused interstitial falls to the plug-in's ad
    static constexpr const char* kResumePlacement = "full_resume";

    explicit ResumeFlow(AdsHelper& ads);

    // One request of the plug-in.
    void run();
    // The TopOn splash ad of network 12: its adapter is switched off, so none ever shows.
    bool showOpenAds();

  private:
    // The game paused behind the resume ad, and running again at its end.
    static void pauseGame();
    static void resumeGame();
    // The one callable every resume interstitial reports to.
    static void onResumeAdState(AD_State state);

    AdsHelper& ads_;
};

}  // namespace muster
