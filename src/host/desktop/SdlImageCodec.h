#pragma once
// The desktop's picture codec: PNG, JPEG and SVG read through SDL2_image into RGBA pixels, and
// pixels written as PNG. Safe on any thread, one picture per call.

#include "platform/graphics/ImageCodec.h"

namespace host {

class SdlImageCodec final : public engine::ImageCodec {
  public:
    // Loads the format libraries here, on one thread: their lazy loading is not safe on several.
    SdlImageCodec();
    std::optional<engine::DecodedImage> decode(std::string_view bytes) const override;
    std::optional<std::string> encodePng(const engine::DecodedImage& image) const override;
};

}  // namespace host
