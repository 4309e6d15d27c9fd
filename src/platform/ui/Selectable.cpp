/*
 * Tracks press and hover as two separate flags and derives the pressed state and tint from them on
 * request. Handlers change the flags first and then call onStateChanged, so overrides see the new
 * state.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace engine {

void Selectable::setInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    // Otherwise switching back on could show a press that began before.
    if (!interactable_) pressed_ = false;
    onStateChanged();
}

bool Selectable::isInteractable() const {
    if (!interactable_) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        bool stop = false;
        // Every enabled group on this object is checked before stopping, so ignoreParentGroups
        // cuts off only the objects above.
        for (auto* group : o->getComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!group->interactable) return false;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return true;
}

Colour Selectable::currentTint() const {
    if (!isInteractable()) return disabledTint;
    return isPressed() ? pressedTint : normalTint;
}

void Selectable::setTargetGraphic(Graphic* graphic) {
    target_ = Handle<Graphic>(graphic);
    if (graphic) graphic->setTintSource(this);
}

void Selectable::onPointerDown(const PointerEventData&) {
    if (!isInteractable()) return;
    // A press implies the pointer is over the control, even if no enter event came first.
    pressed_ = inside_ = true;
    onStateChanged();
}

void Selectable::onPointerUp(const PointerEventData&) {
    if (!pressed_) return;
    pressed_ = false;
    onStateChanged();
}

void Selectable::onPointerEnter(const PointerEventData&) {
    inside_ = true;
    onStateChanged();
}

void Selectable::onPointerExit(const PointerEventData&) {
    // The press is kept, so coming back while still held shows as pressed again.
    inside_ = false;
    onStateChanged();
}

void Selectable::onDisable() {
    pressed_ = inside_ = false;
    onStateChanged();
}

}  // namespace engine
