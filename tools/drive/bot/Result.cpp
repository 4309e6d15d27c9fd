// The result: the bot may first take the multiplier (its rewarded ad, by seeded choice), then
// continues once the continue control takes taps. The simpler loss screen has only its
// continue. The look is the result's as soon as a continue control shows, so that nothing under
// it is tapped while its panel slides in.

#include "bot/Answer.h"
#include "bot/Names.h"
#include "bot/Offers.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

class Result final : public Policy {
  public:
    std::string_view name() const override { return "result"; }
    bool wants(const Look& look) const override {
        return look.shown(names::kResultContinue) || look.shown(names::kLoseContinue);
    }
    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        if (look.t - lastSeen_ > offers::kAgain) multiplier_ = offers::takes(chance, offers::kMultiplier);
        lastSeen_ = look.t;
        if (look.t < waitUntil_) return;
        if (multiplier_)
            if (auto* bonus = look.ready(names::kMultiplier)) {
                if (answer_.tapWhenDue(*bonus, look, hand, chance)) {
                    multiplier_ = false;
                    waitUntil_ = look.t + offers::kAdComing;
                }
                return;
            }
        const engine::VisibleControl* next = look.ready(names::kResultContinue);
        if (!next) next = look.ready(names::kLoseContinue);
        if (next) answer_.tapWhenDue(*next, look, hand, chance);
    }

  private:
    Answer answer_;
    double lastSeen_ = -10;
    bool multiplier_ = false;
    double waitUntil_ = 0;
};

}  // namespace

std::unique_ptr<Policy> resultPolicy() {
    return std::make_unique<Result>();
}

}  // namespace muster::bot
