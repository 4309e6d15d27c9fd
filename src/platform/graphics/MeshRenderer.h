#pragma once
// Draws a vertex-coloured mesh at its object's world transform while the object is active and
// the component enabled. Meshes are shared: many renderers may point at one, and the renderer
// uploads each once. So are materials, until a renderer is asked for its own.

#include <memory>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/WorldRegistry.h"
#include "platform/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    MeshRenderer() { setListedKind(int(DrawableKind::Mesh)); }
    std::shared_ptr<const MeshData> mesh;
    // Drawn instead of `mesh` while the object is small on screen (see kReducedBelow in
    // WorldDraw.h); null: `mesh` at every size. Made with the full mesh, around the same origin.
    std::shared_ptr<const MeshData> reducedMesh;
    // The radius, in this object's units, whose size on screen picks the mesh: that of the whole
    // figure the mesh is a part of, so that all its parts change together. 0: the mesh's own.
    float figureRadius = 0;
    // The share of half the view's height below which `reducedMesh` is drawn: a reduced mesh
    // close to its full one may stand in from a larger size. 0: kReducedBelow.
    float reducedBelow = 0;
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
    BlobShadowCaster() { setListedKind(int(DrawableKind::Shadow)); }
    float radius = 0.5f;
    float opacity = 0.35f;
    float groundHeight = 0;
    // Height above the ground at which the shadow has faded out.
    float fadeHeight = 6;
};

}  // namespace engine
