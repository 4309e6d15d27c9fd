#pragma once
// Draws a vertex-coloured mesh at its object's world transform while the object is active and
// the component enabled. Meshes are shared: many renderers may point at one, and the renderer
// uploads each once.

#include <memory>

#include "platform/graphics/DrawList.h"
#include "platform/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    std::shared_ptr<const MeshData> mesh;
    Colour tint{1, 1, 1, 1};  // multiplies the vertex colours; alpha below 1 draws translucent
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
