// A popup or an ad over the screen: its close button, once it takes taps (an ad's comes after a
// while, so the bot sits through the ad until then).

#include "bot/Answer.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

class Popup final : public Policy {
  public:
    std::string_view name() const override { return "popup"; }
    bool wants(const Look& look) const override { return closer(look) != nullptr; }
    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        const engine::VisibleControl* close = closer(look);
        if (close->reachable && close->interactable) answer_.tapWhenDue(*close, look, hand, chance);
    }

  private:
    static const engine::VisibleControl* closer(const Look& look) {
        for (const char* name : {"Close", "X"})
            if (auto* c = look.shown(name)) return c;
        return nullptr;
    }
    Answer answer_;
};

}  // namespace

std::unique_ptr<Policy> popupPolicy() {
    return std::make_unique<Popup>();
}

}  // namespace muster::bot
