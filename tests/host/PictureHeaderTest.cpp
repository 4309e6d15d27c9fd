// Pictures sized before they are decoded: the declared size of each format, and the codec's
// refusal of what declares more than its limit, however small the file.
#include "host/desktop/PictureHeader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/desktop/SdlImageCodec.h"

namespace {

// Builds a PNG up to the end of its header fields, with no checksum and no pixels: enough to read
// a size from, but not a picture to decode.
std::string png(uint32_t width, uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    // The length is given because the text starts with zero bytes, which would otherwise end it at
    // once.
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    // Width then height, four bytes each, highest byte first: 12000 becomes 00 00 2E E0.
    for (uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += char((side >> shift) & 0xFF);
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

// With `scanFirst`, a scan marker comes before the frame that holds the size, and a reader has to
// give up there.
std::string jpeg(int width, int height, bool scanFirst = false) {
    std::string bytes("\xFF\xD8\xFF\xE0\x00\x06JFIF", 10);
    if (scanFirst) bytes += std::string("\xFF\xDA\x00\x02", 4);
    bytes += std::string("\xFF\xFF\xC2\x00\x11\x08", 6);  // a fill byte, then a progressive frame
    // JPEG stores the height before the width, the reverse of the parameters here: 640 by 480 is
    // written 01 E0 02 80.
    bytes += {char(height >> 8), char(height & 0xFF), char(width >> 8), char(width & 0xFF)};
    return bytes + std::string("\x03\x01\x22\x00", 4);
}

// The attributes go on the root as given. The rectangle inside has a width and height of its own,
// which must not pass for the picture's size when the root has none.
std::string svg(const std::string& attributes) {
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes +
           "><rect width=\"10\" height=\"10\" fill=\"#f00\"/></svg>";
}

// Opened as binary so that no byte is changed on the way. A file that cannot be opened gives an
// empty string.
std::string asset(const char* name) {
    std::ifstream in(std::filesystem::path(MUSTER_ASSET_DIR) / "promo" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PictureHeaderTest, EachFormatSaysItsSizeAndWhatSaysNoneIsNone) {
    using F = host::PictureFormat;
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<host::PictureHeader> header;
    };
    // The cut PNG ends after 20 bytes: signature 8, chunk start 8, width 4, so the height is
    // missing. Inches count as 96 pixels: 2in is 192, and 10mm is 10 / 25.4 * 96 = 37.8, given as
    // 38. A half pixel goes up too, 200.5 to 201. `stroke-width` must not be read as `width`, and
    // the box may be split by commas or spaces.
    const Case cases[] = {
        {"png", png(12000, 300), host::PictureHeader{F::Png, 12000, 300}},
        {"cut png", png(1, 1).substr(0, 20), std::nullopt},
        {"jpeg", jpeg(640, 480), host::PictureHeader{F::Jpeg, 640, 480}},
        {"jpeg scan before any frame", jpeg(640, 480, true), std::nullopt},
        {"jpeg of height zero", jpeg(640, 0), std::nullopt},
        {"svg in pixels", svg("width=\"15000\" height='15000px'"), host::PictureHeader{F::Svg, 15000, 15000}},
        {"svg in inches and millimetres", svg("width=\"2in\" height=\"10mm\""),
         host::PictureHeader{F::Svg, 192, 38}},
        {"svg by its box", svg("stroke-width=\"3\" viewBox=\"0 0 300,200.5\""),
         host::PictureHeader{F::Svg, 300, 201}},
        {"svg in percent falls back to its box", svg("width=\"100%\" height=\"100%\" viewBox=\"0 0 64 32\""),
         host::PictureHeader{F::Svg, 64, 32}},
        {"svg without a size", svg("fill=\"red\""), std::nullopt},
        {"svg of negative size", svg("width=\"-5\" height=\"5\""), std::nullopt},
        {"text", "just some words", std::nullopt},
        {"gif", "GIF89a\x10\x00\x10\x00", std::nullopt},
    };
    for (const Case& c : cases) {
        auto header = host::readPictureHeader(c.bytes);
        // Both sides must agree on whether there is a size; after that, an empty one ends the
        // round before anything is dereferenced.
        ASSERT_EQ(header.has_value(), c.header.has_value()) << c.what;
        if (!header) continue;
        EXPECT_EQ(header->format, c.header->format) << c.what;
        EXPECT_EQ(header->width, c.header->width) << c.what;
        EXPECT_EQ(header->height, c.header->height) << c.what;
    }
}

TEST(PictureHeaderTest, TheCodecRefusesPicturesBeyondItsLimitBeforeDecodingThem) {
    const host::SdlImageCodec standard;
    // Under a limit of 200 the icons of 128 by 128 still decode, while the picture of 256 by 256
    // does not.
    const host::SdlImageCodec small(host::SdlImageCodec::Options{200});
    struct Case {
        const char* file;
        int width, height;
        bool fitsSmall;
    };
    for (const Case& c : {Case{"icon.png", 128, 128, true}, Case{"icon.jpg", 128, 128, true},
                          Case{"game-1.svg", 256, 256, false}, Case{"poster.jpg", 720, 1280, false}}) {
        const std::string bytes = asset(c.file);
        auto image = standard.decode(bytes);
        // The standard codec must succeed first, so that a refusal by the small one comes from its
        // limit and not from a bad file.
        ASSERT_TRUE(image) << c.file;
        EXPECT_EQ(image->width, c.width) << c.file;
        EXPECT_EQ(image->height, c.height) << c.file;
        EXPECT_EQ(small.decode(bytes).has_value(), c.fitsSmall) << c.file;
    }
    // A couple of hundred bytes declaring gigabytes of pixels, as SVG and as a PNG header.
    const std::string huge = svg("width=\"15000\" height=\"15000\"");
    ASSERT_LT(huge.size(), 200u);
    EXPECT_FALSE(standard.decode(huge));
    EXPECT_FALSE(standard.decode(png(12000, 12000) + std::string(500, '\0')));
    // The explicit length keeps the zero bytes inside the data, where a plain literal would stop
    // at the first.
    const std::string gif(
        "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00,\x00\x00\x00\x00"
        "\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
        35);
    EXPECT_FALSE(standard.decode(gif)) << "a format it does not size first";
}

TEST(PictureHeaderTest, AnSvgIsDrawnInsideTheBoxItDeclaredWhateverElseItHolds) {
    // A first, commented root that a reader could take for the real one: the picture stays in its box.
    const std::string twoRoots =
        "<!-- <svg width=\"16\" height=\"8\"> -->" + svg("width=\"4000\" height=\"4000\"");
    // The size is taken from the root inside the comment, 16 by 8, while the drawing library meets
    // the real one of 4000 by 4000.
    auto image = host::SdlImageCodec().decode(twoRoots);
    ASSERT_TRUE(image);
    // Upper bounds, not exact sizes: a square fitted into 16 by 8 with its shape kept would come
    // out as 8 by 8.
    EXPECT_LE(image->width, 16);
    EXPECT_LE(image->height, 8);
}

}  // namespace
