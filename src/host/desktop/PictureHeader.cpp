/*
 * Reads a picture's format and size from its bytes without decoding a pixel. readPictureHeader
 * picks a reader by the leading bytes, and whatever is neither PNG nor JPEG goes to the SVG
 * reader. Each reader passes its two numbers to sized, the one place that refuses empty or huge
 * sides and rounds up. The functions keep no state between calls.
 */
#include "host/desktop/PictureHeader.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

namespace host {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr size_t kPngWidthAt = 16;  // after the signature, the first chunk's length and "IHDR"
constexpr size_t kPngHeaderEnd = 24;
// SVG lengths in pixels per unit, at the 96 pixels an inch that the SVG reader uses.
constexpr double kPixelsPerInch = 96;
// Beyond this no side fits an int, and nothing near it would be allowed anyway.
constexpr double kLargestSide = 1e9;

// Most significant byte first, as PNG and JPEG store numbers: 00 00 02 80 gives 640. The caller
// must have checked that at + count lies within the bytes.
uint32_t bigEndian(std::string_view bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | uint8_t(bytes[at + size_t(i)]);
    return value;
}

std::optional<PictureHeader> sized(PictureFormat format, double width, double height) {
    // The negated test also refuses a NaN, which fails these comparisons. It must precede the
    // casts, since converting a double too large for an int is undefined. A width of 100.2 becomes
    // 101.
    if (!(width > 0 && height > 0 && width < kLargestSide && height < kLargestSide)) return std::nullopt;
    return PictureHeader{format, int(std::ceil(width)), int(std::ceil(height))};
}

std::optional<PictureHeader> readPng(std::string_view bytes) {
    // The length test comes first and makes the fixed offsets below byte 24 readable.
    if (bytes.size() < kPngHeaderEnd || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return sized(PictureFormat::Png, bigEndian(bytes, kPngWidthAt, 4), bigEndian(bytes, kPngWidthAt + 4, 4));
}

// Walks the markers up to the first frame header, which holds the size.
std::optional<PictureHeader> readJpeg(std::string_view bytes) {
    size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (uint8_t(bytes[at]) != 0xFF) return std::nullopt;
        const uint8_t marker = uint8_t(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            at += 2;
            continue;
        }
        // The length counts its own two bytes but not the marker's: with at = 2 and a length of
        // 16, the next marker is at 2 + 2 + 16 = 20.
        const size_t length = bigEndian(bytes, at + 2, 2);
        // C4, C8 and CC lie in the range but are no frame headers, so their bytes must not be read
        // as a size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            // After the marker, the length and one precision byte comes the height, then the
            // width.
            return sized(PictureFormat::Jpeg, bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
        if (marker == 0xDA || marker == 0xD9 || length < 2) return std::nullopt;  // data before any frame
        at += 2 + length;
    }
    return std::nullopt;
}

bool blank(std::string_view bytes, size_t at) {
    return at < bytes.size() && engine::trim(bytes.substr(at, 1)).empty();
}

// The value of attribute `name` in the element text `tag`, or empty.
std::string_view attribute(std::string_view tag, std::string_view name) {
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        size_t equals = at + name.size();
        while (blank(tag, equals)) ++equals;
        // A hit must be a whole name: in stroke-width the dash before "width" rules it out and the
        // search goes on. For a hit at 0, at - 1 wraps to the largest size_t, which blank answers
        // with false.
        if (!blank(tag, at - 1) || equals >= tag.size() || tag[equals] != '=') continue;
        size_t open = equals + 1;
        while (blank(tag, open)) ++open;
        if (open >= tag.size() || (tag[open] != '"' && tag[open] != '\'')) continue;
        const size_t close = tag.find(tag[open], open + 1);
        if (close == std::string_view::npos) return {};
        return tag.substr(open + 1, close - open - 1);
    }
    return {};
}

// A length in pixels; none when relative (a percentage, font units) or unreadable.
std::optional<double> svgLength(std::string_view text) {
    text = engine::trim(text);
    struct Unit {
        std::string_view suffix;
        double pixels;
    };
    static constexpr Unit kUnits[] = {{"px", 1},
                                      {"pt", kPixelsPerInch / 72},
                                      {"pc", kPixelsPerInch / 6},
                                      {"mm", kPixelsPerInch / 25.4},
                                      {"cm", kPixelsPerInch / 2.54},
                                      {"in", kPixelsPerInch}};
    // "72pt" loses its suffix and gives 72 * 96 / 72 = 96 pixels; a number without a unit keeps
    // scale 1.
    double scale = 1;
    for (const Unit& unit : kUnits) {
        if (!engine::endsWith(text, unit.suffix)) continue;
        text.remove_suffix(unit.suffix.size());
        scale = unit.pixels;
        break;
    }
    auto number = engine::tryParseDouble(text);
    if (!number) return std::nullopt;
    return *number * scale;
}

std::optional<PictureHeader> readSvg(std::string_view bytes) {
    size_t open = bytes.find("<svg");
    while (open != std::string_view::npos && !blank(bytes, open + 4)) open = bytes.find("<svg", open + 1);
    if (open == std::string_view::npos) return std::nullopt;
    const size_t close = bytes.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = bytes.substr(open, close - open);
    auto width = svgLength(attribute(tag, "width"));
    auto height = svgLength(attribute(tag, "height"));
    // If only one length is usable, the viewBox supplies both sides. A width that parses as 0 ends
    // here with none, without a look at the viewBox.
    if (width && height) return sized(PictureFormat::Svg, *width, *height);
    auto box = engine::splitAny(attribute(tag, "viewBox"), " ,\t\r\n", engine::SplitMode::DropEmpty);
    // Left, top, width and height: "0 0 24 12" gives 24 by 12.
    if (box.size() != 4) return std::nullopt;
    auto boxWidth = engine::tryParseDouble(box[2]);
    auto boxHeight = engine::tryParseDouble(box[3]);
    if (!boxWidth || !boxHeight) return std::nullopt;
    return sized(PictureFormat::Svg, *boxWidth, *boxHeight);
}

}  // namespace

std::optional<PictureHeader> readPictureHeader(std::string_view bytes) {
    if (bytes.starts_with(kPngSignature)) return readPng(bytes);
    if (bytes.starts_with("\xFF\xD8")) return readJpeg(bytes);
    return readSvg(bytes);
}

}  // namespace host
