// The menu: Play.

#include "bot/Answer.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

class Menu final : public Policy {
  public:
    std::string_view name() const override { return "menu"; }
    bool wants(const Look& look) const override { return look.ready("Play") != nullptr; }
    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        answer_.tapWhenDue(*look.ready("Play"), look, hand, chance);
    }

  private:
    Answer answer_;
};

}  // namespace

std::unique_ptr<Policy> menuPolicy() {
    return std::make_unique<Menu>();
}

}  // namespace muster::bot
