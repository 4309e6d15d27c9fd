// The screens of the first play and the start-up gates: the language choice's Done, and the
// age, which the bot steps a little either way before it confirms (the game's confirm control
// shows once its countdown ends). A gate is answered, not closed; an ad over it comes first.

#include "bot/Answer.h"
#include "bot/Names.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

class AgeScreen final : public Policy {
  public:
    static constexpr int kMostSteps = 2;
    std::string_view name() const override { return "age"; }
    bool wants(const Look& look) const override {
        for (const Names* names : {&names::kAgeConfirm, &names::kAgeUp, &names::kAgeDown})
            if (auto* c = look.shown(*names); c && c->reachable) return true;
        return false;
    }
    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        if (!planned_) {
            planned_ = true;
            steps_ = chance.range(0, kMostSteps + 1);
            up_ = chance.range(0, 2) == 1;
        }
        if (steps_ > 0) {
            if (auto* step = look.ready(up_ ? names::kAgeUp : names::kAgeDown);
                step && answer_.tapWhenDue(*step, look, hand, chance))
                --steps_;
            if (look.ready(up_ ? names::kAgeUp : names::kAgeDown)) return;
            steps_ = 0;  // that way is spent (the age is at its limit): confirm
        }
        if (auto* done = look.ready(names::kAgeConfirm);
            done && answer_.tapWhenDue(*done, look, hand, chance))
            planned_ = false;
    }

  private:
    Answer answer_;
    bool planned_ = false;
    int steps_ = 0;
    bool up_ = true;
};

}  // namespace

std::unique_ptr<Policy> languagePolicy() {
    return std::make_unique<OneControl>("language", std::vector<std::string>{"DoneBtn", "Done"}, false);
}

std::unique_ptr<Policy> agePolicy() {
    return std::make_unique<AgeScreen>();
}

}  // namespace muster::bot
