// The menu: on each visit the bot may buy a few upgrades (a free one through its ad, when
// the card offers it) and open the lucky wheel, by seeded choice, then starts the level. An
// upgrade it cannot pay does nothing the bot sees (or its card is covered), so it is spent and
// passed over.

#include <string>
#include <vector>

#include "bot/Answer.h"
#include "bot/Names.h"
#include "bot/Offers.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

class Menu final : public Policy {
  public:
    std::string_view name() const override { return "menu"; }
    bool wants(const Look& look) const override { return look.ready(names::kMenuStart) != nullptr; }
    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        if (look.t - lastSeen_ > offers::kAgain) {
            upgrades_ = chance.range(0, offers::kMostUpgrades + 1);
            spin_ = offers::takes(chance, offers::kOpenSpin);
            pick_.clear();
        }
        lastSeen_ = look.t;
        if (upgrades_ > 0) {
            std::vector<const engine::VisibleControl*> cards;
            for (auto& c : look.controls)
                if (Look::known(c, names::kUpgrades) && look.tappable(c)) cards.push_back(&c);
            if (!cards.empty()) {
                const engine::VisibleControl* card = nullptr;
                for (auto* c : cards)
                    if (controlKey(*c) == pick_) card = c;
                if (!card) {
                    card = cards[size_t(chance.range(0, int(cards.size())))];
                    pick_ = controlKey(*card);
                }
                if (answer_.tapWhenDue(*card, look, hand, chance)) {
                    --upgrades_;
                    pick_.clear();
                }
                return;
            }
            upgrades_ = 0;
        }
        if (spin_)
            if (auto* open = look.ready(names::kOpenSpin)) {
                if (answer_.tapWhenDue(*open, look, hand, chance)) spin_ = false;
                return;
            }
        if (auto* play = look.ready(names::kMenuStart)) answer_.tapWhenDue(*play, look, hand, chance);
    }

  private:
    Answer answer_;
    double lastSeen_ = -10;
    int upgrades_ = 0;
    bool spin_ = false;
    std::string pick_;  // the card chosen to upgrade next (its control's key)
};

}  // namespace

std::unique_ptr<Policy> menuPolicy() {
    return std::make_unique<Menu>();
}

}  // namespace muster::bot
