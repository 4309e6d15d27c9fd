/*
 * Draws text as one command, shrinking the font first when best fit asks for it. emit calls
 * fittedFontSize, which bisects over sizes with textFits and remembers the last answer. Sizes are
 * in canvas units until multiplied by the frame's scale, while rectangles and measurements are in
 * pixels.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Best fit narrows the size down to this many canvas units.
constexpr float kFitPrecision = 0.5f;

// Keeps empty parts: "a", a blank line and "b" give three, and an empty string gives one.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

}  // namespace

bool textFits(const std::string& text, float pixelSize, Vec2 rect, bool wrap, FontId font,
              const UiResources& resources) {
    const auto measure = [&](const std::string& s) { return resources.measureText(s, pixelSize, font); };
    // One height serves every line, blank ones included.
    const float lineHeight = measure("Ag").y;
    int lines = 0;
    for (const std::string& line : split(text, '\n')) {
        if (!wrap) {
            if (measure(line).x > rect.x) return false;
            ++lines;
            continue;
        }
        std::string current;
        for (const std::string& word : split(line, ' ')) {
            // Runs of spaces count as a single space.
            if (word.empty()) continue;
            if (measure(word).x > rect.x) return false;  // a word never breaks
            std::string joined = current.empty() ? word : current + " " + word;
            // At width 100 with spaces of 5, words of 60, 30 and 40 make two lines: 60 + 5 + 30 =
            // 95 fits, and 40 starts the next.
            if (measure(joined).x <= rect.x) {
                current = std::move(joined);
            } else {
                ++lines;
                current = word;
            }
        }
        // Counts the line still being filled, or a blank one.
        ++lines;
    }
    return float(lines) * lineHeight <= rect.y;
}

float Text::fittedFontSize(Vec2 rectPixels, float pixelsPerUnit, const UiResources& resources) {
    // textFits calls the measurer unchecked, so it must be ruled out here.
    if (!bestFit || !resources.measureText || text.empty() || pixelsPerUnit <= 0) return fontSize;
    // Anything new that affects the fit must join this comparison.
    if (fit_.text == text && fit_.rect == rectPixels && fit_.fontSize == fontSize &&
        fit_.pixelsPerUnit == pixelsPerUnit && fit_.minFontSize == minFontSize && fit_.wrap == wrap &&
        fit_.font == font)
        return fit_.result;

    const auto fits = [&](float size) {
        return textFits(text, size * pixelsPerUnit, rectPixels, wrap, font, resources);
    };
    float result = fontSize;
    if (!fits(fontSize)) {
        // Bisect between a size that fits (or the floor) and one that does not.
        float low = std::min(minFontSize, fontSize), high = fontSize;
        // From 16 to 48 this takes six halvings. Ending on low gives a size that fits, or the
        // floor, which may still overflow.
        while (high - low > kFitPrecision) {
            float mid = (low + high) / 2;
            (fits(mid) ? low : high) = mid;
        }
        result = low;
    }
    // The values must follow the order of FitCache's fields.
    fit_ = {text, rectPixels, fontSize, pixelsPerUnit, minFontSize, wrap, font, result};
    return result;
}

void Text::emit(UiDrawList& out, const LayoutFrame& frame, float alpha, const UiResources& resources) {
    if (text.empty()) return;
    UiCommand c;
    c.kind = UiCommand::Kind::Text;
    c.rect = frame.rect;
    c.colour = finalColour(colour, alpha);
    // Invisible text leaves before the costly measuring.
    if (c.colour.a <= 0) return;
    // The vertical scale alone sizes the glyphs when the two scales differ.
    const float unit = frame.unitScale.y;
    const float size = fittedFontSize({frame.rect.w, frame.rect.h}, unit, resources);
    c.text = text;
    c.font = font;
    c.fontSize = size * unit;
    // The outline keeps its share of the glyphs when best fit shrinks them.
    c.outlineWidth = outlineWidth * unit * (fontSize > 0 ? size / fontSize : 1);
    c.outlineColour = finalColour(outlineColour, alpha);
    c.align = align;
    c.valign = valign;
    c.wrap = wrap;
    c.rotationDegrees = frame.rotation;
    out.commands.push_back(std::move(c));
}

}  // namespace engine
