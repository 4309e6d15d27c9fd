/*
 * Works out how many screen pixels one canvas unit takes and, from that, the canvas's size and
 * root frame. An enabled CanvasScaler on the same object takes precedence over the canvas's own
 * scaleFactor. A canvas is registered with the EventSystem while it is enabled.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace engine {

namespace {

Vec2 screenSize() {
    Screen& screen = Screen::of(Engine::current());
    return {float(screen.width()), float(screen.height())};
}

}  // namespace

float CanvasScaler::scaleFor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    switch (mode) {
        case Mode::Expand:
            return std::min(byWidth, byHeight);
        case Mode::Shrink:
            return std::max(byWidth, byHeight);
        case Mode::MatchWidthOrHeight:
            break;
    }
    const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blends in logarithms, so opposite factors cancel: 2 by width and 0.5 by height at t = 0.5
    // give 2^(0.5 - 0.5) = 1, where a plain average gives 1.25.
    return std::exp2(std::log2(byWidth) * (1 - t) + std::log2(byHeight) * t);
}

float Canvas::scale() const {
    if (auto* scaler = getComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->scaleFor(screenSize());
    return scaleFactor > 0 ? scaleFactor : 1;
}

Vec2 Canvas::size() const {
    return screenSize() / scale();
}

LayoutFrame Canvas::rootFrame() const {
    Vec2 screen = screenSize();
    float k = scale();
    return {{0, 0, screen.x, screen.y}, {k, k}};
}

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject().parent(); o; o = o->parent())
        if (o->getComponent<Canvas>()) return false;
    return true;
}

void Canvas::onEnable() {
    EventSystem::of(Engine::current()).registerCanvas(*this);
}

void Canvas::onDisable() {
    // Uses currentOrNull because a canvas may be disabled when there is no event system.
    if (auto* events = EventSystem::currentOrNull()) events->unregisterCanvas(*this);
}

}  // namespace engine
