// Popups, gates' notices and ads over the screen: the close control, once it takes taps. An ad's
// close comes after a while, so the bot sits through the ad until then: the look is the popup's
// from the moment its close shows. The subscribe invitation over a result is declined, a new
// unit's card collected. A close
// control that belongs to a panel the bot plays (the wheel's) is that panel's to tap.

#include <memory>

#include "bot/Answer.h"
#include "bot/Names.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

class Popup final : public Policy {
  public:
    std::string_view name() const override { return "popup"; }
    bool wants(const Look& look) const override { return find(look) != nullptr; }
    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        const engine::VisibleControl* control = find(look);
        if (control && look.tappable(*control)) answer_.tapWhenDue(*control, look, hand, chance);
    }

  private:
    static const engine::VisibleControl* find(const Look& look) {
        if (auto* decline = look.shown(names::kSubscribeDecline)) return decline;
        if (auto* collect = look.shown(names::kUnlockCollect)) return collect;
        // A close that takes taps goes first: a popup's close over a screen whose own close is
        // covered. Failing one, the first close shown is waited on (an ad's, before it goes live).
        const engine::VisibleControl* waiting = nullptr;
        for (auto& c : look.controls) {
            if (!Look::known(c, names::kClose) || Look::known(c, names::kSpinClose)) continue;
            if (look.tappable(c)) return &c;
            if (!waiting) waiting = &c;
        }
        return waiting;
    }
    Answer answer_;
};

}  // namespace

std::unique_ptr<Policy> popupPolicy() {
    return std::make_unique<Popup>();
}

}  // namespace muster::bot
