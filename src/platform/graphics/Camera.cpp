/*
 * Picks the camera the world is drawn from and hands its placement and lens to the shared
 * projection functions. Drawing, point projection and picking rays all start from the same view
 * snapshot, so they agree on what is where.
 */
#include "platform/graphics/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/graphics/Projection.h"
#include "platform/graphics/WorldRegistry.h"
#include "platform/scene/GameObject.h"

namespace engine {

Camera::Camera() {
    // main() relies on this kind when it casts registry entries to Camera.
    setListedKind(int(DrawableKind::Camera));
}

Camera* Camera::main(Engine& engine) {
    WorldRegistry& registry = WorldRegistry::of(engine);
    // One live camera tagged main (or, with none tagged, one perspective camera) is the answer
    // whatever the order; only several of them need the walk order.
    Camera* tagged = nullptr;
    Camera* perspective = nullptr;
    int taggedCount = 0, perspectiveCount = 0;
    for (Component* c : registry.liveCameras()) {
        if (!c->enabled()) continue;
        auto* camera = static_cast<Camera*>(c);
        if (camera->gameObject().tag() == kMainTag) {
            tagged = camera;
            ++taggedCount;
        } else if (!camera->orthographic) {
            perspective = camera;
            ++perspectiveCount;
        }
    }
    if (taggedCount == 1) return tagged;
    // No order is needed here: no perspective camera gives null, one gives itself. Two tagged
    // cameras, or two perspective ones with none tagged, go on to the ordered walk.
    if (taggedCount == 0 && perspectiveCount <= 1) return perspective;
    Camera* first = nullptr;
    for (const WorldRegistry::Entry& entry : registry.live()) {
        if (entry.kind != DrawableKind::Camera || !entry.component->enabled()) continue;
        auto* camera = static_cast<Camera*>(entry.component);
        if (camera->gameObject().tag() == kMainTag) return camera;
        // Only remembered, not returned, since a tagged camera later in the walk still wins.
        if (!first && !camera->orthographic) first = camera;
    }
    return first;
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
    // Without the qualifier the name would find this member, not the free function.
    return engine::screenPointToRay(view(), screenPoint, screenWidth, screenHeight);
}

}  // namespace engine
