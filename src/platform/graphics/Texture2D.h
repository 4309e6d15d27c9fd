#pragma once
// A picture that exists without a renderer: RGBA pixels (8 bits a channel, straight alpha, top
// row first) kept on the CPU, with its sampling modes. The renderer gets it when it is first
// drawn, and again after `Apply` following a change. Sizes in pixels. Main thread only.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/graphics/DrawList.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

class Texture2D {
  public:
    static constexpr int kBytesPerPixel = 4;
    // `rgba` must hold width × height × 4 bytes; a mismatch gives an empty picture.
    Texture2D(int width, int height, std::vector<uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    // Marks pixels and modes as changed: the next draw uploads them again.
    void Apply() { uploaded_ = 0; }

    using Upload = std::function<TextureId(int width, int height, const std::vector<uint8_t>& rgba)>;
    // The renderer's texture, uploaded through `upload` when missing; 0 for an empty picture.
    TextureId rendererTexture(const Upload& upload);

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    TextureId uploaded_ = 0;
};

}  // namespace engine
