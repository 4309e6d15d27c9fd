// The result card: Continue, once it takes taps.

#include "bot/Answer.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

class Result final : public Policy {
  public:
    std::string_view name() const override { return "result"; }
    bool wants(const Look& look) const override { return look.shown("Continue") != nullptr; }
    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        if (auto* next = look.ready("Continue")) answer_.tapWhenDue(*next, look, hand, chance);
    }

  private:
    Answer answer_;
};

}  // namespace

std::unique_ptr<Policy> resultPolicy() {
    return std::make_unique<Result>();
}

}  // namespace muster::bot
