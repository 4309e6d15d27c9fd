#include "platform/graphics/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/graphics/Projection.h"
#include "platform/scene/GameObject.h"

namespace engine {

Camera* Camera::main(Engine& engine) {
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    engine.forEachObject([&](GameObject& object) {
        if (tagged || !object.activeInHierarchy()) return;
        for (auto& owned : object.components())
            if (auto* camera = dynamic_cast<Camera*>(owned.get()); camera && camera->isActiveAndEnabled()) {
                if (object.tag() == kMainTag)
                    tagged = camera;
                else if (!first && !camera->orthographic)
                    first = camera;
                break;
            }
    });
    return tagged ? tagged : first;
}

Camera3D Camera::view() const {
    Camera3D view;
    view.position = transform().position();
    view.rotation = transform().rotation();
    view.verticalFovDegrees = fieldOfView;
    view.nearPlane = nearClipPlane;
    view.farPlane = farClipPlane;
    view.viewport = viewport;
    return view;
}

Vec3 Camera::worldToScreenPoint(Vec3 world, int screenWidth, int screenHeight) const {
    return projectToScreen(view(), world, screenWidth, screenHeight);
}

Ray Camera::screenPointToRay(Vec2 screenPoint, int screenWidth, int screenHeight) const {
    return engine::screenPointToRay(view(), screenPoint, screenWidth, screenHeight);
}

}  // namespace engine
