/*
 * Gives a renderer its private material on demand and works out its final tint.
 */
#include "platform/graphics/MeshRenderer.h"

namespace engine {

Material& MeshRenderer::material() {
    // Assigning another `sharedMaterial` later makes the next call copy that one.
    if (!ownCopy_ || sharedMaterial != ownCopy_) {
        ownCopy_ = sharedMaterial ? sharedMaterial->clone() : Material::create();
        sharedMaterial = ownCopy_;
    }
    return *ownCopy_;
}

Colour MeshRenderer::drawTint() const {
    return sharedMaterial ? tint * sharedMaterial->drawColour() : tint;
}

}  // namespace engine
