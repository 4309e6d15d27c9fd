// The lucky wheel, opened from the menu: a free spin when it is to be had, the turn watched to its
// end, then the wheel's close. While the free spin waits out its cooldown the bot just closes
// the panel (the ad spin is no offer it takes).

#include "bot/Answer.h"
#include "bot/Names.h"
#include "bot/Offers.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

class Spin final : public Policy {
  public:
    // The turn lasts under five seconds; the prize card flies off in two more.
    static constexpr double kTurnSeconds = 7.5;

    std::string_view name() const override { return "spin"; }
    bool wants(const Look& look) const override {
        return look.shown(names::kSpinClose) || look.shown(names::kSpinFree);
    }
    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        if (look.t - lastSeen_ > offers::kAgain) spunAt_ = -1;
        lastSeen_ = look.t;
        if (spunAt_ < 0) {
            if (auto* spin = look.ready(names::kSpinFree)) {
                if (answer_.tapWhenDue(*spin, look, hand, chance)) spunAt_ = look.t;
                return;
            }
        } else if (look.t - spunAt_ < kTurnSeconds) {
            return;
        }
        if (auto* close = look.ready(names::kSpinClose)) answer_.tapWhenDue(*close, look, hand, chance);
    }

  private:
    Answer answer_;
    double lastSeen_ = -10;
    double spunAt_ = -1;
};

}  // namespace

std::unique_ptr<Policy> spinPolicy() {
    return std::make_unique<Spin>();
}

}  // namespace muster::bot
