/*
 * Keeps a picture's pixels on the CPU beside the id of one uploaded copy. `rendererTexture` makes
 * that copy on demand and stores the callback that frees it, which the destructor or `Apply` then
 * runs through `releaseUpload`.
 */
#include "platform/graphics/Texture2D.h"

#include "platform/core/Log.h"

namespace engine {

Texture2D::Texture2D(int width, int height, std::vector<uint8_t> rgba) {
    ++live_;
    // The product is taken in size_t, not int; a 2×2 picture needs 16 bytes. On a mismatch both
    // sizes stay 0, so `empty` holds.
    if (width > 0 && height > 0 && rgba.size() == size_t(width) * size_t(height) * kBytesPerPixel) {
        width_ = width;
        height_ = height;
        pixels_ = std::move(rgba);
    }
}

Texture2D::~Texture2D() {
    releaseUpload();
    --live_;
}

void Texture2D::releaseUpload() {
    if (uploaded_ != 0 && release_) release_(uploaded_);
    release_ = nullptr;
}

TextureId Texture2D::rendererTexture(const Upload& upload, Release release) {
    if (empty()) return 0;
    if (uploaded_ == 0 && upload && !uploadFailed_) {
        releaseUpload();  // the copy from before `Apply`
        uploaded_ = upload(width_, height_, pixels_, sampling());
        release_ = std::move(release);
        if (uploaded_ == 0) {
            uploadFailed_ = true;
            Log::error("a picture could not be uploaded and draws as nothing: " +
                       (name.empty() ? std::string("(unnamed)") : name));
        }
    }
    return uploaded_;
}

}  // namespace engine
