// The offline coins over the menu: twice the amount through an ad, by seeded choice, else the
// plain amount. When the ad gives nothing the double control is spent and the plain one follows.

#include "bot/Answer.h"
#include "bot/Names.h"
#include "bot/Offers.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

class Offline final : public Policy {
  public:
    std::string_view name() const override { return "offline"; }
    bool wants(const Look& look) const override {
        return look.shown(names::kOfflineClaim) || look.shown(names::kOfflineDouble);
    }
    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        if (look.t - lastSeen_ > offers::kAgain) twice_ = offers::takes(chance, offers::kOfflineDouble);
        lastSeen_ = look.t;
        if (look.t < waitUntil_) return;
        auto* choice = twice_ ? look.ready(names::kOfflineDouble) : nullptr;
        if (!choice) choice = look.ready(names::kOfflineClaim);
        if (choice && answer_.tapWhenDue(*choice, look, hand, chance) && twice_) {
            twice_ = false;
            waitUntil_ = look.t + offers::kAdComing;
        }
    }

  private:
    Answer answer_;
    double lastSeen_ = -10;
    bool twice_ = false;
    double waitUntil_ = 0;
};

}  // namespace

std::unique_ptr<Policy> offlinePolicy() {
    return std::make_unique<Offline>();
}

}  // namespace muster::bot
