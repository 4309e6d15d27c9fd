#pragma once
// The gate of the plug-in's own app-open ad, and the first full-screen ad of a launch. The
// plug-in may show its ad only while no full-screen ad is on screen and no ad click or billboard
// tap has put up the one-shot veto; granting is refused while the player's normal level is below
// the policy's app-open start level. The first ad of a launch tries the low-floor interstitial,
// then the mediated "full_splash" interstitial, as its kind says, and falls back to the plug-in's
// own ad. The facade holds the two flags; the gate works on them.

#include <memory>

namespace muster {

class OpenAdGate {
  public:
    // `veto`: the facade's isAlowShowOpen (false swallows the next attempt); `refusedByLevel`:
    // its isOpenAdCheck4Lv.
    OpenAdGate(bool& veto, bool& refusedByLevel);
    ~OpenAdGate();
    OpenAdGate(const OpenAdGate&) = delete;
    OpenAdGate& operator=(const OpenAdGate&) = delete;

    void setFlagAdShowing();
    void setAllowShowOpenAd(bool isShowopen);
    bool showAppOpenAdFirst(int flagShow, bool allow2);
    void loadAppOpenAdFull4First();

  private:
    bool& isAlowShowOpen_;
    bool& isOpenAdCheck4Lv_;
    // The first ad's callbacks, made once.
    struct FirstAdCallbacks;
    std::unique_ptr<FirstAdCallbacks> firstAd_;
};

}  // namespace muster
