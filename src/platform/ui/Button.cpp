/*
 * Sends clicks and press() through one check to onClick, and shifts the face as the state changes.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::onPointerClick(const PointerEventData&) {
    press();
}

void Button::press() {
    if (isActiveAndEnabled() && isInteractable()) onClick.invoke("Button.onClick");
}

void Button::onStateChanged() {
    float wanted = isPressed() && isInteractable() ? sinkDistance : 0;
    if (auto* f = face.get(); f && wanted != sunk_) {
        // Moves by the difference only, so the face keeps its own place: sunk from 0 to 4, it
        // drops 4.
        f->setAnchoredPosition(f->anchoredPosition() - Vec2(0, wanted - sunk_));
        sunk_ = wanted;
    }
}

}  // namespace engine
