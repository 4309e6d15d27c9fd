#pragma once
// Answering a control as a player does: a moment after it comes up, a tap somewhere on it. The
// delay and the spot are the bot's random choices; the spot is taken only where the app's own
// hit-test reaches the control, else its centre.

#include <string>
#include <vector>

#include "bot/Hand.h"
#include "bot/Look.h"
#include "bot/Policy.h"
#include "platform/time/Clocks.h"

namespace muster::bot {

class Answer {
  public:
    // Reaction times, in seconds.
    static constexpr float kSoonest = 0.2f;
    static constexpr float kLatest = 0.8f;

    // Taps the control once its reaction time has passed since it came up; true on the tap.
    // Looking at another control, or at none for a while, starts over. The control must be
    // tappable in the look.
    bool tapWhenDue(const engine::VisibleControl& control, const Look& look, Hand& hand,
                    engine::Random& chance);

  private:
    std::string waitingFor_;
    double due_ = 0;
    double lastSeen_ = -1;
};

// A screen that a player answers with one control, found by any of its names or labels. The
// screen is the policy's once the control shows, when `whileWaiting`, else once it takes taps;
// either way the tap comes once it takes taps.
class OneControl : public Policy {
  public:
    OneControl(std::string name, std::vector<std::string> controls, bool whileWaiting)
        : name_(std::move(name)), controls_(std::move(controls)), whileWaiting_(whileWaiting) {}
    std::string_view name() const override { return name_; }
    bool wants(const Look& look) const override { return find(look) != nullptr; }
    void act(const Look& look, Hand& hand, engine::Random& chance) override;

  private:
    const engine::VisibleControl* find(const Look& look) const;
    std::string name_;
    std::vector<std::string> controls_;
    bool whileWaiting_;
    Answer answer_;
};

// A spot on the control that a tap reaches, chosen at random within its middle half.
engine::Vec2 spotOn(const engine::VisibleControl& control, engine::Random& chance);

}  // namespace muster::bot
