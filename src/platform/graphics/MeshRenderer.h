#pragma once
// Draws a vertex-coloured mesh at its object's world transform while the object is active and
// the component enabled. Meshes are shared: many renderers may point at one, and the renderer
// uploads each once. So are materials, until a renderer is asked for its own.

#include <memory>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Material.h"
#include "platform/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    std::shared_ptr<const MeshData> mesh;
    // Null draws as a plain white material.
    std::shared_ptr<Material> sharedMaterial;
    Colour tint{1, 1, 1, 1};  // multiplies the vertex colours; alpha below 1 draws translucent

    // This renderer's own material: at the first call a copy of the shared one (or a new white
    // one) that becomes the shared material; changing it changes this renderer only.
    Material& material();
    // The tint the world is drawn with: `tint` times the material's colour.
    Colour drawTint() const;

  private:
    std::shared_ptr<Material> ownCopy_;
};

// A soft round shadow on the ground under the object: centred below its world position at
// `groundHeight`, fading as the object rises above it.
class BlobShadowCaster : public Component {
  public:
    float radius = 0.5f;
    float opacity = 0.35f;
    float groundHeight = 0;
    // Height above the ground at which the shadow has faded out.
    float fadeHeight = 6;
};

}  // namespace engine
