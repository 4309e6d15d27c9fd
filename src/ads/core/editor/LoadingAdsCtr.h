#pragma once
// The wait-for-ad overlay: it covers the screen while an interstitial of one placement is
// awaited, for at most 3 s of game time, and then tells its caller once whether the ad became
// ready (1) or not (0), hiding itself and its parent either way. Shown by the scene without a
// caller, it stays 3 s and hides itself without a call.

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace muster {

class LoadingAdsCtr : public engine::Component {
  public:
    using onSHowPgr = std::function<void(int state)>;
    static constexpr int kReady = 1;
    static constexpr int kNotReady = 0;
    static constexpr double kWaitSeconds = 3.0;

    // Stores the callable and the placement and shows the overlay and its parent.
    void showPgr(const std::string& placement, onSHowPgr cb);

    onSHowPgr _cb;
    std::string placement;

    void onEnable() override;
    void update() override;

  private:
    // The wait of one showing; it dies when the overlay is hidden.
    engine::Routine waitRoutine();
    // Calls the stored callable (if any) once with `state` and hides the overlay and its parent.
    void finish(int state);
};

}  // namespace muster
