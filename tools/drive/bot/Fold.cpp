// A collapsible ad unfolded over controls of the game: the bot folds it by its own control, as a
// player does to reach them, and taps nothing else of it. One that covers nothing is left be.

#include "bot/Answer.h"
#include "bot/Names.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

constexpr const char* kFold = "TestAdCollapse";

class Fold final : public Policy {
  public:
    std::string_view name() const override { return "fold"; }
    bool wants(const Look& look) const override { return look.ready(kFold) && coversAControl(look); }
    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        if (auto* fold = look.ready(kFold)) answer_.tapWhenDue(*fold, look, hand, chance);
    }

  private:
    static bool coversAControl(const Look& look) {
        for (auto& c : look.controls)
            if (!c.reachable && !Look::known(c, names::kTestAdUntouched)) return true;
        return false;
    }
    Answer answer_;
};

}  // namespace

std::unique_ptr<Policy> foldPolicy() {
    return std::make_unique<Fold>();
}

}  // namespace muster::bot
