#pragma once
// Fits a camera's viewport to the screen's safe area, so that the world is not drawn under a
// cut-out: the reference rectangle (the whole viewport, or the camera's current one) is mapped
// into the safe area. Without the safe-area fit it restores the reference rectangle.

#include "platform/core/Handle.h"
#include "platform/graphics/DrawList.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

namespace muster {

class CameraPropertyOverrider : public engine::Component {
  public:
    bool isSafeAreaCamera = true;
    bool useFullSize = true;
    // The camera to fit; the one on the same object when empty.
    engine::Handle<engine::Camera> myCamera;

    void awake() override;
    void UpdateCameraProperty();

    // The viewport (fractions of the screen from its top left, as cameras take it) that maps
    // `reference` (the same form) into the safe area of a screen of that size.
    static engine::UiRect safeViewport(const engine::UiRect& reference, const engine::UiRect& safeArea,
                                       float screenWidth, float screenHeight);
};

}  // namespace muster
