#pragma once
// What a picture says about itself before it is decoded: its format and its declared size in
// pixels, read from the PNG header, the JPEG frame header or the SVG root element. The codec reads
// it first, so that a small file declaring a huge picture is refused before any pixel is made.

#include <optional>
#include <string_view>

namespace host {

enum class PictureFormat { Png, Jpeg, Svg };

struct PictureHeader {
    PictureFormat format = PictureFormat::Png;
    int width = 0;
    int height = 0;
};

// None when the bytes are none of the three formats or do not say their size. An SVG's size is
// its root's `width` and `height` in absolute units (as pixels at 96 per inch), else its
// `viewBox`; the sizes are rounded up.
std::optional<PictureHeader> readPictureHeader(std::string_view bytes);

}  // namespace host
