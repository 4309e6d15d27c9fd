#pragma once
// Where UI elements are in one another's space: a screen point (pixels, y down) as a position
// from the centre of an element's rectangle in its own units (y up), which is the anchored
// position of a child anchored at that centre. Flights and pointers between elements of
// different parents meet through it.

#include "platform/math/Math.h"
#include "platform/ui/RectTransform.h"

namespace muster::uipoints {

inline engine::Vec2 screenCentre(const engine::RectTransform& rect) {
    engine::UiRect r = rect.screenRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

// False when the element has no size on screen to measure by.
inline bool localPoint(const engine::RectTransform& space, engine::Vec2 screen, engine::Vec2& out) {
    engine::LayoutFrame f = space.screenFrame();
    if (f.unitScale.x <= 0 || f.unitScale.y <= 0) return false;
    out = {(screen.x - (f.rect.x + f.rect.w * 0.5f)) / f.unitScale.x,
           ((f.rect.y + f.rect.h * 0.5f) - screen.y) / f.unitScale.y};
    return true;
}

}  // namespace muster::uipoints
