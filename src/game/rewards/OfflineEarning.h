#pragma once
// Coins for the time away: once per start of the game scene the menu asks whether whole hours
// have passed since the last start ("time_logged", local time); if so a popup offers the plain
// amount, or twice as much after a rewarded ad. An ad reward that arrives after the plain amount
// was taken pays only the difference, once.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace muster {

class OfflineEarning : public engine::Component {
  public:
    static constexpr float kPopSeconds = 1;
    static constexpr float kCountUpDelay = 1;

    engine::Handle<engine::Button> claimBtn, claimDoubleBtn;
    engine::Handle<engine::Text> txtCoin;
    engine::Handle<engine::GameObject> popup;
    int rewardCoin = 0;

    static std::string lastTimePref();
    static void lastTimePref(const std::string& value);

    void Check();
    void Claim();
    void DoubleReward();

  private:
    // Pays up to `total` for this offer, less what it paid already; hides the popup.
    void payUpTo(int total);
    bool wired_ = false;
    int paid_ = 0;
};

}  // namespace muster
