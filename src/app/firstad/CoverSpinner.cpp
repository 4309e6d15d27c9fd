#include "app/firstad/CoverSpinner.h"

#include <cmath>

#include "platform/time/Time.h"

namespace muster {

void CoverSpinner::update() {
    if (dots.empty()) return;
    phase_ = std::fmod(phase_ + engine::Time::unscaledDeltaTime() * kTurnsPerSecond, 1.0f);
    const float count = float(dots.size());
    for (size_t i = 0; i < dots.size(); ++i) {
        engine::Image* dot = dots[i].get();
        if (!dot) continue;
        // How far behind the bright head this dot is, 0..1 of a turn.
        float behind = std::fmod(phase_ - float(i) / count + 1.0f, 1.0f);
        dot->colour.a = kDimmest + (1 - kDimmest) * (1 - behind);
    }
}

}  // namespace muster
