#pragma once
// The eye that the world is drawn from: a component whose object's world position and rotation
// place the view (looking along its local +z). The first active camera tagged "MainCamera" is the
// main one; without such a tag, the first active perspective camera found is. An untagged
// orthographic camera (a UI layer's, such as the popup camera) never takes over the world view.

#include <string>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Projection.h"
#include "platform/scene/Component.h"

namespace engine {

class Engine;

class Camera : public Component {
  public:
    Camera();
    static constexpr const char* kMainTag = "MainCamera";

    float fieldOfView = 60;  // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 500;
    // An orthographic camera sees a box instead of a frustum; `orthographicSize` is half its
    // height in world units. The world is only drawn through perspective cameras.
    bool orthographic = false;
    float orthographicSize = 5;
    // The part of the screen the camera draws into, in fractions of the screen from its top
    // left corner; the whole screen by default.
    UiRect viewport{0, 0, 1, 1};

    // Where a world point appears on a screen of that size: x and y in pixels from the top left
    // (as pointer positions are), z its distance in front of the camera along the view axis, in
    // world units (negative behind it). Screen::worldToScreenPoint uses the engine's screen.
    Vec3 worldToScreenPoint(Vec3 world, int screenWidth, int screenHeight) const;
    // The ray from the camera through a screen point (pixels from the top left), honouring the
    // viewport. Screen::screenPointToRay uses the engine's screen.
    Ray screenPointToRay(Vec2 screenPoint, int screenWidth, int screenHeight) const;
    // The view the renderer draws from this camera.
    Camera3D view() const;

    // The camera the world is drawn from; null when no active one exists. Looks through the
    // engine's list of live cameras (WorldRegistry), not every object.
    static Camera* main(Engine& engine);
};

}  // namespace engine
