#pragma once
// The maths of looking through a camera, shared by the renderer and by everything that asks
// where a world point shows on the screen. The view looks along the camera's +z; the projection
// is left-handed like the engine's space, so +x stays on the right of the screen, and maps depth
// to -1..1.

#include "platform/graphics/DrawList.h"

namespace engine {

Mat4 viewMatrix(const Camera3D& camera);
Mat4 projectionMatrix(const Camera3D& camera, float aspect);
// The viewport of the camera in pixels of a screen of this size (y down from the top).
UiRect viewportPixels(const Camera3D& camera, int screenWidth, int screenHeight);
// A world point in pixels of that screen (y down), z its depth in front of the camera.
Vec3 projectToScreen(const Camera3D& camera, Vec3 world, int screenWidth, int screenHeight);

// The six planes of a view, from its view-projection matrix, each facing inwards: a point p
// lies inside when dot(plane, (p, 1)) >= 0 for all six.
struct Frustum {
    Vec4 planes[6];
    // False for a sphere wholly outside the view.
    bool sees(Vec3 centre, float radius) const;
};
Frustum frustumOf(const Mat4& viewProjection);
// The largest scale of a model matrix's axes: what a bounding sphere grows by.
float largestScale(const Mat4& model);

// A half-line in world space; `direction` has unit length.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};
// The ray from the camera through a point of that screen (pixels, y down), starting on the near
// plane: every world point that shows at the screen point lies on it. A point outside the
// viewport gives the ray through where it would lie if the view went on.
Ray screenPointToRay(const Camera3D& camera, Vec2 screenPoint, int screenWidth, int screenHeight);

}  // namespace engine
