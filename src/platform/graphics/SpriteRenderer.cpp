#include "platform/graphics/SpriteRenderer.h"

namespace engine {

void appendSpriteQuad(const SpriteRenderer& sprite, const Mat4& model, std::vector<UnlitVertex>& out) {
    auto corner = [&](float x, float y) {
        return UnlitVertex{Vec3(model * Vec4(x, y, 0, 1)), sprite.colour};
    };
    UnlitVertex a = corner(-0.5f, -0.5f), b = corner(0.5f, -0.5f), c = corner(-0.5f, 0.5f),
                d = corner(0.5f, 0.5f);
    out.insert(out.end(), {a, b, c, c, b, d});
}

}  // namespace engine
