// A collapsible ad unfolded over the screen: the bot folds it by its own control, as a player
// does to reach the game beneath, and taps nothing else of it.

#include "bot/Answer.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

constexpr const char* kFold = "TestAdCollapse";

class Fold final : public Policy {
  public:
    std::string_view name() const override { return "fold"; }
    bool wants(const Look& look) const override { return look.ready(kFold) != nullptr; }
    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        if (auto* fold = look.ready(kFold)) answer_.tapWhenDue(*fold, look, hand, chance);
    }

  private:
    Answer answer_;
};

}  // namespace

std::unique_ptr<Policy> foldPolicy() {
    return std::make_unique<Fold>();
}

}  // namespace muster::bot
