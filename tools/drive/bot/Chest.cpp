// The key chest: the bot opens chests while it has keys, one of those that take taps, chosen at
// random. With the keys spent it may watch the ad for more (by seeded choice), else it goes on.
// A tap on a chest that opened nothing (no key left, or still entering) is spent and passed over.

#include <vector>

#include "bot/Answer.h"
#include "bot/Names.h"
#include "bot/Offers.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

class Chest final : public Policy {
  public:
    std::string_view name() const override { return "chest"; }
    bool wants(const Look& look) const override { return look.shown(names::kChests) != nullptr; }
    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        auto* more = look.ready(names::kMoreKeys);
        auto* next = look.ready(names::kChestContinue);
        if (more || next) {
            if (!offered_) {
                offered_ = true;
                moreKeys_ = offers::takes(chance, offers::kMoreKeys);
            }
            if (look.t < waitUntil_) return;
            auto* choice = moreKeys_ && more ? more : next ? next : more;
            if (answer_.tapWhenDue(*choice, look, hand, chance) && choice == more) {
                moreKeys_ = false;
                waitUntil_ = look.t + offers::kAdComing;
            }
            return;
        }
        offered_ = false;
        std::vector<const engine::VisibleControl*> closed;
        for (auto& c : look.controls)
            if (Look::known(c, names::kChests) && look.tappable(c)) closed.push_back(&c);
        if (closed.empty()) return;
        const engine::VisibleControl* chest = nullptr;
        for (auto* c : closed)
            if (controlKey(*c) == pick_) chest = c;
        if (!chest) {
            chest = closed[size_t(chance.range(0, int(closed.size())))];
            pick_ = controlKey(*chest);
        }
        if (answer_.tapWhenDue(*chest, look, hand, chance)) pick_.clear();
    }

  private:
    Answer answer_;
    bool offered_ = false;
    bool moreKeys_ = false;
    double waitUntil_ = 0;
    std::string pick_;
};

}  // namespace

std::unique_ptr<Policy> chestPolicy() {
    return std::make_unique<Chest>();
}

}  // namespace muster::bot
