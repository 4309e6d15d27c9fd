// A screen the bot does not know, with one control to tap and nothing else (a gate's or a
// notice's lone button): the bot taps it. Were it a tap that changes nothing, it is spent like
// any other. A test ad's own controls (a banner's body, say) and native-ad boxes are neither
// tapped nor counted.

#include "bot/Answer.h"
#include "bot/Names.h"
#include "bot/Policies.h"

namespace muster::bot {

namespace {

class Lone final : public Policy {
  public:
    std::string_view name() const override { return "lone"; }
    bool wants(const Look& look) const override { return only(look) != nullptr; }
    void act(const Look& look, Hand& hand, engine::Random& chance) override {
        if (auto* c = only(look)) answer_.tapWhenDue(*c, look, hand, chance);
    }

  private:
    static const engine::VisibleControl* only(const Look& look) {
        const engine::VisibleControl* one = nullptr;
        for (auto& c : look.controls) {
            if (!c.reachable || Look::known(c, names::kTestAdUntouched) ||
                Look::known(c, names::kNativeAdUntouched))
                continue;
            if (one || !look.tappable(c)) return nullptr;
            one = &c;
        }
        return one;
    }
    Answer answer_;
};

}  // namespace

std::unique_ptr<Policy> lonePolicy() {
    return std::make_unique<Lone>();
}

}  // namespace muster::bot
