/*
 * Builds the matrices that take a world point to the screen and uses them both ways.
 * projectToScreen goes through view, projection, division by w and the viewport's pixels;
 * screenPointToRay runs the same path backwards with the inverse matrix. Both share viewportPixels
 * and the same y flip, so a change to one must be matched in the other.
 */
#include "platform/graphics/Projection.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Mat4 viewMatrix(const Camera3D& camera) {
    // The conjugate inverts a rotation only for a unit quaternion, so camera.rotation must be
    // normalized.
    return glm::mat4_cast(glm::conjugate(camera.rotation)) * glm::translate(Mat4(1), -camera.position);
}

Mat4 projectionMatrix(const Camera3D& camera, float aspect) {
    // Written negated so that NaN is caught as well as zero and negative values.
    if (!(aspect > 0)) aspect = 1;
    return glm::perspectiveLH_NO(camera.verticalFovDegrees * kDeg2Rad, aspect, camera.nearPlane,
                                 camera.farPlane);
}

UiRect viewportPixels(const Camera3D& camera, int screenWidth, int screenHeight) {
    const UiRect& v = camera.viewport;
    return {v.x * float(screenWidth), v.y * float(screenHeight), v.w * float(screenWidth),
            v.h * float(screenHeight)};
}

Vec3 projectToScreen(const Camera3D& camera, Vec3 world, int screenWidth, int screenHeight) {
    UiRect pixels = viewportPixels(camera, screenWidth, screenHeight);
    Vec4 eye = viewMatrix(camera) * Vec4(world, 1);
    Vec4 clip = projectionMatrix(camera, pixels.h > 0 ? pixels.w / pixels.h : 1) * eye;
    // Behind the eye the division flips the point; the depth says so.
    float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
    Vec2 ndc(clip.x / w, clip.y / w);
    // NDC y points up and pixels run down, hence the minus: ndc.y = 1 gives the viewport's top
    // edge, -1 its bottom.
    return {pixels.x + (ndc.x * 0.5f + 0.5f) * pixels.w, pixels.y + (0.5f - ndc.y * 0.5f) * pixels.h, eye.z};
}

Frustum frustumOf(const Mat4& viewProjection) {
    Frustum f;
    // The planes of the view, from the rows of the matrix.
    Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 3; ++i) {
        // A visible point has -w <= x <= w in clip space, so row 3 plus and minus each row gives
        // the two opposite planes.
        f.planes[2 * i] = rows[3] + rows[i];
        f.planes[2 * i + 1] = rows[3] - rows[i];
    }
    // Unit normals make the plane's dot product a true distance, which sees compares with the
    // radius.
    for (Vec4& plane : f.planes) plane /= std::max(glm::length(Vec3(plane)), 1e-6f);
    return f;
}

bool Frustum::sees(Vec3 centre, float radius) const {
    // Conservative: a sphere near a corner can pass all six planes and still be outside the view.
    for (const Vec4& plane : planes)
        if (glm::dot(Vec3(plane), centre) + plane.w < -radius) return false;
    return true;
}

float largestScale(const Mat4& model) {
    return std::max({glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2]))});
}

Ray screenPointToRay(const Camera3D& camera, Vec2 screenPoint, int screenWidth, int screenHeight) {
    UiRect pixels = viewportPixels(camera, screenWidth, screenHeight);
    float w = pixels.w > 0 ? pixels.w : 1, h = pixels.h > 0 ? pixels.h : 1;
    Vec2 ndc((screenPoint.x - pixels.x) / w * 2 - 1, 1 - (screenPoint.y - pixels.y) / h * 2);
    // Through the near and far planes at that point, back into the world.
    Mat4 inverse = glm::inverse(projectionMatrix(camera, w / h) * viewMatrix(camera));
    Vec4 nearPoint = inverse * Vec4(ndc, -1, 1), farPoint = inverse * Vec4(ndc, 1, 1);
    Vec3 from = Vec3(nearPoint) / nearPoint.w, to = Vec3(farPoint) / farPoint.w;
    Vec3 direction = normalizedOrZero(to - from);
    // If both points coincide, the camera's forward axis keeps the direction at unit length.
    return {from, direction == Vec3(0) ? camera.rotation * vec3::forward : direction};
}

}  // namespace engine
