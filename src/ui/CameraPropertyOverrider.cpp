/*
 * Fits a camera's viewport into the screen's safe area on request. awake only finds the camera;
 * the viewport changes when UpdateCameraProperty runs, which chooses a reference rectangle and
 * writes back what safeViewport computes. That calculation uses its arguments alone.
 */
#include "ui/CameraPropertyOverrider.h"

#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Screen.h"

namespace muster {

namespace {
constexpr engine::UiRect kFullViewport{0, 0, 1, 1};
}

void CameraPropertyOverrider::awake() {
    if (!myCamera) myCamera = engine::Handle<engine::Camera>(getComponent<engine::Camera>());
}

engine::UiRect CameraPropertyOverrider::safeViewport(const engine::UiRect& reference,
                                                     const engine::UiRect& safe, float screenWidth,
                                                     float screenHeight) {
    // The divisions below need a real size, so without one the reference passes through unchanged.
    if (screenWidth <= 0 || screenHeight <= 0) return reference;
    const float sw = safe.w / screenWidth;
    const float sh = safe.h / screenHeight;
    // In fractions from the bottom left: the reference rectangle scaled into the safe area.
    const float left = safe.x / screenWidth + reference.x * sw;
    // Both inputs count y from the top, so they are flipped, combined and flipped back. On a 1000
    // x 2000 screen with a full-width safe area of y 100 and height 1800, the full reference gives
    // bottom 0.05, height 0.9 and y 1 - 0.05 - 0.9 = 0.05.
    const float referenceBottom = 1 - reference.y - reference.h;
    const float safeBottom = (screenHeight - safe.y - safe.h) / screenHeight;
    const float bottom = safeBottom + referenceBottom * sh;
    const float width = sw * reference.w;
    const float height = sh * reference.h;
    return {left, 1 - bottom - height, width, height};
}

void CameraPropertyOverrider::UpdateCameraProperty() {
    engine::Camera* camera = myCamera.get();
    if (!camera) return;
    // With the full size the result does not depend on the viewport set before, so repeated calls
    // agree.
    const engine::UiRect reference = useFullSize ? kFullViewport : camera->viewport;
    if (!isSafeAreaCamera) {
        camera->viewport = reference;
        return;
    }
    engine::Screen& screen = engine::Screen::of(engine::Engine::current());
    camera->viewport =
        safeViewport(reference, screen.safeArea(), float(screen.width()), float(screen.height()));
}

}  // namespace muster
