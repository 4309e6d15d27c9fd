#pragma once
// A flat sprite in the world, such as a tile's border or a health bar's fill: a rectangle of one
// world unit, centred on its object and lying in the object's x-y plane (scale and turn the
// object to size and lay it), drawn in `colour` while its object is active and it is enabled,
// unlit, blended and fogged like the world, after the meshes. With a `sprite` whose picture is
// there, the rectangle shows that part of the picture, tinted by `colour`, through the world's
// textured mesh path (lit, fogged, batched with other copies of the picture; translucent while
// `colour`'s alpha is below 1); without one it draws as a plain rectangle in its colour.

#include <memory>
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/WorldRegistry.h"
#include "platform/scene/Component.h"

namespace engine {

struct Sprite;
class Texture2D;

class SpriteRenderer : public Component {
  public:
    SpriteRenderer() { setListedKind(int(DrawableKind::Sprite)); }
    std::shared_ptr<const Sprite> sprite;
    Colour colour{1, 1, 1, 1};

    // The picture the sprite shows, when it has one to show; none otherwise.
    std::shared_ptr<Texture2D> picture() const;
    // The rectangle as a two-sided mesh carrying the sprite's part of its picture: made once per
    // part of a picture shown, so that copies showing one part share it. None without a picture.
    const std::shared_ptr<const MeshData>& texturedQuad() const;

  private:
    mutable std::shared_ptr<const MeshData> quad_;
    mutable Vec4 quadUv_{0};
};

// Appends the sprite's rectangle as two triangles placed by `model`.
void appendSpriteQuad(const SpriteRenderer& sprite, const Mat4& model, std::vector<UnlitVertex>& out);

}  // namespace engine
