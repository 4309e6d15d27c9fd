#include "game/screens/FillBar.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace muster {

void FillBar::InitializeBar(bool doAnimation) {
    shrinkTimer = 0;
    filling_.kill();
    auto* image = fillbar.get();
    if (!image) return;
    if (!doAnimation) {
        image->fillAmount = 1;
        return;
    }
    gameObject().setActive(true);
    image->fillAmount = 0;
    engine::Handle<engine::Image> bar(image);
    filling_ = engine::tweens::value(0, 1, kFillSeconds, [bar](float v) {
        if (bar) bar->fillAmount = v;
    });
}

void FillBar::UpdateFillBar(float normalizeAmount) {
    if (auto* image = fillbar.get()) image->fillAmount = normalizeAmount;
}

void FillBar::Deactive() {
    gameObject().setActive(false);
}

float FillBar::fill() const {
    return fillbar ? fillbar->fillAmount : 0;
}

}  // namespace muster
