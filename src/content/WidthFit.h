#pragma once
// Keeps a view's width on every screen shape: the camera's vertical field of view widens on
// screens narrower than the one the view was framed for, so that the horizontal field stays and
// nothing framed at its sides is cut off on a tall phone.

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/graphics/Camera.h"
#include "platform/math/Math.h"
#include "platform/ui/Screen.h"

namespace muster::content {

class WidthFit : public engine::Component {
  public:
    // The view's vertical field on screens at least as wide as the framing one, and the tangent
    // of the half horizontal field it keeps on narrower ones.
    float baseFieldOfView = 50;
    float halfWidthTan = 0.33f;

    // The tangent of the half horizontal field that a vertical field shows at that aspect.
    static float halfWidthAt(float fieldOfView, float aspect) {
        return std::tan(glm::radians(fieldOfView) / 2) * aspect;
    }

    void start() override { fit(); }
    void update() override { fit(); }

  private:
    void fit() {
        auto* camera = getComponent<engine::Camera>();
        const engine::Screen& screen = engine::Screen::of(engine::Engine::current());
        if (!camera || screen.width() <= 0 || screen.height() <= 0) return;
        float aspect = float(screen.width()) / float(screen.height());
        float halfTan = std::max(std::tan(glm::radians(baseFieldOfView) / 2), halfWidthTan / aspect);
        camera->fieldOfView = glm::degrees(2 * std::atan(halfTan));
    }
};

}  // namespace muster::content
