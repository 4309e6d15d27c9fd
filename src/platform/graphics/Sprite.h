#pragma once
// A sprite: a rectangle of a texture with a pivot, as the UI's images and sprite renderers show
// it. The rectangle and the pivot are in the texture's pixels, from its lower left corner.

#include <memory>

#include "platform/graphics/Texture2D.h"
#include "platform/math/Math.h"

namespace engine {

struct Sprite {
    std::shared_ptr<Texture2D> texture;
    float x = 0, y = 0, width = 0, height = 0;
    Vec2 pivot{0, 0};

    // A sprite over the whole texture with its pivot at the lower left corner; none without a texture.
    static std::shared_ptr<Sprite> whole(std::shared_ptr<Texture2D> texture, Vec2 pivot = {0, 0});
    // The rectangle as texture coordinates (u0, v0, u1, v1), top row first as the UI draws.
    Vec4 uv() const;
};

}  // namespace engine
