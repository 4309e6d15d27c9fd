#include "platform/graphics/SpriteRenderer.h"

#include <array>
#include <map>

#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture2D.h"

namespace engine {

namespace {
// Seen from -z as the plain rectangle is, the picture upright and unmirrored; both windings, so
// that it shows from either side whichever way faces are culled.
std::shared_ptr<const MeshData> makeQuad(Vec4 uv) {
    auto quad = std::make_shared<MeshData>();
    quad->name = "Sprite";
    const Vec3 normal{0, 0, -1};
    const Vec4 white{1, 1, 1, 1};
    quad->vertices = {{{0.5f, -0.5f, 0}, normal, white, {uv.z, uv.w}},
                      {{-0.5f, -0.5f, 0}, normal, white, {uv.x, uv.w}},
                      {{-0.5f, 0.5f, 0}, normal, white, {uv.x, uv.y}},
                      {{0.5f, 0.5f, 0}, normal, white, {uv.z, uv.y}}};
    quad->indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
    return quad;
}
}  // namespace

std::shared_ptr<Texture2D> SpriteRenderer::picture() const {
    if (!sprite || !sprite->texture || sprite->texture->empty()) return nullptr;
    return sprite->texture;
}

const std::shared_ptr<const MeshData>& SpriteRenderer::texturedQuad() const {
    if (!picture()) {
        quad_.reset();
        return quad_;
    }
    const Vec4 uv = sprite->uv();
    if (quad_ && uv == quadUv_) return quad_;
    // Copies showing one part share a quad, so that they draw in one batch. Main thread only,
    // as the world draw is.
    static std::map<std::array<float, 4>, std::weak_ptr<const MeshData>> shared;
    const std::array<float, 4> key{uv.x, uv.y, uv.z, uv.w};
    auto found = shared.find(key);
    std::shared_ptr<const MeshData> quad = found != shared.end() ? found->second.lock() : nullptr;
    if (!quad) {
        std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
        quad = makeQuad(uv);
        shared[key] = quad;
    }
    quad_ = std::move(quad);
    quadUv_ = uv;
    return quad_;
}

void appendSpriteQuad(const SpriteRenderer& sprite, const Mat4& model, std::vector<UnlitVertex>& out) {
    auto corner = [&](float x, float y) {
        return UnlitVertex{Vec3(model * Vec4(x, y, 0, 1)), sprite.colour};
    };
    UnlitVertex a = corner(-0.5f, -0.5f), b = corner(0.5f, -0.5f), c = corner(-0.5f, 0.5f),
                d = corner(0.5f, 0.5f);
    out.insert(out.end(), {a, b, c, c, b, d});
}

}  // namespace engine
