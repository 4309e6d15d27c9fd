#include "bot/Futile.h"

namespace muster::bot {

void Futile::see(Look& look) {
    uint64_t digest = look.digest();
    if (pending_) {
        if (digest != pending_->digest) {
            pending_.reset();
        } else if (look.t - pending_->t >= kSettleSeconds) {
            spent_.emplace(pending_->key, pending_->digest);
            ++spentTaps_;
            pending_.reset();
        }
    }
    // What was spent in another look may work in this one: only this look's entries matter.
    std::erase_if(spent_, [digest](const auto& entry) { return entry.second != digest; });
    look.spent.assign(look.controls.size(), 0);
    if (spent_.empty() && !pending_) return;
    for (size_t i = 0; i < look.controls.size(); ++i) {
        std::string key = controlKey(look.controls[i]);
        // A tap still waiting for its effect is not made again meanwhile either.
        look.spent[i] = spent_.count({key, digest}) > 0 || (pending_ && pending_->key == key);
    }
}

void Futile::tapped(const Look& look, const engine::VisibleControl& control) {
    pending_ = Pending{controlKey(control), look.digest(), look.t};
}

}  // namespace muster::bot
