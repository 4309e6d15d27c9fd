/*
 * Holds the screen's size and safe area, and passes the current size to the camera's conversions.
 * Changing either raises the revision, which SafeArea compares with its own copy to know when to
 * refit.
 */
#include "platform/ui/Screen.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"

namespace engine {

Screen& Screen::of(Engine& engine) {
    return engine.serviceOrMake<Screen>();
}

Vec3 Screen::worldToScreenPoint(const Camera& camera, Vec3 world) const {
    return camera.worldToScreenPoint(world, width_, height_);
}

Ray Screen::screenPointToRay(const Camera& camera, Vec2 screenPoint) const {
    return camera.screenPointToRay(screenPoint, width_, height_);
}

UiRect Screen::safeArea() const {
    if (!hasSafeArea_) return {0, 0, float(width_), float(height_)};
    return safeArea_;
}

// The size is at least 1 by 1, so dividing by it is valid. A safe area that still fits is kept as
// it was, even when the screen grows.
void Screen::setSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    if (hasSafeArea_ &&
        (safeArea_.x + safeArea_.w > float(width_) || safeArea_.y + safeArea_.h > float(height_)))
        hasSafeArea_ = false;
    ++revision_;
}

void Screen::setSafeArea(UiRect area) {
    // Clamp into the screen: a safe area never reaches outside it.
    float x0 = std::clamp(area.x, 0.0f, float(width_));
    float y0 = std::clamp(area.y, 0.0f, float(height_));
    // The lower bound is x0, so a negative width gives an empty area.
    float x1 = std::clamp(area.x + area.w, x0, float(width_));
    float y1 = std::clamp(area.y + area.h, y0, float(height_));
    safeArea_ = {x0, y0, x1 - x0, y1 - y0};
    hasSafeArea_ = true;
    ++revision_;
}

void Screen::clearSafeArea() {
    hasSafeArea_ = false;
    ++revision_;
}

}  // namespace engine
