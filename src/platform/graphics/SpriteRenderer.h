#pragma once
// A flat sprite in the world, such as a tile's border or a health bar's fill: a rectangle of one
// world unit, centred on its object and lying in the object's x-y plane (scale and turn the
// object to size and lay it), drawn in `colour` while its object is active and it is enabled,
// unlit, blended and fogged like the world, after the meshes. `sprite` names the picture it
// shows; until sprites carry pictures to the world pass, every sprite draws as a plain
// rectangle in its colour.

#include <memory>
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/WorldRegistry.h"
#include "platform/scene/Component.h"

namespace engine {

struct Sprite;

class SpriteRenderer : public Component {
  public:
    SpriteRenderer() { setListedKind(int(DrawableKind::Sprite)); }
    std::shared_ptr<const Sprite> sprite;
    Colour colour{1, 1, 1, 1};
};

// Appends the sprite's rectangle as two triangles placed by `model`.
void appendSpriteQuad(const SpriteRenderer& sprite, const Mat4& model, std::vector<UnlitVertex>& out);

}  // namespace engine
