#pragma once
// A picture in memory: 8-bit RGB rows, top row first. Empty when either side is 0.

#include <cstdint>
#include <vector>

namespace engine {

struct RgbImage {
    static constexpr int kBytesPerPixel = 3;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool empty() const { return width <= 0 || height <= 0; }
};

}  // namespace engine
