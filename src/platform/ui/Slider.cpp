/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and handle. Setters and
 * pointer input all end in set, which clamps, stores, moves the visuals and then notifies. Pointer
 * positions become fractions of the track, the same fractions the anchors use.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace engine {

namespace {

bool vertical(Slider::Direction d) {
    return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
bool reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}

}  // namespace

// A maximum below the minimum is raised to it. The current value is clamped again, and listeners
// hear of it if that changes it.
void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    set(value_, true);
}

float Slider::clampValue(float v) const {
    v = std::clamp(v, min_, max_);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setValue(float v) {
    set(v, true);
}
void Slider::setValueWithoutNotify(float v) {
    set(v, false);
}

float Slider::normalizedValue() const {
    // An empty range reads as 0 instead of dividing by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}
void Slider::setNormalizedValue(float t) {
    setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f));
}

void Slider::set(float v, bool notify) {
    float next = clampValue(v);
    bool changed = next != value_;
    value_ = next;
    // Runs even for an unchanged value, since the range or the parts may have changed, and before
    // the event, so listeners find value and visuals in step.
    updateVisuals();
    if (changed && notify) onValueChanged.invoke("Slider.onValueChanged", value_);
}

void Slider::updateVisuals() {
    const float t = normalizedValue();
    const int axis = vertical(direction) ? 1 : 0;
    if (auto* fill = fillRect.get()) {
        // Only the anchors along the slider's axis change. At t = 0.25 a reversed fill spans 0.75
        // to 1 and the handle sits at 0.75.
        Vec2 lo = fill->anchorMin, hi = fill->anchorMax;
        if (reversed(direction)) {
            lo[axis] = 1 - t;
            hi[axis] = 1;
        } else {
            lo[axis] = 0;
            hi[axis] = t;
        }
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (auto* handle = handleRect.get()) {
        const float at = reversed(direction) ? 1 - t : t;
        handle->anchorMin[axis] = handle->anchorMax[axis] = at;
    }
}

void Slider::setFromPointer(Vec2 screenPoint) {
    // The track is the fill's (or handle's) parent, whose width the value spans.
    const RectTransform* track = nullptr;
    // The fill is tried before the handle; without a usable parent for either, the slider's own
    // rectangle serves.
    for (RectTransform* part : {fillRect.get(), handleRect.get()})
        if (part && part->gameObject().parent())
            if ((track = part->gameObject().parent()->getComponent<RectTransform>())) break;
    if (!track) track = getComponent<RectTransform>();
    if (!track) return;
    const Vec2 at = track->screenToNormalized(screenPoint);
    float t = vertical(direction) ? at.y : at.x;
    if (reversed(direction)) t = 1 - t;
    // Clamps, so dragging past an end holds the value there.
    setNormalizedValue(t);
}

void Slider::onPointerDown(const PointerEventData& event) {
    // First, so the control is already pressed when value listeners run.
    Selectable::onPointerDown(event);
    if (isInteractable()) setFromPointer(event.position);
}

void Slider::onBeginDrag(const PointerEventData& event) {
    if (isInteractable()) setFromPointer(event.position);
}

void Slider::onDrag(const PointerEventData& event) {
    if (isInteractable()) setFromPointer(event.position);
}

}  // namespace engine
