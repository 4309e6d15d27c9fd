/*
 * Flips on clicks and keeps the mark's enabled state in step.
 */
#include "platform/ui/Toggle.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    // Compared before storing; the mark is updated before listeners run.
    bool changed = on != on_;
    setIsOnWithoutNotify(on);
    if (changed) onValueChanged.invoke("Toggle.onValueChanged", on_);
}

void Toggle::setIsOnWithoutNotify(bool on) {
    on_ = on;
    showMark();
}

void Toggle::onPointerClick(const PointerEventData&) {
    if (isActiveAndEnabled() && isInteractable()) setIsOn(!on_);
}

void Toggle::showMark() {
    if (auto* m = mark.get()) m->setEnabled(on_);
}

}  // namespace engine
