#pragma once
// A picture that exists without a renderer: RGBA pixels (8 bits a channel, straight alpha, top
// row first) kept on the CPU, with its sampling modes. The renderer gets it when it is first
// drawn, and again after `Apply` following a change; the renderer's copy is let go when the
// picture goes (or is uploaded again). Sizes in pixels. Main thread only.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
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
    ~Texture2D();
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    // Pictures alive in the process, for the driver's and the benchmarks' counts.
    static long liveCount() { return live_.load(); }

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // What the picture is called, for the ads that tell their own pictures from others.
    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    // Marks pixels and modes as changed: the next draw uploads them again.
    void Apply() {
        releaseUpload();
        uploaded_ = 0;
        uploadFailed_ = false;
    }

    // The sampling its modes ask for: point or blended (bilinear and trilinear alike), clamped
    // or repeated.
    TextureSampling sampling() const {
        return {.point = filterMode == FilterMode::Point, .repeat = wrapMode == TextureWrapMode::Repeat};
    }

    using Upload = std::function<TextureId(int width, int height, const std::vector<uint8_t>& rgba,
                                           TextureSampling sampling)>;
    using Release = std::function<void(TextureId)>;
    // The renderer's texture, uploaded through `upload` when missing; 0 for an empty picture.
    // `release` frees the renderer's copy once it is no longer needed. An upload that fails is
    // logged once with the picture's name and not tried again until `Apply`: it returns 0.
    TextureId rendererTexture(const Upload& upload, Release release = {});
    bool uploadFailed() const { return uploadFailed_; }

  private:
    void releaseUpload();
    static inline std::atomic<long> live_{0};
    Release release_;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    TextureId uploaded_ = 0;
    bool uploadFailed_ = false;
};

}  // namespace engine
