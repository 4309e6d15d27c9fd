#include "bot/Futile.h"

#include <algorithm>

namespace muster::bot {

void Futile::see(Look& look) {
    uint64_t digest = look.digest();
    // Any change answers every tap made before it; a tap that saw none for long enough was spent.
    std::erase_if(pending_, [&](const Pending& p) {
        if (p.digest != digest) return true;
        if (look.t - p.t < kSettleSeconds) return false;
        spent_.emplace(p.key, p.digest);
        ++spentTaps_;
        return true;
    });
    // What was spent in another look may work in this one: only this look's entries matter.
    std::erase_if(spent_, [digest](const auto& entry) { return entry.second != digest; });
    look.spent.assign(look.controls.size(), 0);
    if (spent_.empty() && pending_.empty()) return;
    for (size_t i = 0; i < look.controls.size(); ++i) {
        std::string key = controlKey(look.controls[i]);
        // A tap still waiting for its effect is not made again meanwhile either.
        bool waiting =
            std::any_of(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.key == key; });
        look.spent[i] = waiting || spent_.count({key, digest}) > 0;
    }
}

void Futile::tapped(const Look& look, const engine::VisibleControl& control) {
    pending_.push_back({controlKey(control), look.digest(), look.t});
}

}  // namespace muster::bot
