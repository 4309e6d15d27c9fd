/*
 * Adds up frame time and, once a step has passed, swaps which alternate bulbs are lit.
 */
#include "game/rewards/WheelLights.h"

#include "game/rewards/LuckySpin.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace muster {

void WheelLights::update() {
    const bool racing = wheel && wheel->isSpinning;
    timer_ += engine::Engine::current().frameTime().deltaTime;
    const float step = racing ? kSpinStep : kIdleStep;
    if (timer_ < step) return;
    // The excess is dropped, so a long frame moves the pattern one step, not several.
    timer_ = 0;
    phase_ = (phase_ + 1) % 2;
    show();
}

void WheelLights::show() {
    for (size_t i = 0; i < bulbs.size(); ++i)
        if (auto* b = bulbs[i].get()) b->colour = (int(i) + phase_) % 2 == 0 ? lit : dim;
}

}  // namespace muster
