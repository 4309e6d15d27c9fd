#include "platform/graphics/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::whole(std::shared_ptr<Texture2D> texture, Vec2 pivot) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->width = float(texture->width());
    sprite->height = float(texture->height());
    sprite->pivot = pivot;
    sprite->texture = std::move(texture);
    return sprite;
}

Vec4 Sprite::uv() const {
    if (!texture || texture->empty()) return {0, 0, 1, 1};
    const float w = float(texture->width()), h = float(texture->height());
    // Pixels count from the lower left; the UI's texture rows run from the top.
    return {x / w, 1 - (y + height) / h, (x + width) / w, 1 - y / h};
}

}  // namespace engine
