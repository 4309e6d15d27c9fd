#pragma once
// The invitation, on the result screen, to follow the game's video channel: claiming opens the
// channel's link (through the platform's link opener), pays 10,000 coins and moves on to the
// next level; declining moves on at once. Scene controls can show it; with --debug, holding the
// U key on the result screen shows it. The first Claim that passes the connection test, or
// Decline, switches both buttons off until the popup is shown again from hidden, so that one
// show pays once and builds one level.

#include <string>

#include "game/screens/CoinDisplay.h"
#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace muster {

class EndGame;

class SubcribePopup : public engine::Component {
  public:
    static constexpr int kReward = 10000;
    static constexpr float kLeaveDelay = 2.8f;
    static constexpr float kSliderSeconds = 3;
    static constexpr float kLevelDelay = 2.6f;

    engine::Handle<engine::Text> coinText;
    engine::Handle<engine::GameObject> StartAnchor, endAnchor;
    engine::Handle<engine::Button> ClaimBtn, NoThankBtn;
    std::string youtubeChannelURL;
    engine::Handle<EndGame> endGame;
    CountUp tween1;

    void Initialize(EndGame* end);
    void ActiveObj(bool active);
    void Show() { ActiveObj(true); }
    void Hide();
    std::string getString();
    void OnClaim();
    void SetCoinText(int startValue, int endValue, float delayTime);
    void onDestroy() override;
    bool armed() const { return armed_; }

  private:
    void arm(bool on);
    engine::Routine leaving();
    int subscription_ = 0;
    bool armed_ = false;
};

// Shows the result screen's subscribe popup while U is held, in debug mode only.
class SubscribeKey : public engine::Component {
  public:
    engine::Handle<SubcribePopup> popup;
    void update() override;
};

}  // namespace muster
