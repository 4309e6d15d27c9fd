#include "game/units/SpriteBar.h"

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

void SpriteBar::update() {
    auto* rig = CameraController::Instance();
    if (!rig) return;
    engine::Camera* cam = rig->mainCamera.get();
    transform().setRotation(cam ? cam->transform().rotation() : rig->transform().rotation());
}

}  // namespace muster
