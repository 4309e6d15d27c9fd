/*
 * Sets an image's fill, either at once or through a timed sweep held in `sweep_`, which both
 * setters kill first so that an old sweep cannot overwrite the newer value.
 */
#include "game/screens/FillBar.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace muster {

void FillBar::InitializeBar(bool doAnimation) {
    shrinkTimer = 0;
    sweep_.kill();
    engine::Image* image = fillbar.get();
    // This path fills the bar but does not activate it, so one hidden by Deactive stays hidden.
    if (!doAnimation) {
        if (image) image->fillAmount = 1;
        return;
    }
    gameObject().setActive(true);
    if (!image) return;
    image->fillAmount = 0;
    // The sweep may outlive the image, so each step looks it up again.
    engine::Handle<engine::Image> weak(image);
    sweep_ = engine::tweens::value(0, 1, kSweepSeconds, [weak](float v) {
        if (engine::Image* i = weak.get()) i->fillAmount = v;
    });
}

void FillBar::UpdateFillBar(float normalizeAmount) {
    // A hit during the opening sweep shows the true share at once.
    sweep_.kill();
    if (engine::Image* image = fillbar.get()) image->fillAmount = normalizeAmount;
}

void FillBar::Deactive() {
    gameObject().setActive(false);
}

float FillBar::fill() const {
    engine::Image* image = fillbar.get();
    return image ? image->fillAmount : 0;
}

}  // namespace muster
