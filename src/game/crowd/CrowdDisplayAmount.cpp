/*
 * Shows or hides the count label and turns it towards the camera on each frame.
 */
#include "game/crowd/CrowdDisplayAmount.h"

#include "platform/graphics/TextMesh.h"
#include "platform/scene/GameObject.h"

namespace muster {

void CrowdDisplayAmount::UpdateDisplay(const std::string& text) {
    gameObject().setActive(true);
    if (auto* label = txtDisplay.get()) label->text = text;
}

void CrowdDisplayAmount::Deactive() {
    gameObject().setActive(false);
}

void CrowdDisplayAmount::update() {
    if (!targetCamera) return;
    engine::Vec3 toCamera = targetCamera->transform().position() - transform().position();
    if (glm::length(toCamera) < 0.00001f) toCamera = engine::vec3::zero;
    // lookRotation aims the label's forward axis at the camera, and the half turn about its own up
    // axis then points that axis away from it.
    transform().setRotation(engine::lookRotation(toCamera) * engine::angleAxis(180, engine::vec3::up));
}

}  // namespace muster
