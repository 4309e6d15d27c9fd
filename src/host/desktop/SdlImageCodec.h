#pragma once
// The desktop's picture codec: PNG, JPEG and SVG read through SDL2_image into RGBA pixels, and
// pixels written as PNG. Safe on any thread, one picture per call. A picture is sized from its
// header before it is decoded, and one with a side beyond the limit is refused as no picture:
// a few hundred bytes can declare gigabytes of pixels. Other formats are refused too.

#include "platform/graphics/ImageCodec.h"

namespace host {

class SdlImageCodec final : public engine::ImageCodec {
  public:
    struct Options {
        int maxSide = 4096;  // pixels, on either side
    };

    // Loads the format libraries here, on one thread: their lazy loading is not safe on several.
    SdlImageCodec() : SdlImageCodec(Options{}) {}
    explicit SdlImageCodec(Options options);
    std::optional<engine::DecodedImage> decode(std::string_view bytes) const override;
    std::optional<std::string> encodePng(const engine::DecodedImage& image) const override;

  private:
    bool fits(int width, int height) const;

    Options options_;
};

}  // namespace host
