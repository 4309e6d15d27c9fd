#include "platform/graphics/Texture2D.h"

namespace engine {

Texture2D::Texture2D(int width, int height, std::vector<uint8_t> rgba) {
    if (width > 0 && height > 0 && rgba.size() == size_t(width) * size_t(height) * kBytesPerPixel) {
        width_ = width;
        height_ = height;
        pixels_ = std::move(rgba);
    }
}

TextureId Texture2D::rendererTexture(const Upload& upload) {
    if (empty()) return 0;
    if (uploaded_ == 0 && upload) uploaded_ = upload(width_, height_, pixels_);
    return uploaded_;
}

}  // namespace engine
