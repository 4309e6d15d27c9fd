/*
 * Shows a health share as a bar that faces the camera at a constant screen size. `UpdateBar`
 * scales only the fill, while `update` rewrites the bar's own rotation and scale, so a scale set
 * elsewhere lasts until the next frame with a camera.
 */
#include "game/units/SpriteBar.h"

#include <algorithm>
#include <cmath>

#include "game/flow/CameraController.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"

namespace muster {

void SpriteBar::UpdateBar(float normalizeAmount) {
    gameObject().setActive(true);
    if (engine::GameObject* fill = fillbar.get()) {
        engine::Vec3 s = fill->transform().localScale();
        fill->transform().setLocalScale({normalizeAmount > 0 ? normalizeAmount : 0, s.y, s.z});
    }
}

void SpriteBar::Deactive() {
    gameObject().setActive(false);
}

float fixedScreenScale(float distance, float fieldOfView, float screenShare) {
    // The view is 2 * distance * tan(fov / 2) high: at distance 10 and 60 degrees about 11.5
    // units, so a share of 0.035 gives a scale of about 0.4.
    return screenShare * 2 * std::max(distance, 0.0f) * std::tan(glm::radians(fieldOfView) / 2);
}

void SpriteBar::update() {
    auto* rig = CameraController::Instance();
    if (!rig) return;
    engine::Camera* cam = rig->mainCamera.get();
    transform().setRotation(cam ? cam->transform().rotation() : rig->transform().rotation());
    if (!cam) return;
    engine::Transform& view = cam->transform();
    // Depth along the view axis, not the straight distance, keeps bars at the screen's edge as
    // large as those in the middle.
    float depth = glm::dot(transform().position() - view.position(), view.forward());
    float world = fixedScreenScale(depth, cam->fieldOfView, kScreenShare);
    if (world <= 0) return;
    engine::Transform* parent = transform().parent();
    engine::Vec3 parentScale = parent ? parent->lossyScale() : engine::Vec3(1);
    // Cancels the parent's scale: a world scale of 0.4 under a parent of 2 needs a local 0.2. A
    // parent axis of 0 is not divided by.
    auto over = [](float a, float b) { return b == 0 ? a : a / b; };
    transform().setLocalScale(
        {over(world, parentScale.x), over(world, parentScale.y), over(world, parentScale.z)});
}

}  // namespace muster
