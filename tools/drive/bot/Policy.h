#pragma once
// A policy plays one situation of the game: a screen, a popup, a run. The bot asks its policies
// in order which one the look belongs to and lets that one act. A policy acts by the hand alone
// and draws every choice from the bot's random source, so that one seed plays one game.
//
// A new situation is a policy in a file of its own and one line in `allPolicies` (Policies.cpp).

#include <memory>
#include <string_view>
#include <vector>

#include "bot/Hand.h"
#include "bot/Look.h"
#include "platform/time/Clocks.h"

namespace muster::bot {

class Policy {
  public:
    virtual ~Policy() = default;
    virtual std::string_view name() const = 0;
    // Whether the look shows this policy's situation.
    virtual bool wants(const Look& look) const = 0;
    // One step of play. It may run frames (a tap does); the bot looks again soon after.
    virtual void act(const Look& look, Hand& hand, engine::Random& chance) = 0;
    // Whether the policy plays with the finger held down; the bot lifts it for every other.
    virtual bool holds() const { return false; }
};

// Every policy, in the order the bot asks them: popups before the screens under them, the
// screens before the run.
std::vector<std::unique_ptr<Policy>> allPolicies();

}  // namespace muster::bot
