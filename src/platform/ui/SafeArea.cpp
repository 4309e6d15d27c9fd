/*
 * Refits its rectangle on enabling and whenever the screen's revision differs from the last one
 * fitted.
 */
#include "platform/ui/SafeArea.h"

#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace engine {

void SafeArea::update() {
    if (Screen::of(Engine::current()).revision() != fittedRevision_) refit();
}

void SafeArea::refit() {
    Screen& screen = Screen::of(Engine::current());
    // Stored before the lookup, so a missing RectTransform is not retried on every update.
    fittedRevision_ = screen.revision();
    auto* rect = getComponent<RectTransform>();
    if (!rect) return;
    const UiRect safe = screen.safeArea();
    const float w = float(screen.width()), h = float(screen.height());
    // The safe area is y down; anchors are y up.
    rect->anchorMin = {safe.x / w, (h - safe.y - safe.h) / h};
    // With height 960, safe y 60 and safe height 860, the anchors run from 40/960 to 900/960.
    rect->anchorMax = {(safe.x + safe.w) / w, (h - safe.y) / h};
    rect->sizeDelta = Vec2(0);
    rect->setAnchoredPosition(Vec2(0));
}

}  // namespace engine
